// Scene files: the roots of a scene, loaded as the scene manager loads res/Scenes/<name>.json (the objects
// wake); the loaded scene dumped and loaded again must dump the same (but for float rounding).
// seeds: res/Scenes/*.json platform/engine/tests/ResourcesTest.cpp platform/engine/tests/SceneTest.cpp
// dict: json

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "tests/support/FuzzResRoot.h"
#include "tests/support/FuzzTarget.h"

#include <memory>

namespace {

std::unique_ptr<testsupport::FuzzResRoot> root;

nlohmann::json DumpActiveScene() {
    return engine::Template::DumpScene(*engine::SceneManager::GetActiveScene());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    root = std::make_unique<testsupport::FuzzResRoot>("Scenes");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::SceneManager;
    root->Write("Scenes/Scene_Fuzz.json", std::string(testsupport::FuzzText(data, size)));
    if (SceneManager::LoadSceneNow("Scene_Fuzz")) {
        const nlohmann::json dump = DumpActiveScene();
        root->Write("Scenes/Scene_Fuzz.json", dump.dump());
        FUZZ_CHECK(SceneManager::LoadSceneNow("Scene_Fuzz"));
        FUZZ_CHECK(testsupport::SameDump(DumpActiveScene(), dump));
    }
    // Each load replaces the last scene; what its objects kept across scenes goes now and then.
    static int runs = 0;
    if (++runs % 500 == 0) engine::Runtime::Reset();
    return 0;
}
