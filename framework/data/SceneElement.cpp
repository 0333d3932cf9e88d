/*
 * Lists the fields of a placed actor for the type registry, each under its member's name, and
 * registers the type.
 */
#include "framework/data/SceneElement.h"

#include "framework/data/SceneAsset.h"

namespace game {

void SceneElement::Reflect(engine::TypeBuilder<SceneElement>& t) {
    t.Field("elementName", &SceneElement::elementName);
    t.Field("startX", &SceneElement::startX);
    t.Field("startY", &SceneElement::startY);
    t.Field("layerId", &SceneElement::layerId);
    t.Field("Left", &SceneElement::Left);
    t.Field("Top", &SceneElement::Top);
    t.Field("Right", &SceneElement::Right);
    t.Field("Bottom", &SceneElement::Bottom);
    t.Field("gameData", &SceneElement::gameData);
    t.Field("actorFlags", &SceneElement::actorFlags);
    t.Field("flagValue", &SceneElement::flagValue);
    t.Field("actorAction", &SceneElement::actorAction);
    t.Field("infoValues", &SceneElement::infoValues);
    t.Field("infoAsset", &SceneElement::infoAsset);
    // The header only forward-declares SceneAsset, so its full definition is included above for
    // the registration of this reference.
    t.Field("sceneAsset", &SceneElement::sceneAsset);
}

ENGINE_REGISTER_TYPE(SceneElement)

}  // namespace game
