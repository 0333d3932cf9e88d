#pragma once

// One root object of a packaged scene file, as the text of a template: for tests that make a scene's part alone.
#include "tests/support/TestData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace testsupport {

// The root object named `node` of res/Scenes/<scene>.json; empty when the scene has none.
inline std::string PackagedSceneNode(std::string_view scene, std::string_view node) {
    const nlohmann::json doc =
        nlohmann::json::parse(ReadPackagedText("Scenes/" + std::string(scene) + ".json"), nullptr, false);
    if (!doc.is_object() || !doc.contains("children") || !doc["children"].is_array()) return {};
    for (const nlohmann::json& child : doc["children"])
        if (child.is_object() && child.value("name", "") == node) return child.dump();
    return {};
}

}  // namespace testsupport
