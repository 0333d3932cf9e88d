/*
 * Builds a scene's element names on request and lists its fields for reflection.
 */
#include "framework/data/SceneAsset.h"

namespace game {

std::vector<std::string> SceneAsset::GetElementNames() const {
    std::vector<std::string> names;
    // An unset reference gives an empty string, so result index i still matches elements[i]: {A,
    // null, B} gives three names, the middle one empty.
    for (const auto& element : elements) names.push_back(element ? element->elementName : std::string());
    return names;
}

void SceneAsset::Reflect(engine::TypeBuilder<SceneAsset>& t) {
    t.Field("mapWidth", &SceneAsset::mapWidth);
    t.Field("mapHeight", &SceneAsset::mapHeight);
    t.Field("mapCell", &SceneAsset::mapCell);
    t.Field("elements", &SceneAsset::elements);
    t.Field("scenePath", &SceneAsset::scenePath);
}

ENGINE_REGISTER_TYPE(SceneAsset)

}  // namespace game
