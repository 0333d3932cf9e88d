#pragma once

// The data-asset fuzz targets: the bytes as a data-asset file (a JSON object whose "$type" names a registered
// asset type); what reads is written out and read back, and the two must write the same. A target's entry
// points call Start and Run; the module the target belongs to links the asset types it covers.

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/FuzzResRoot.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace testsupport {

class DataAssetFuzzing {
public:
    // From LLVMFuzzerInitialize: once libFuzzer has started, the resource root is known.
    static int Start() {
        instance_ = std::make_unique<DataAssetFuzzing>();
        return 0;
    }
    static int Run(const std::uint8_t* data, std::size_t size) {
        instance_->Read(data, size);
        return 0;
    }

    DataAssetFuzzing() : root_("Fuzz") {}

private:
    void Read(const std::uint8_t* data, std::size_t size) {
        using engine::Resources;
        root_.Write("Fuzz/Asset.json", std::string(FuzzText(data, size)));
        engine::Ref<engine::Object> asset = Resources::Load("Fuzz/Asset");
        if (const auto written = asset ? Written(asset.get()) : std::nullopt) {
            Resources::UnloadAsset(asset.get());
            root_.Write("Fuzz/Asset.json", written->dump());
            engine::Ref<engine::Object> again = Resources::Load("Fuzz/Asset");
            FUZZ_CHECK(again);
            const auto rewritten = Written(again.get());
            FUZZ_CHECK(rewritten && SameDump(*rewritten, *written));
            Resources::UnloadAsset(again.get());
        } else if (asset) {
            Resources::UnloadAsset(asset.get());
        }
        // The assets the input named stay cached; start clean now and then.
        if (++runs_ % 500 == 0) engine::Runtime::Reset();
    }

    // The asset as a data-asset file, or nothing for what is not a data asset.
    static std::optional<nlohmann::json> Written(const engine::Object* asset) {
        const engine::TypeInfo* info = engine::TypeRegistry::Of(asset);
        if (!info || dynamic_cast<const engine::GameObject*>(asset)) return std::nullopt;
        engine::WriteContext ctx;
        nlohmann::json out = engine::WriteFields(*info, asset, ctx);
        out["$type"] = info->name;
        if (!info->FindField("name")) out["name"] = asset->name();
        return out;
    }

    static inline std::unique_ptr<DataAssetFuzzing> instance_;
    FuzzResRoot root_;
    int runs_ = 0;
};

}  // namespace testsupport
