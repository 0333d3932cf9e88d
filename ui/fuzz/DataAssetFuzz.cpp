// Data assets: a JSON object whose "$type" names a registered asset type (registries, action lists,
// tutorials), read with every type the packaged content names; the fields written out and read back
// must write the same.
// seeds: res/VELKData/*.json res/DataLists/*.json res/AIData/*.json res/Sounds/**/*.json res/Materials/*.json
// seeds: platform/engine/tests/ResourcesTest.cpp ui/tests/*.cpp
// dict: json

#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/FuzzResRoot.h"
#include "tests/support/FuzzTarget.h"

#include <memory>

namespace {

std::unique_ptr<testsupport::FuzzResRoot> root;

// The asset as a data-asset file, or nothing for what is not a data asset.
std::optional<nlohmann::json> Written(const engine::Object* asset) {
    const engine::TypeInfo* info = engine::TypeRegistry::Of(asset);
    if (!info || dynamic_cast<const engine::GameObject*>(asset)) return std::nullopt;
    engine::WriteContext ctx;
    nlohmann::json out = engine::WriteFields(*info, asset, ctx);
    out["$type"] = info->name;
    if (!info->FindField("name")) out["name"] = asset->name();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    root = std::make_unique<testsupport::FuzzResRoot>("Fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::Resources;
    root->Write("Fuzz/Asset.json", std::string(testsupport::FuzzText(data, size)));
    engine::Ref<engine::Object> asset = Resources::Load("Fuzz/Asset");
    if (const auto written = asset ? Written(asset.get()) : std::nullopt) {
        Resources::UnloadAsset(asset.get());
        root->Write("Fuzz/Asset.json", written->dump());
        engine::Ref<engine::Object> again = Resources::Load("Fuzz/Asset");
        FUZZ_CHECK(again);
        const auto rewritten = Written(again.get());
        FUZZ_CHECK(rewritten && testsupport::SameDump(*rewritten, *written));
        Resources::UnloadAsset(again.get());
    } else if (asset) {
        Resources::UnloadAsset(asset.get());
    }
    // The assets the input named stay cached; start clean now and then.
    static int runs = 0;
    if (++runs % 500 == 0) engine::Runtime::Reset();
    return 0;
}
