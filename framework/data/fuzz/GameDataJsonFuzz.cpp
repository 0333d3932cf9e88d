// Data-table containers in their packaged JSON form; the cells parsed, the container written and read back.
// seeds: res/GameData.json res/GameDataVorn.json framework/data/tests/*.cpp
// dict: json

#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::GameDataAsset;
    game::GameDataAssetPaths paths;
    const auto container = GameDataAsset::FromJson(testsupport::FuzzText(data, size), "fuzz", &paths);
    if (!container) return 0;
    const std::string written = GameDataAsset::ToJson(*container, paths);
    game::GameDataAssetPaths againPaths;
    const auto again = GameDataAsset::FromJson(written, "again", &againPaths);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(GameDataAsset::ToJson(*again, againPaths) == written);
    try {
        container->LoadData(true);
    } catch (const game::GameDataLoadError&) {
        // A cell that does not parse is the reader's answer, named in the error.
    }
    return 0;
}
