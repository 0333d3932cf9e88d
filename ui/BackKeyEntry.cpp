/*
 * Remembers one owner and whether its destruction must take it off the back-key stack, and passes
 * joins and leaves on to BackKeyControl.
 */
#include "ui/BackKeyEntry.h"

#include "ui/BackKeyControl.h"

#include <utility>

namespace game {

void BackKeyEntry::Join(engine::GameObject* owner, std::function<void()> closeAction) {
    LeaveWhenDestroyed(owner);
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(owner, std::move(closeAction));
}

void BackKeyEntry::Rejoin(engine::GameObject* owner, std::function<void()> closeAction) {
    LeaveWhenDestroyed(owner);
    if (!BackKeyControl::IsInstantiated()) return;
    // Registering again would keep the old place, so the owner leaves first to end up on top.
    Leave();
    Join(owner, std::move(closeAction));
}

void BackKeyEntry::EveryoneLeaves() {
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->removeAllUIWindow();
}

void BackKeyEntry::LeaveWhenDestroyed(engine::GameObject* owner) {
    owner_ = owner;
    leavesWhenDestroyed_ = true;
}

void BackKeyEntry::Leave() {
    if (owner_ && BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(owner_);
}

void BackKeyEntry::LeaveForGood() {
    Leave();
    leavesWhenDestroyed_ = false;
}

void BackKeyEntry::OwnerDestroyed() {
    // The mark is cleared before leaving, so a second call does nothing.
    if (std::exchange(leavesWhenDestroyed_, false)) Leave();
}

void BackKeyEntry::OwnerDestroyed(engine::GameObject* owner) {
    // Marking first makes the call below leave in any case.
    LeaveWhenDestroyed(owner);
    OwnerDestroyed();
}

}  // namespace game
