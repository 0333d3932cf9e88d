#pragma once

#include "framework/data/ActorInfo.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// The editor's list of placeable actors.
class ActorTypeList : public engine::DataAsset {
public:
    std::string prefabPath;
    std::vector<engine::Ref<ActorInfo>> actors;
    // One name cache for all actor lists, refilled when its count differs from a non-empty list.
    static std::vector<std::string> actorNames;

    std::vector<std::string> GetActorNames() const;

    static void Reflect(engine::TypeBuilder<ActorTypeList>& t);
};

}  // namespace game
