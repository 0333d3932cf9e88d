#include "online/AssetBundleLink.h"

#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/StageBundleContainer.h"

#include <filesystem>

namespace game {
namespace {

// A container that did not load counts as none: the stage then plays from the packaged content.
std::shared_ptr<BundleContainer> Loaded(std::shared_ptr<StageBundleContainer> c) {
    return c && c->Inited() ? c : nullptr;
}

[[maybe_unused]] const bool kInstalled = (AssetBundleLink::Install(), true);

}  // namespace

void AssetBundleLink::Install() {
    AssetBundleLinkSlot::Install([] { return std::make_unique<AssetBundleLink>(); });
}

std::shared_ptr<BundleContainer> AssetBundleLink::GetStageContainer(int stageIndex) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    return m ? Loaded(m->GetStageContainer(stageIndex)) : nullptr;
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetActivityContainer(int activityId) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    return m ? Loaded(m->GetActivityContainer(activityId)) : nullptr;
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetEndlessStageContainer(int index) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    return m ? Loaded(m->GetEndlessStageContainer(index)) : nullptr;
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetBossRushStageContainer(int index) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    return m ? Loaded(m->GetBossRushStageContainer(index)) : nullptr;
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetExpeditionStageContainer(int index) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    return m ? Loaded(m->GetExpeditionStageContainer(index)) : nullptr;
}
std::shared_ptr<BundleContainer> AssetBundleLink::GetHonorRoadContainer(int index) {
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    return m ? Loaded(m->GetHonorRoadContainer(index)) : nullptr;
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
