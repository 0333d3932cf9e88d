#pragma once

namespace game {

// The level range of a piece of equipment, for readers of levels that come from outside (a chat link).
class IEquipmentLevels {
public:
    virtual ~IEquipmentLevels() = default;
    // The highest level the piece can reach (`mLvUpMaxLvVal_`).
    virtual int GetMaxLv() const = 0;
};

}  // namespace game
