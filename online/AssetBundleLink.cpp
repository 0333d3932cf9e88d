#include "online/AssetBundleLink.h"

#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/StageBundleContainer.h"

#include <filesystem>

namespace game {
namespace {

// The manager's container of that kind; one that did not load counts as none, so the stage plays from the
// packaged content.
std::shared_ptr<BundleContainer> Container(std::shared_ptr<StageBundleContainer> (AssetBundleManager::*get)(int) const,
                                           int index) {
    const AssetBundleManager* m = AssetBundleManager::GetInstance();
    const auto c = m ? (m->*get)(index) : nullptr;
    return c && c->Inited() ? c : nullptr;
}

[[maybe_unused]] const bool kInstalled = (AssetBundleLink::Install(), true);

}  // namespace

void AssetBundleLink::Install() {
    AssetBundleLinkSlot::Install([] { return std::make_unique<AssetBundleLink>(); });
}

std::shared_ptr<BundleContainer> AssetBundleLink::GetStageContainer(int stageIndex) {
    return Container(&AssetBundleManager::GetStageContainer, stageIndex);
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetActivityContainer(int activityId) {
    return Container(&AssetBundleManager::GetActivityContainer, activityId);
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetEndlessStageContainer(int index) {
    return Container(&AssetBundleManager::GetEndlessStageContainer, index);
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetBossRushStageContainer(int index) {
    return Container(&AssetBundleManager::GetBossRushStageContainer, index);
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetExpeditionStageContainer(int index) {
    return Container(&AssetBundleManager::GetExpeditionStageContainer, index);
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetHonorRoadContainer(int index) {
    return Container(&AssetBundleManager::GetHonorRoadContainer, index);
}

void AssetBundleLink::VerifiedGameDataBundle(bool vorn, std::function<void(const std::string& path)> done) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    const std::string name = vorn ? AssetBundleData::GameDataVornName : AssetBundleData::GameDataName;
    const std::string version = m ? m->GetBundleVersion(name) : std::string();
    const std::string path = m ? (vorn ? m->GetGameDataVornPath() : m->GetGameDataPath()) : std::string();
    std::error_code ec;
    if (!m || version.empty() || !std::filesystem::is_regular_file(path, ec)) {
        if (done) done({});
        return;
    }
    // The check reads the whole file: off the main thread. A file that does not match is deleted by it.
    m->VerifyBundleAsync(path, version, [path, done = std::move(done)](bool match) {
        if (done) done(match ? path : std::string());
    });
}

}  // namespace game
