#pragma once

namespace game {

// The endless chest window, as the endless hub opens it: 0 bronze, 1 gold.
class IUI_Endless_OpenChest {
public:
    virtual ~IUI_Endless_OpenChest() = default;
    virtual void SetChestType(int chestType) = 0;
};

}  // namespace game
