// The content server's answer to the bundle list fetch, as arbitrary text against the packaged list in effect:
// reading never crashes, a list in effect never shrinks, only bundle names are reported, and a failed answer
// changes no list.
// seeds: res/Dependence.json online/tests/data/Dependence.json online/tests/RemoteBundleListTest.cpp
// dict: json
#include "online/bundles/AssetBundleData.h"
#include "online/bundles/RemoteBundleList.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto packaged = std::make_shared<game::AssetBundleData>();
    packaged->SetCurrentDependence(
        R"({"assetVersion": "1", "abVersions": {"gamedata": "29F6A60B98A0381900062E636859EFA8", )"
        R"("gamedatavorn": "4F1846F92635C5AE9C3CA714C66B1AB8"}, "abSizes": {"gamedata": "200767", )"
        R"("gamedatavorn": "194649"}, "StageDependence": {}})");
    const int before = packaged->GetBundlesCount();
    const auto out =
        game::RemoteBundleList::Apply({packaged, packaged}, std::string(testsupport::FuzzText(data, size)), 9);
    FUZZ_CHECK(out.lists.inEffect && out.lists.current);
    FUZZ_CHECK(out.lists.inEffect->GetBundlesCount() >= before);
    for (const std::string& name : out.gameData) FUZZ_CHECK(game::AssetBundleData::IsBundleName(name));
    for (const auto& [name, version] : out.lists.current->lists().abVersions)
        FUZZ_CHECK(game::AssetBundleData::IsBundleVersion(version));
    if (!out.ok) FUZZ_CHECK(out.lists.inEffect == packaged && out.lists.current == packaged);
    return 0;
}
