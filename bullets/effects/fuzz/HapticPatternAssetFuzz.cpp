// Haptic patterns: any bytes read as a packaged pattern asset, played once, written out and read back. A
// damaged pattern loads what it can and plays, never a crash; what loads must read back the same.
// dict: json
#include "bullets/effects/HapticPatternAsset.h"
#include "framework/sound/VibrationHelper.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/FuzzResRoot.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

engine::Ref<game::HapticPatternAsset> LoadPattern(const std::string& text) {
    testsupport::WriteFuzzResource(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), "Pattern.json");
    engine::Runtime::Reset();
    return engine::Resources::Load<game::HapticPatternAsset>("Pattern");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Ref<game::HapticPatternAsset> asset = LoadPattern(std::string(testsupport::FuzzText(data, size)));
    if (!asset) return 0;
    const int before = game::VibrationHelper::PlayedCount();
    asset->Play();
    FUZZ_CHECK(game::VibrationHelper::PlayedCount() == before + 1);

    const std::string text = asset->iOSJSONString;
    const std::vector<std::int64_t> pattern = asset->androidPattern;
    const std::vector<int> amplitudes = asset->androidAmplitudes;
    engine::WriteContext ctx;
    nlohmann::json written = engine::WriteFields(*engine::TypeRegistry::Of(asset.get()), asset.get(), ctx);
    written["$type"] = "HapticPatternAsset";
    engine::Ref<game::HapticPatternAsset> again = LoadPattern(written.dump());
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->iOSJSONString == text);
    FUZZ_CHECK(again->androidPattern == pattern);
    FUZZ_CHECK(again->androidAmplitudes == amplitudes);
    engine::Runtime::Reset();
    return 0;
}
