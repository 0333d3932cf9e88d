// The enemy's side of its AI machine, and the spawner a kind-11 enemy carries.
#include "battle/ai/AIMachine.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyAnimatorController.h"
#include "battle/enemies/EnemyCreateMachine.h"
#include "battle/enemies/EnemyLinkLaser.h"
#include "battle/enemies/PromoteFileld.h"

#include <string>

namespace game {

AIMachine* Enemy::FindAIMachine() {
    // The component is looked up on every call, but the handles are filled only while mAiMachine_
    // is empty, so a machine set earlier by AddAIMachine keeps answering the counters.
    AIMachine* own = GetComponent<AIMachine>();
    // A template's own machine answers the damage counters too.
    if (own && !mAiMachine_) {
        mAiMachine_ = own;
        mAiCom_ = static_cast<IBattleAI*>(this);
    }
    return own;
}

// The new machine is left switched off after its initialisation and replaces whatever mAiMachine_
// held. ChangeAIToDeadGroup can still switch it on for the death state.
void Enemy::AddAIMachine(int aiIndex) {
    auto* machine = AddComponent<AIMachine>();
    machine->InitByAIIndex(aiIndex);
    machine->SetEnabled(false);
    mAiMachine_ = machine;
    mAiCom_ = static_cast<IBattleAI*>(this);
}

bool Enemy::ChangeAIToDeadGroup() {
    // mAICom_ and mAiMachine_ are two separate handles that differ by more than case; the first
    // wins when both are set.
    AIMachine* machine = mAICom_ ? mAICom_.get() : mAiMachine_.get();
    // False tells SetDead to run DoDeadLogic itself; true leaves the rest of the death to the
    // machine.
    if (!machine || !machine->FindGroup("_dead_")) return false;
    machine->ChangeGroup("_dead_");
    // A held machine (never switched on, or frozen) would never reach its die action: the death state runs.
    machine->SetEnabled(true);
    return true;
}

int Enemy::GetContextInt(std::string_view name) const {
    const AIMachine* machine = mAiMachine_.get();
    // Without a machine the answer is -1, which a caller cannot tell from a stored -1.
    return machine ? machine->GetContext().Get(std::string(name)) : -1;
}

void Enemy::SetContextInt(std::string_view name, int value) {
    if (AIMachine* machine = mAiMachine_.get()) machine->GetContext().Set(std::string(name), value);
}

bool Enemy::AI_HasAnimatorController() const {
    return static_cast<bool>(mEnemyAnimatorController_);
}

// False also when there is no controller, so waiting on this alone would not end;
// AI_HasAnimatorController tells the two cases apart.
bool Enemy::AI_IsAnimationPlayOver() const {
    EnemyAnimatorController* animator = mEnemyAnimatorController_.get();
    return animator && animator->IsPlayOver();
}

void Enemy::AI_PlayAnimation(int action) {
    if (EnemyAnimatorController* animator = mEnemyAnimatorController_.get()) animator->PlayAnimation(action);
}

void Enemy::AI_PlayAnimation(int emitterIndex, int action) {
    if (EnemyAnimatorController* animator = mEnemyAnimatorController_.get())
        animator->PlayAnimation(emitterIndex, action);
}

bool Enemy::AI_SetLinkLaserLength(float length, float seconds) {
    // The argument true lets the search find a laser on an inactive child as well.
    EnemyLinkLaser* laser = GetComponentInChildren<EnemyLinkLaser>(true);
    if (!laser) return false;
    laser->SetLaserLength(length, seconds);
    return true;
}

void Enemy::AI_SetPromoteFieldActive(bool active) {
    if (PromoteFileld* field = mPromoteFileld_.get()) field->SetActiveEffect(active);
}

void Enemy::AttachSpawner(int bulletGroup, int size) {
    // A second call leaves the existing spawner and its recipe untouched. On the first, InitWith
    // destroys this whole enemy object if the recipe is incomplete.
    if (GetComponent<EnemyCreateMachine>()) return;
    AddComponent<EnemyCreateMachine>()->InitWith(bulletGroup, size);
}

}  // namespace game
