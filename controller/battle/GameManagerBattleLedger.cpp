// Small battle services of the controller: the one-hit-kill roll.
#include "controller/GameManager.h"
#include "platform/engine/Random.h"

namespace game {

int GameManager::GetOneKillRandomValue(const engine::Component* attacker) {
    // A forced kill belongs to the player's own bullets; a wingman's or an enemy's hit leaves it for them.
    if (mMustBeOneKillTime_ >= 1 && attacker && attacker->gameObject()->CompareTag("PlayerEmitter")) {
        --mMustBeOneKillTime_;
        return 0;
    }
    return engine::Random::Range(0, 100);
}

}  // namespace game
