#pragma once

#include "bullets/BulletEmitter.h"
#include "bullets/tasks/BulletEmitterPropertyAccess.h"
#include "bullets/tasks/BulletEmitterPropertyNaming.h"
#include "platform/graph/ActionTask.h"

#include <string>

namespace game {

// Base of the actions on one BulletEmitter: they change its running copy, never the shared asset.
class FSM_BulletEmitterAction_Base : public engine::ActionTask<BulletEmitter>, public BulletEmitterPropertyNaming {
public:
    std::string category() const override { return kCategory; }

    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterAction_Base>& t) {
        t.Base<engine::ActionTask<BulletEmitter>>();
    }

protected:
    BulletEmitterAsset* Running() const { return agent() ? agent()->mRunningBulletEmitterAsset_.get() : nullptr; }
};

}  // namespace game
