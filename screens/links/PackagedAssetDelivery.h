#pragma once

#include "screens/links/IAssetDelivery.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The game's delivery: everything is packaged, so no bundle is ever missing, none is downloaded and there is
// no pre-download to run.
class PackagedAssetDelivery final : public IAssetDelivery {
public:
    std::vector<std::string> MissingBundlesOfStage(int) const override { return {}; }
    std::vector<std::string> MissingPreDownloadBundles(int) const override { return {}; }
    std::int64_t BundleSize(const std::string&) const override { return 0; }
    std::vector<std::string> MissingBundlesOfActivityStage(int) const override { return {}; }
    std::vector<std::string> MissingBundlesOfBossRushStage(int) const override { return {}; }
    std::vector<std::string> MissingBundlesOfHonorRoadStage(int) const override { return {}; }
    void Download(const std::vector<std::string>&, BundleDownloadHooks) override {}
    void StopAll() override {}
    bool IsPreDownloadActive() const override { return false; }
    void StartPreDownload(bool) override {}
    void WriteDownloadStatus() override {}
};

}  // namespace game
