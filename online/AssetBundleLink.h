#pragma once

#include "controller/links/BundleContainer.h"

namespace game {

// The controller's containers and game-data bundles, from the asset bundle manager.
class AssetBundleLink final : public IAssetBundleLink {
public:
    std::shared_ptr<BundleContainer> GetStageContainer(int stageIndex) override;
    std::shared_ptr<BundleContainer> GetActivityContainer(int activityId) override;
    std::shared_ptr<BundleContainer> GetEndlessStageContainer(int index) override;
    std::shared_ptr<BundleContainer> GetBossRushStageContainer(int index) override;
    std::shared_ptr<BundleContainer> GetExpeditionStageContainer(int index) override;
    std::shared_ptr<BundleContainer> GetHonorRoadContainer(int index) override;
    void VerifiedGameDataBundle(bool vorn, std::function<void(const std::string& path)> done) override;

    // Installs it for the controllers made from now on (done when the program starts).
    static void Install();
};

}  // namespace game
