#pragma once

#include "controller/links/LinkSlot.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace game {

// A downloaded stage bundle: the templates its stage places ("Assets/Editor/" + path + ".prefab") and the
// loop-map data of its map bundles ("Assets/Editor/" + path + ".asset"). Asset delivery implements it; the
// packaged stages have none.
class BundleContainer {
public:
    virtual ~BundleContainer() = default;

    // The template at `path` (whole, as the bundle names it), on a later frame; null at once while the bundle is
    // not ready, and null when it holds no template there.
    virtual void LoadGameObject(const std::string& path, std::function<void(engine::GameObject*)> result) = 0;
    // The template at `path`, or null while the bundle is not ready or holds none.
    virtual engine::GameObject* LoadActivityGameObject(const std::string& path) = 0;
    // The loop-map data of a map index from its map bundle (loaded on first use, shared by the indexes naming
    // it); a map index without a listed bundle gives the packaged resource at `mapAssetPath`.
    virtual engine::Object* LoadMapBundle(const std::string& mapIndex, const std::string& mapAssetPath) = 0;
    // Drops a map index; its bundle is unloaded with the last index that names it.
    virtual void UnLoadMapBundle(const std::string& mapIndex) = 0;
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

    // The downloaded game-data bundle of the first ("gamedata") or second ("gamedatavorn") container at its
    // listed version, checked off the main thread: `done` gets the file's path on a later frame when its MD5
    // matches, else an empty path.
    virtual void VerifiedGameDataBundle(bool vorn, std::function<void(const std::string& path)> done) = 0;
};

using AssetBundleLinkSlot = LinkSlot<IAssetBundleLink>;

}  // namespace game
