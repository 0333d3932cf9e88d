#pragma once

#include "battle/enemies/DefendObjectController.h"
#include "battle/enemies/PromoteFileld.h"
#include "battle/scenery/EnemyPlaceHolder.h"
#include "battle/scenery/LoopMapSystem.h"
#include "platform/engine/Object.h"
#include "tests/support/BattleStateHash.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testsupport {

// The stage scenery for `BattleStateHash::Of<..., SceneryFold>()` (tests linking `battle_scenery`): the looping
// map's clips in chain order, each placeholder's arming and enemy, each promote field's state and the enemies
// inside, and the defend barrier's height.
struct SceneryFold {
    template <class T>
    static std::vector<T*> InOrder() {
        std::vector<T*> all = engine::Object::FindObjectsOfType<T>(true);
        std::sort(all.begin(), all.end(),
                  [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        return all;
    }
    static void Fold(BattleStateHash& h) {
        for (const game::LoopMapSystem* map : InOrder<game::LoopMapSystem>()) {
            h.Add(static_cast<std::uint64_t>(map->mMapClipObjects_.size()));
            for (const auto& clip : map->mMapClipObjects_) h.Add(clip ? clip->transform()->position().y : -1.0f);
        }
        const auto holders = InOrder<game::EnemyPlaceHolder>();
        h.Add(static_cast<std::uint64_t>(holders.size()));
        for (const game::EnemyPlaceHolder* p : holders) {
            h.Add(p->mWillCreateNewEnemy ? 1 : 0);
            h.Add(p->mEnemy ? 1 : 0);
            h.Add(p->IsVisible() ? 1 : 0);
        }
        for (const game::PromoteFileld* f : InOrder<game::PromoteFileld>()) {
            h.Add(f->ActiveEffect() ? 1 : 0);
            h.Add(static_cast<std::uint64_t>(f->mInRangeEnemiesSaver_.size()));
        }
        for (const game::DefendObjectController* d : InOrder<game::DefendObjectController>())
            h.Add(d->transform()->position().y);
    }
};

}  // namespace testsupport
