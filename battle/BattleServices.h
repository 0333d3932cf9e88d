#pragma once

#include "controller/GameManager.h"
#include "model/items/StageSkillType.h"
#include "platform/engine/Vector3.h"

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class AttackerAndAttackable;

// What battle bodies ask of the controller, the player model and the pool, in one place, each answering
// neutrally when the controller or the model is not there (tools, bare tests): no prototype, no text, a
// plain 0..99 roll.
class BattleServices {
public:
    // The current stage is a PvP stage.
    static bool IsPvpStage();
    // The one-hit-kill roll for `attacker` (forced kills of the player's bullets included).
    static int OneKillRoll(AttackerAndAttackable* attacker);
    static void DropExtraCoin(const engine::Vector3& position, int count);
    // The player holds that battle skill in this battle.
    static bool PlayerHoldsSkill(StageSkillType type);
    static engine::GameObject* Prototype(const std::string& name);
    static engine::GameObject* FromPool(engine::GameObject* prototype);
    static void StoreInPool(engine::GameObject* obj);
};

}  // namespace game
