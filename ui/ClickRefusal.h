#pragma once

namespace game {

// The controller's click flag, for windows and holders alike. Without a controller nothing happens.
class ClickRefusal {
public:
    // Refuses clicks until something lets them through: the end of what refused them, or leaving the back-key
    // stack.
    static void Refuse();
    static void LetThrough();

    // Refuses clicks until the owner is destroyed; the owner calls OwnerDestroyed from its OnDestroy.
    void RefuseUntilDestroyed();
    void OwnerDestroyed();

private:
    bool refused_ = false;
};

}  // namespace game
