#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// An owner's place on the back-key stack, for windows and for the holders that are not windows alike. Joining
// makes the stack when there is none; leaving asks for it only when it exists, so a teardown never makes it.
// The owner calls OwnerDestroyed from its OnDestroy. Leaving the stack lets clicks through again.
class BackKeyEntry {
public:
    // While the owner is on top, the back key runs `closeAction` (none: the key does nothing then). The owner
    // leaves the stack when it is destroyed.
    void Join(engine::GameObject* owner, std::function<void()> closeAction);
    // Leaves first (letting clicks through), then joins at the top; with no stack yet, it only marks the owner to
    // leave when destroyed.
    void Rejoin(engine::GameObject* owner, std::function<void()> closeAction);
    // For an owner that joins only sometimes, or later: it leaves when destroyed all the same.
    void LeaveWhenDestroyed(engine::GameObject* owner);
    // Leaves now; the owner's destruction leaves once more when it joined or was marked.
    void Leave();
    // Leaves now and not again when the owner is destroyed.
    void LeaveForGood();
    void OwnerDestroyed();
    // The same for an owner that leaves when destroyed whether or not it joined (leaving lets clicks through).
    void OwnerDestroyed(engine::GameObject* owner);

    // A new scene: the stack emptied (made when there is none), clicks let through.
    static void EveryoneLeaves();

private:
    engine::GameObject* owner_ = nullptr;
    bool leavesWhenDestroyed_ = false;
};

}  // namespace game
