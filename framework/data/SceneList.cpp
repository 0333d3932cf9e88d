/*
 * Derives scene names from the stored paths and keeps them between calls.
 */
#include "framework/data/SceneList.h"

#include <filesystem>

namespace game {

std::vector<std::string> SceneList::GetSceneNames() {
    if (elementNames.size() != elementPaths.size()) {
        // Old names go first, since push_back would otherwise add the new ones behind them.
        elementNames.clear();
        for (const auto& path : elementPaths) elementNames.push_back(std::filesystem::path(path).stem().string());
    }
    return elementNames;
}

// elementNames is left out because it can be rebuilt from elementPaths.
void SceneList::Reflect(engine::TypeBuilder<SceneList>& t) {
    t.Field("sceneType", &SceneList::sceneType);
    t.Field("elementPaths", &SceneList::elementPaths);
}

ENGINE_REGISTER_TYPE(SceneList)

}  // namespace game
