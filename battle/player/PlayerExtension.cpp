/*
 * Pulls the main weapon's emitters toward the centre line by rewriting their local positions in
 * place, once the weapon, game mode, level and stage checks all pass. It keeps no state of its
 * own.
 */
#include "battle/player/PlayerExtension.h"

#include "battle/player/Player.h"
#include "bullets/BulletEmitter.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/items/WeaponGoodData.h"
#include "platform/engine/GameObject.h"

namespace game {

void PlayerExtension::AdjustBulletEmitterPosition(Player& player, const WeaponGoodData& weapon, int level) {
    GameManager* gm = LiveGameManager();
    if (!gm || weapon.mLinkedEmitterGroupIndex_ != 1 || gm->mGameModeType_ != GameManager::GameModeType::eNormalMode ||
        level < 1 || gm->mCurrentStageIndex_ > 2)
        return;
    BulletEmitterGroup* main = player.mMainEmitterGroup_.get();
    if (!main) return;
    for (const auto& emitter : main->mBulletEmitterObjects_) {
        if (!emitter) continue;
        engine::Transform* t = emitter->transform();
        engine::Vector3 p = t->localPosition();
        // Scales the current value, so calls compound: an x of 1.0 becomes 0.7, then 0.49 on a
        // second call.
        p.x *= 0.7f;
        t->SetLocalPosition(p);
    }
}

}  // namespace game
