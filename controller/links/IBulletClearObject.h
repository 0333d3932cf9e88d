#pragma once

namespace game {

// The screen wipe (prototype 99): clears the enemy fire around where it was placed.
class IBulletClearObject {
public:
    virtual ~IBulletClearObject() = default;

    virtual void Execute() = 0;
};

}  // namespace game
