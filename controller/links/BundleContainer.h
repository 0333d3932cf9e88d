#pragma once

#include "controller/links/LinkSlot.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// A downloaded stage bundle: the templates its stage places ("Assets/Editor/" + path + ".prefab"). Asset
// delivery implements it; the packaged stages have none.
class BundleContainer {
public:
    virtual ~BundleContainer() = default;

    // The template at `path`, or null while the bundle is not ready or holds none.
    virtual engine::GameObject* LoadActivityGameObject(const std::string& path) = 0;
    // Unloads the stage bundle and its map bundles.
    virtual void UnInit() = 0;
};

// Which bundle container serves a stage: one question per kind of stage, each answering none when that
// bundle is not present.
class IAssetBundleLink {
public:
    virtual ~IAssetBundleLink() = default;

    virtual std::shared_ptr<BundleContainer> GetStageContainer(int stageIndex) = 0;
    virtual std::shared_ptr<BundleContainer> GetActivityContainer(int activityId) = 0;
    virtual std::shared_ptr<BundleContainer> GetEndlessStageContainer(int index) = 0;
    virtual std::shared_ptr<BundleContainer> GetBossRushStageContainer(int index) = 0;
    virtual std::shared_ptr<BundleContainer> GetExpeditionStageContainer(int index) = 0;
    virtual std::shared_ptr<BundleContainer> GetHonorRoadContainer(int index) = 0;
};

// No asset delivery: every stage plays from the packaged content.
class NullAssetBundleLink final : public IAssetBundleLink {
public:
    std::shared_ptr<BundleContainer> GetStageContainer(int) override { return nullptr; }
    std::shared_ptr<BundleContainer> GetActivityContainer(int) override { return nullptr; }
    std::shared_ptr<BundleContainer> GetEndlessStageContainer(int) override { return nullptr; }
    std::shared_ptr<BundleContainer> GetBossRushStageContainer(int) override { return nullptr; }
    std::shared_ptr<BundleContainer> GetExpeditionStageContainer(int) override { return nullptr; }
    std::shared_ptr<BundleContainer> GetHonorRoadContainer(int) override { return nullptr; }
};

using AssetBundleLinkSlot = LinkSlot<IAssetBundleLink, NullAssetBundleLink>;

}  // namespace game
