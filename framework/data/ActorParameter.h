#pragma once

#include "framework/data/ActorFlags.h"
#include "framework/data/ActorInfo.h"
#include "framework/data/DataTypeElement.h"
#include "framework/data/GameDataContainer.h"
#include "framework/data/ListContainer.h"
#include "framework/data/SceneElement.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// An editor actor placed in a scene, with the parameters of its scene element.
class ActorParameter : public engine::Behaviour {
public:
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    static engine::Ref<GameDataContainer> gameDatas;
    static engine::Ref<ListContainer> typeLists;
    engine::Ref<DataTypeElement> dataType;
    std::string gameDataString = "None";
    int actorFlags = 0;
    engine::Ref<ActorFlags> flagAsset;
    std::vector<std::string> infoValues;
    engine::Ref<SceneElement> infoElement;
    engine::Ref<ActorInfo> infoAsset;

    // Copies the bounds, name, flags and values of infoElement, when there is one.
    void UpdateActor();

    static void Reflect(engine::TypeBuilder<ActorParameter>& t);
};

}  // namespace game
