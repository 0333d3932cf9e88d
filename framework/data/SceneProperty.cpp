/*
 * Registers a scene's map width, height, cell and actor lists for reflection, each under its
 * member's name.
 */
#include "framework/data/SceneProperty.h"

namespace game {

void SceneProperty::Reflect(engine::TypeBuilder<SceneProperty>& t) {
    t.Field("mapWidth", &SceneProperty::mapWidth);
    t.Field("mapHeight", &SceneProperty::mapHeight);
    t.Field("mapCell", &SceneProperty::mapCell);
    t.Field("actorLists", &SceneProperty::actorLists);
}

ENGINE_REGISTER_TYPE(SceneProperty)

}  // namespace game
