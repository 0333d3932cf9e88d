/*
 * Reflects ActorInfo through its base IActorInfo, adding no fields.
 */
#pragma once

#include "framework/data/IActorInfo.h"

namespace game {

class ActorInfo : public IActorInfo {
public:
    static void Reflect(engine::TypeBuilder<ActorInfo>& t) { t.Base<IActorInfo>(); }
};

}  // namespace game
