#pragma once

#include "controller/links/BundleContainer.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// The loaded bundle of the stage or mode being played and the map bundles of its looping maps, loaded when a map
// index is first asked for and kept until it is dropped (a bundle two indexes share, until the last one goes).
// A bundle file is loaded only when its MD5 matches the version its name carries; a file that does not, or that
// does not load, leaves the container empty (the stage) or answers none (a map).
class StageBundleContainer final : public BundleContainer {
public:
    StageBundleContainer(std::string stageName, const std::string& stagePath, const std::vector<std::string>& unused,
                         std::map<std::string, std::string> mapBundlePaths);
    ~StageBundleContainer() override;

    void Init(const std::string& stagePath, const std::vector<std::string>& enemyPathList);
    bool Inited() const { return inited_; }
    void SetInited(bool v) { inited_ = v; }

    void LoadGameObject(const std::string& path, std::function<void(engine::GameObject*)> result) override;
    engine::GameObject* LoadActivityGameObject(const std::string& path) override;
    void LoadActivityGameObjectAsync(const std::string& path, std::function<void(engine::GameObject*)> result);
    engine::Object* LoadMapBundle(const std::string& mapIndex, const std::string& mapAssetPath) override;
    void UnLoadMapBundle(const std::string& mapIndex) override;
    void UnInit() override;

    const std::string stageName;
    engine::Ref<engine::AssetBundle> stageBundle;
    std::map<std::string, std::string> cachedMapIndex;
    std::map<std::string, engine::Ref<engine::AssetBundle>> cachedMapBundle;
    const std::map<std::string, std::string> mapBundlePathDic;

    // The bundle of a file whose MD5 is the version at the end of its name ("<name>_<MD5>.ab"); null otherwise.
    static engine::AssetBundle* LoadCheckedBundle(const std::string& path);

private:
    bool inited_ = false;
};

}  // namespace game
