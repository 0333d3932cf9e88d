/*
 * Groups the references to an editor project's assets and the paths of its content folders in one
 * data asset. The fields are public and unchecked, so a reader has to cope with an unset reference
 * or an empty path itself.
 */
#pragma once

#include "framework/data/AIDataStruct.h"
#include "framework/data/ActorFlags.h"
#include "framework/data/ActorTypeList.h"
#include "framework/data/BulletGroupList.h"
#include "framework/data/GameDataContainer.h"
#include "framework/data/ListContainer.h"
#include "framework/data/SceneList.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// The level editor's project settings: its assets and content folders.
class ProjectManager : public engine::DataAsset {
public:
    engine::Ref<ActorFlags> actorFlags;
    engine::Ref<ActorTypeList> actorTypeList;
    engine::Ref<GameDataContainer> gameDatas;
    engine::Ref<GameDataContainer> gameDataVorn;
    // This and typeLists are both ListContainer references; only the field name tells them apart.
    engine::Ref<ListContainer> dataListTypes;
    engine::Ref<ListContainer> typeLists;
    engine::Ref<SceneList> sceneLists;
    engine::Ref<BulletGroupList> bulletGroups;
    engine::Ref<AIDataStruct> AIDatas;
    // The folder strings start empty, and nothing in this class tests that a path exists.
    std::string animationPrefabFolder;
    std::string spritesFolder;
    std::string clipAnimationFolder;
    std::string skeloAnimationFolder;
    std::string sceneAssetFolder;
    std::string paletteFolder;
    std::string stageFolder;

    static void Reflect(engine::TypeBuilder<ProjectManager>& t);
};

}  // namespace game
