/*
 * Registers the actor description with the engine's type registry, pairing a name with each
 * member. The names are plain strings, spelled like the members, "paramter" included, so renaming
 * a member does not change them.
 */
#include "framework/data/IActorInfo.h"

namespace game {

void IActorInfo::Reflect(engine::TypeBuilder<IActorInfo>& t) {
    t.Field("actorName", &IActorInfo::actorName);
    t.Field("prefabName", &IActorInfo::prefabName);
    t.Field("actorType", &IActorInfo::actorType);
    t.Field("actions", &IActorInfo::actions);
    t.Field("paramterNames", &IActorInfo::paramterNames);
    t.Field("paramterCnNames", &IActorInfo::paramterCnNames);
    t.Field("paramterTypes", &IActorInfo::paramterTypes);
    t.Field("paramterDefaults", &IActorInfo::paramterDefaults);
    t.Field("paramterFilters", &IActorInfo::paramterFilters);
    t.Field("paramterDescs", &IActorInfo::paramterDescs);
}

ENGINE_REGISTER_TYPE(IActorInfo)

}  // namespace game
