// Downloaded bundle files from arbitrary bytes: loading must never crash, hang or recurse without bound, and every
// asset of a bundle that loads is read (as a template, a data asset and a text) without harm.
// seeds: platform/engine/tests/AssetBundleTest.cpp online/tests/data/bundles/*.ab
// dict: json
#include "platform/engine/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TextAsset.h"
#include "tests/support/FuzzPersistentRoot.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzPersistentFile(data, size, "DownloadData/fuzz.ab");
    const std::string path = engine::Application::persistentDataPath() + "/DownloadData/fuzz.ab";
    if (engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path)) {
        FUZZ_CHECK(engine::AssetBundle::LoadFromFile(path) == nullptr);
        for (const std::string& name : bundle->GetAllAssetNames()) {
            bundle->LoadAsset<engine::GameObject>(name);
            bundle->LoadAsset<engine::TextAsset>(name);
            bundle->LoadAsset<engine::Object>(name);
        }
        bundle->Unload(true);
    }
    engine::Runtime::Reset();
    return 0;
}
