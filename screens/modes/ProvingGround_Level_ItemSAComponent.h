#pragma once

#include "ui_holders/ProvingGround_Level_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// One floor cell of the proving-ground tower: done, next, locked, a boss floor, or past the last floor.
class ProvingGround_Level_ItemSAComponent : public ProvingGround_Level_ItemSAComponent_Generated {
public:
    // `floor` of the cell, `current` the player's next floor, `floorCount` the tower's height.
    void Show(int floor, int current, int floorCount);
    // The floor's picture into both the normal and the done frame, once it arrives and while the cell lives.
    void LoadHRIconAsync(const std::string& iconPath);

    int Floor() const { return floor_; }

    static void Reflect(engine::TypeBuilder<ProvingGround_Level_ItemSAComponent>&) {}

private:
    int floor_ = 0;
};

}  // namespace game
