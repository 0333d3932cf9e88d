#pragma once

#include "battle/ai/AIMachine.h"
#include "platform/engine/Object.h"
#include "tests/support/BattleStateHash.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testsupport {

// The enemy AI machines for `BattleStateHash::Of<AIMachineFold>()` (tests linking `battle_enemies`): each
// machine in creation order with its current group, where a paused walk stands, its run counters, both
// delays and its named values.
struct AIMachineFold {
    static void Fold(BattleStateHash& h) {
        std::vector<game::AIMachine*> machines = engine::Object::FindObjectsOfType<game::AIMachine>(true);
        std::sort(machines.begin(), machines.end(),
                  [](const auto* a, const auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        h.Add(static_cast<std::uint64_t>(machines.size()));
        for (const game::AIMachine* m : machines) {
            h.Add(m->IsInit() ? 1 : 0);
            h.Add(m->isActiveAndEnabled() ? 1 : 0);
            h.Add(m->GetCurrentGroupName());
            h.Add(m->IsInInterruptState() ? 1 : 0);
            h.Add(m->mInterruptBlockIndex_);
            h.Add(m->mInterruptActionIndex_);
            h.Add(m->mInterruptElseActionIndex_);
            const game::AIContext& c = m->GetContext();
            h.Add(c.GetCounter());
            h.Add(c.GetCounterFloat());
            h.Add(c.GetCounterByGroupChange());
            h.Add(c.GetCounterFloatByGroupChange());
            h.Add(m->GetDelayTimeInt());
            h.Add(m->GetDelayTime());
            for (const auto& [name, value] : c.Values()) {
                h.Add(name);
                h.Add(value);
            }
        }
    }
};

}  // namespace testsupport
