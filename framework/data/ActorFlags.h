/*
 * Reflects ActorFlags through its base IActorFlags, adding no fields.
 */
#pragma once

#include "framework/data/IActorFlags.h"

namespace game {

class ActorFlags : public IActorFlags {
public:
    static void Reflect(engine::TypeBuilder<ActorFlags>& t) { t.Base<IActorFlags>(); }
};

}  // namespace game
