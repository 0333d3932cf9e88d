#pragma once

#include "framework/data/SceneElement.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// An editor scene: a map of cells and the actors placed on it.
class SceneAsset : public engine::DataAsset {
public:
    float mapWidth = 0;
    float mapHeight = 0;
    int mapCell = 0;
    std::vector<engine::Ref<SceneElement>> elements;
    std::string scenePath;

    std::vector<std::string> GetElementNames() const;

    static void Reflect(engine::TypeBuilder<SceneAsset>& t);
};

}  // namespace game
