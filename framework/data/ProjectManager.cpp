/*
 * Lists the project settings for the engine's type registry, each under a name spelled like its
 * member.
 */
#include "framework/data/ProjectManager.h"

namespace game {

void ProjectManager::Reflect(engine::TypeBuilder<ProjectManager>& t) {
    t.Field("actorFlags", &ProjectManager::actorFlags);
    t.Field("actorTypeList", &ProjectManager::actorTypeList);
    // gameDatas and gameDataVorn have the same type, so a name paired with the wrong one of them
    // would still compile.
    t.Field("gameDatas", &ProjectManager::gameDatas);
    t.Field("gameDataVorn", &ProjectManager::gameDataVorn);
    t.Field("dataListTypes", &ProjectManager::dataListTypes);
    t.Field("typeLists", &ProjectManager::typeLists);
    t.Field("sceneLists", &ProjectManager::sceneLists);
    t.Field("bulletGroups", &ProjectManager::bulletGroups);
    t.Field("AIDatas", &ProjectManager::AIDatas);
    // The seven folder settings from here on are all std::string, so the compiler cannot catch a
    // mix-up among them either.
    t.Field("animationPrefabFolder", &ProjectManager::animationPrefabFolder);
    t.Field("spritesFolder", &ProjectManager::spritesFolder);
    t.Field("clipAnimationFolder", &ProjectManager::clipAnimationFolder);
    t.Field("skeloAnimationFolder", &ProjectManager::skeloAnimationFolder);
    t.Field("sceneAssetFolder", &ProjectManager::sceneAssetFolder);
    t.Field("paletteFolder", &ProjectManager::paletteFolder);
    t.Field("stageFolder", &ProjectManager::stageFolder);
}

ENGINE_REGISTER_TYPE(ProjectManager)

}  // namespace game
