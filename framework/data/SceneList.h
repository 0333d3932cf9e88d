#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// The editor's list of scene assets.
class SceneList : public engine::DataAsset {
public:
    enum class SceneType { SceneAsset = 0, SceneVorn = 1 };

    SceneType sceneType = SceneType::SceneAsset;
    std::vector<std::string> elementPaths;

    // Each path's file name without its extension, cached until the path count changes.
    std::vector<std::string> GetSceneNames();

    static void Reflect(engine::TypeBuilder<SceneList>& t);

private:
    std::vector<std::string> elementNames;
};

}  // namespace game
