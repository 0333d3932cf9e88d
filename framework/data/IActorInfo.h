/*
 * Holds an actor's names, animation kind and actions, with its parameters spread over parallel
 * lists. Position i of each paramter list belongs to the same parameter, so adding or removing one
 * means changing all of them.
 */
#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// The editor's description of a placeable actor and its parameters (one list entry per parameter).
class IActorInfo : public engine::DataAsset {
public:
    enum class ActorType { ClipAnimation = 0, SkeloAnimation = 1 };
    enum class ParameterType { ListType = 0, LinkType = 1, NumberType = 2, StringType = 3, BoolType = 4 };

    std::string actorName;
    std::string prefabName;
    ActorType actorType = ActorType::ClipAnimation;
    std::vector<std::string> actions;
    std::vector<std::string> paramterNames;
    std::vector<std::string> paramterCnNames;
    std::vector<ParameterType> paramterTypes;
    // Defaults are text whatever the parameter's type, numbers and bools included.
    std::vector<std::string> paramterDefaults;
    std::vector<std::string> paramterFilters;
    std::vector<std::string> paramterDescs;

    static void Reflect(engine::TypeBuilder<IActorInfo>& t);

protected:
    IActorInfo() = default;
};

}  // namespace game
