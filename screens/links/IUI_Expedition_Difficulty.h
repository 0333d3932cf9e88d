#pragma once

#include <cstdint>

namespace game {

// The expedition's difficulty choice ("UI_Expedition_Difficulty"), opened by an expedition start while no
// difficulty is chosen, with the activity's end time (ms). A window without this interface is just opened.
class IUI_Expedition_Difficulty {
public:
    virtual ~IUI_Expedition_Difficulty() = default;

    virtual void SetActivityEndTime(std::uint64_t endTime) = 0;
};

}  // namespace game
