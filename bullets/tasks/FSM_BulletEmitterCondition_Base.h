/*
 * Gives conditions on an emitter their editor category and a read-only way to its running copy.
 */
#pragma once

#include "bullets/BulletEmitter.h"
#include "bullets/tasks/BulletEmitterPropertyAccess.h"
#include "bullets/tasks/BulletEmitterPropertyNaming.h"
#include "platform/graph/ConditionTask.h"

#include <string>

namespace game {

// Base of the conditions on one BulletEmitter's running copy.
class FSM_BulletEmitterCondition_Base : public engine::ConditionTask<BulletEmitter>,
                                        public BulletEmitterPropertyNaming {
public:
    std::string category() const override { return kCategory; }

    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterCondition_Base>& t) {
        t.Base<engine::ConditionTask<BulletEmitter>>();
    }

protected:
    // Null without an agent. Fetch it again for each check and do not store it, since a reset of
    // the emitter replaces the copy.
    const BulletEmitterAsset* Running() const { return agent() ? agent()->mRunningBulletEmitterAsset_.get() : nullptr; }
};

}  // namespace game
