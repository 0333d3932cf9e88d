/*
 * Turns a collider's entry into a HUD refresh event, provided the collider relays its hits to the
 * current player. No state is kept, so each qualifying entry sends the event again.
 */
#include "battle/player/PlayerBlindEffectTrigger.h"

#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "model/links/LinkObject.h"
#include "platform/engine/StringFormat.h"
#include "platform/physics/Collider2D.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

void PlayerBlindEffectTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    const auto* relay = other ? other->GetComponent<BeAttackTrigger>() : nullptr;
    const GameManager* gm = GameManager::GetInstance();
    if (!relay || !relay->mTaget_ || !gm || !gm->mPlayer_) return;
    // Compares the relay's target, not the collider's own object, with the player's object.
    if (relay->mTaget_->gameObject() != GameObjectOf(gm->mPlayer_.get())) return;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(engine::StringFormat::ToString(mBlindTime_), RefreshGroups::kShowBlindEffect);
}

ENGINE_REGISTER_TYPE(PlayerBlindEffectTrigger)

}  // namespace game
