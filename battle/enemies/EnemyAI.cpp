// The enemy's seams to its AI machine and to the spawner of kind-11 enemies.
#include "battle/enemies/Enemy.h"

namespace game {

engine::Behaviour* Enemy::FindAIMachine() {
    return dynamic_cast<engine::Behaviour*>(mAiCom_.get());
}

void Enemy::AddAIMachine(int) {}

bool Enemy::ChangeAIToDeadGroup() {
    return false;
}

void Enemy::AttachSpawner(int, int) {}

}  // namespace game
