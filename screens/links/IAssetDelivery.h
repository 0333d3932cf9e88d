#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// What the download dialogs hear of one download run. `complete` comes only after the file's size and MD5 were
// checked; a file that fails the check arrives as `failure`.
struct BundleDownloadHooks {
    std::function<void(const std::string& url)> start;
    std::function<void(const std::string& url, float progress, std::int64_t size, float speed)> progress;
    std::function<void(const std::string& url)> complete;
    std::function<void(const std::string& url, const std::string& error)> failure;
};

// The asset delivery the start-up screens ask for bundles that content still lacks. The game installs
// PackagedAssetDelivery: every stage's content ships with it.
class IAssetDelivery {
public:
    virtual ~IAssetDelivery() = default;
    // The bundles the normal stage `stageIndex` (1000: endless) still lacks.
    virtual std::vector<std::string> MissingBundlesOfStage(int stageIndex) const = 0;
    // The bundles still to fetch for the stages up to `highestStage`, in delivery order.
    virtual std::vector<std::string> MissingPreDownloadBundles(int highestStage) const = 0;
    virtual std::int64_t BundleSize(const std::string& bundleName) const = 0;
    // The bundles an activity's stages (by activity id) and the boss rush's stage still lack.
    virtual std::vector<std::string> MissingBundlesOfActivityStage(int activityId) const = 0;
    virtual std::vector<std::string> MissingBundlesOfBossRushStage(int stage) const = 0;
    // The bundles the proving ground's floors still lack.
    virtual std::vector<std::string> MissingBundlesOfHonorRoadStage(int index) const = 0;
    // One after another; a new call replaces the hooks of the last.
    virtual void Download(const std::vector<std::string>& bundleNames, BundleDownloadHooks hooks) = 0;
    // Stops every running download and drops the hooks.
    virtual void StopAll() = 0;
    virtual bool IsPreDownloadActive() const = 0;
    virtual void StartPreDownload(bool isInGame) = 0;
    virtual void WriteDownloadStatus() = 0;
};

}  // namespace game
