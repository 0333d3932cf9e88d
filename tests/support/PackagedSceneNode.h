#pragma once

// One root object of a packaged scene file, as the text of a template: for tests that make a scene's part alone.
#include <string>
#include <string_view>

namespace testsupport {

// The root object named `node` of res/Scenes/<scene>.json; empty when the scene has none.
std::string PackagedSceneNode(std::string_view scene, std::string_view node);

}  // namespace testsupport
