/*
 * Subscribes the player's game object to the two steering-time refresh events, each carrying its
 * duration as text. The callbacks hold a reference that is tested before use, so a missing player
 * is skipped, and without an instantiated UI manager nothing is registered.
 */
#include "battle/player/Player.h"
#include "ui/UI_Manager.h"

namespace game {

// The steering-time events; their effect comes with the per-frame step.
void Player::RegisterControlEvents() {
    UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (!ui) return;
    engine::Ref<Player> self(this);
    ui->RegisterRefreshEvent(
        gameObject(),
        [self](const std::string& time) {
            if (self) self->RefreshPlayerControlTime(time);
        },
        "RefreshPlayerControlTime");
    ui->RegisterRefreshEvent(
        gameObject(),
        [self](const std::string& time) {
            if (self) self->RefreshPlayerMoveSlowTime(time);
        },
        "RefreshPlayerMoveSlowTime");
}

void Player::RefreshPlayerControlTime(const std::string& /*controlTime*/) {}
void Player::RefreshPlayerMoveSlowTime(const std::string& /*controlTime*/) {}

}  // namespace game
