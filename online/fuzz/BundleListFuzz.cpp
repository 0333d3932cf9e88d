// Bundle lists from arbitrary text, as the packaged "Dependence" or a downloaded list: parsing never crashes, keeps
// only names and versions that cannot reach a path, and a list that parsed survives its stored form.
// seeds: res/Dependence.json online/tests/data/Dependence.json online/tests/BundleListTest.cpp
// dict: json
#include "online/bundles/AssetBundleData.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::AssetBundleData list;
    list.SetCurrentDependence(std::string(testsupport::FuzzText(data, size)));
    for (const auto& [name, version] : list.lists().abVersions) {
        FUZZ_CHECK(game::AssetBundleData::IsBundleName(name));
        FUZZ_CHECK(game::AssetBundleData::IsBundleVersion(version));
    }
    for (const auto& [stage, keys] : list.lists().allStageDepen) FUZZ_CHECK(game::AssetBundleData::IsBundleName(stage));
    list.PreDownloadOrder(3);
    game::AssetBundleData again;
    FUZZ_CHECK(again.FromConfigText(list.ToConfigText()));
    again.InitAssetBundleData();
    FUZZ_CHECK(again.GetBundlesCount() == list.GetBundlesCount());
    return 0;
}
