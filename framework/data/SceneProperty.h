#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// The editor's map settings on a scene, with the actor lists it uses.
class SceneProperty : public engine::Behaviour {
public:
    float mapWidth = 0;
    float mapHeight = 0;
    int mapCell = 0;
    std::vector<std::string> actorLists;

    void AddNameToList(std::string actorName) { actorLists.push_back(std::move(actorName)); }

    static void Reflect(engine::TypeBuilder<SceneProperty>& t);
};

}  // namespace game
