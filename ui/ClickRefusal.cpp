/*
 * Switches the controller's click flag, and remembers when an owner has to switch it back.
 */
#include "ui/ClickRefusal.h"

#include "ui/links/IGameManager.h"

#include <utility>

namespace game {

namespace {
void SetClickResponse(bool value) {
    if (Link<IGameManager>::IsBound()) GameController().SetIsClickResponse(value);
}
}  // namespace

void ClickRefusal::Refuse() {
    SetClickResponse(false);
}

void ClickRefusal::LetThrough() {
    SetClickResponse(true);
}

void ClickRefusal::RefuseUntilDestroyed() {
    // Without a controller nothing is marked, so OwnerDestroyed won't later release a refusal that
    // never took place.
    if (!Link<IGameManager>::IsBound()) return;
    refused_ = true;
    Refuse();
}

void ClickRefusal::OwnerDestroyed() {
    if (std::exchange(refused_, false)) LetThrough();
}

}  // namespace game
