/*
 * Stores what the editor knows of one placed actor: name, start position, layer, edges, flags,
 * action and info values. It is plain data apart from its reflection.
 */
#pragma once

#include "framework/data/ActorFlags.h"
#include "framework/data/ActorInfo.h"
#include "framework/data/DataScriptBase.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// Declared and not included, because SceneAsset.h includes this header for its elements and
// including it back would form a cycle.
class SceneAsset;

// One actor placed in an editor scene.
class SceneElement : public engine::DataAsset {
public:
    std::string elementName;
    int startX = 0;
    int startY = 0;
    int layerId = 0;
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    engine::Ref<DataScriptBase> gameData;
    engine::Ref<ActorFlags> actorFlags;
    int flagValue = 0;
    std::string actorAction;
    std::vector<std::string> infoValues;
    engine::Ref<ActorInfo> infoAsset;
    engine::Ref<SceneAsset> sceneAsset;

    static void Reflect(engine::TypeBuilder<SceneElement>& t);
};

}  // namespace game
