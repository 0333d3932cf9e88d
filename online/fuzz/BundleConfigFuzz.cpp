// The stored list "BundleConfig.ini" from arbitrary text: a file that is not one reads as absent, one that is
// reads back the same after it is written.
// seeds: online/tests/BundleListTest.cpp
// dict: json
#include "online/bundles/AssetBundleData.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::AssetBundleData stored;
    if (!stored.FromConfigText(std::string(testsupport::FuzzText(data, size)))) return 0;
    stored.InitAssetBundleData();
    const std::string text = stored.ToConfigText();
    game::AssetBundleData again;
    FUZZ_CHECK(again.FromConfigText(text));
    FUZZ_CHECK(again.ToConfigText() == text);
    return 0;
}
