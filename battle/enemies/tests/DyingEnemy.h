#pragma once

#include "tests/support/FakeBattleObject.h"

namespace testsupport {

// A wave member that dies when the test says, the way enemies do: hit points gone, dead, then its death event.
class DyingEnemy : public FakeBattleObject {
public:
    void Die() {
        SetHp(0);
        SetDead(true);
        OnDead.Invoke(gameObject());
    }
};

}  // namespace testsupport
