/*
 * Fills an editor actor from its linked scene element and lists the actor's fields for reflection.
 * The copy runs one way, from element to actor, and only when UpdateActor is called.
 */
#include "framework/data/ActorParameter.h"

namespace game {

// Shared by all actors and left out of Reflect, which lists only per-actor fields.
engine::Ref<GameDataContainer> ActorParameter::gameDatas;
engine::Ref<ListContainer> ActorParameter::typeLists;

void ActorParameter::UpdateActor() {
    const SceneElement* element = infoElement.get();
    // Without an element the actor keeps the values it already has.
    if (!element) return;
    Left = element->Left;
    Top = element->Top;
    Right = element->Right;
    Bottom = element->Bottom;
    gameDataString = element->elementName;
    actorFlags = element->flagValue;
    infoValues = element->infoValues;
}

void ActorParameter::Reflect(engine::TypeBuilder<ActorParameter>& t) {
    t.Field("Left", &ActorParameter::Left);
    t.Field("Top", &ActorParameter::Top);
    t.Field("Right", &ActorParameter::Right);
    t.Field("Bottom", &ActorParameter::Bottom);
    t.Field("dataType", &ActorParameter::dataType);
    t.Field("gameDataString", &ActorParameter::gameDataString);
    t.Field("actorFlags", &ActorParameter::actorFlags);
    t.Field("flagAsset", &ActorParameter::flagAsset);
    t.Field("infoValues", &ActorParameter::infoValues);
    t.Field("infoElement", &ActorParameter::infoElement);
    t.Field("infoAsset", &ActorParameter::infoAsset);
}

ENGINE_REGISTER_TYPE(ActorParameter)

}  // namespace game
