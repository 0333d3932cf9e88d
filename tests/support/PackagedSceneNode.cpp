/*
 * Parses a packaged scene's JSON and turns the first matching entry of its top-level "children"
 * back into text.
 */
#include "tests/support/PackagedSceneNode.h"

#include "tests/support/TestData.h"

#include <nlohmann/json.hpp>

namespace testsupport {

std::string PackagedSceneNode(std::string_view scene, std::string_view node) {
    const nlohmann::json doc =
        nlohmann::json::parse(ReadPackagedText("Scenes/" + std::string(scene) + ".json"), nullptr, false);
    // Parsing runs without exceptions, so malformed text arrives here as a discarded value, which
    // is no object.
    if (!doc.is_object() || !doc.contains("children") || !doc["children"].is_array()) return {};
    for (const nlohmann::json& child : doc["children"])
        if (child.is_object() && child.value("name", "") == node) return child.dump();
    return {};
}

}  // namespace testsupport
