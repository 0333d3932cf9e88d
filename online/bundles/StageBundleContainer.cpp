/*
 * Loads the assets of one stage from its bundle and the assets of its maps from bundles of their
 * own. The constructor runs Init, which loads the stage bundle through the MD5 check; the game
 * object loaders then answer from that bundle, or null without it. Map requests go from index to
 * bundle name to file path, and two maps tie them together: index to name, and name to loaded
 * bundle. Loading and unloading must keep both in step, because the number of indexes under a name
 * decides when its bundle goes. UnInit empties everything.
 */
#include "online/bundles/StageBundleContainer.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/bundles/AssetBundleData.h"
#include "online/bundles/AssetBundleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

// Turns a short path into the asset name used inside the bundle: "ui/Shop" becomes
// "Assets/Editor/ui/Shop.prefab". LoadGameObject takes its path as it is, so only the activity
// loaders pass through here.
std::string TemplateName(const std::string& path) {
    return "Assets/Editor/" + path + ".prefab";
}

void MemoryReport(const char* label) {
    if (GameManager* gm = LiveGameManager()) gm->ShowSystemMemFree(label);
}

}  // namespace

StageBundleContainer::StageBundleContainer(std::string stage, const std::string& stagePath,
                                           const std::vector<std::string>& unused,
                                           std::map<std::string, std::string> mapBundlePaths)
    : stageName(std::move(stage)), mapBundlePathDic(std::move(mapBundlePaths)) {
    Init(stagePath, unused);
}

StageBundleContainer::~StageBundleContainer() = default;

engine::AssetBundle* StageBundleContainer::LoadCheckedBundle(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    // The last underscore is the divider, so the name before it may hold underscores too:
    // "map_01_abc.ab" gives the version "abc".
    const std::size_t us = stem.rfind('_');
    const std::string version = us == std::string::npos ? std::string() : stem.substr(us + 1);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Warning("StageBundleContainer: no bundle file " + std::filesystem::path(path).filename().string());
        return nullptr;
    }
    // A file changed after its download is not loaded.
    if (!AssetBundleData::IsBundleVersion(version) || AssetBundleData::CreateFileMD5(path) != version) {
        engine::Log::Warning("StageBundleContainer: " + std::filesystem::path(path).filename().string() +
                             " does not match its MD5; not loaded");
        return nullptr;
    }
    return engine::AssetBundle::LoadFromFile(path);
}

void StageBundleContainer::Init(const std::string& stagePath, const std::vector<std::string>&) {
    inited_ = false;
    MemoryReport("BundleContainer.Init before");
    stageBundle = LoadCheckedBundle(stagePath);
    engine::Log::Info("StageBundleContainer: " + stageName + (stageBundle ? " loaded" : " not loaded"));
    MemoryReport("BundleContainer.Init after");
    // The game object loaders need both this flag and the bundle. LoadMapBundle looks at neither,
    // so maps can still load when the stage bundle did not.
    inited_ = static_cast<bool>(stageBundle);
}

// Without a stage bundle the callback runs at once, inside this call, with null; otherwise it runs
// when the request completes. Callers must cope with both orders.
void StageBundleContainer::LoadGameObject(const std::string& path, std::function<void(engine::GameObject*)> result) {
    if (!result) return;
    if (!inited_ || !stageBundle) {
        result(nullptr);
        return;
    }
    const auto request = stageBundle->LoadAssetAsync<engine::GameObject>(path);
    // The handler holds only the callback and not the container, so it does not reach back into a
    // container that has gone in the meantime.
    request->OnCompleted([result = std::move(result)](engine::AsyncOperation* op) {
        result(static_cast<engine::ResourceRequest*>(op)->GetAsset<engine::GameObject>());
    });
}

engine::GameObject* StageBundleContainer::LoadActivityGameObject(const std::string& path) {
    if (!inited_ || !stageBundle) return nullptr;
    return stageBundle->LoadAsset<engine::GameObject>(TemplateName(path));
}

void StageBundleContainer::LoadActivityGameObjectAsync(const std::string& path,
                                                       std::function<void(engine::GameObject*)> result) {
    LoadGameObject(TemplateName(path), std::move(result));
}

engine::Object* StageBundleContainer::LoadMapBundle(const std::string& mapIndex, const std::string& mapAssetPath) {
    const std::string assetName = "Assets/Editor/" + mapAssetPath + ".asset";
    // An index seen before goes straight to its bundle, without asking the bundle list again.
    if (const auto it = cachedMapIndex.find(mapIndex); it != cachedMapIndex.end()) {
        const auto bundle = cachedMapBundle.find(it->second);
        return bundle != cachedMapBundle.end() && bundle->second ? bundle->second->LoadAsset<engine::Object>(assetName)
                                                                 : nullptr;
    }
    std::string name;
    if (AssetBundleManager* manager = AssetBundleManager::GetInstance()) {
        const auto names = manager->bundleData->GetStageMapIndexBundleNameList(stageName, mapIndex);
        if (!names.empty()) name = names.front();
    }
    // The path map is searched with the lower-case name, so a key with a capital letter in it
    // would not be found.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto path = mapBundlePathDic.find(name);
    // A map without a listed bundle, or whose bundle has no path, comes from the packaged
    // resources, under its plain path without the "Assets/Editor/" prefix and the ending.
    if (name.empty() || path == mapBundlePathDic.end())
        return engine::Resources::Load<engine::Object>(mapAssetPath).get();
    // Another index has already loaded this bundle. Recording the index here makes it a second
    // user, which UnLoadMapBundle counts.
    if (const auto cached = cachedMapBundle.find(name); cached != cachedMapBundle.end() && cached->second) {
        cachedMapIndex[mapIndex] = name;
        return cached->second->LoadAsset<engine::Object>(assetName);
    }
    // A damaged map bundle answers none: the map stays away rather than half-built.
    engine::AssetBundle* bundle = LoadCheckedBundle(path->second);
    if (!bundle) return nullptr;
    engine::Object* asset = bundle->LoadAsset<engine::Object>(assetName);
    // Recorded even when the bundle lacks the asset, so that the loaded bundle can still be found
    // and unloaded later.
    cachedMapBundle[name] = bundle;
    cachedMapIndex[mapIndex] = name;
    return asset;
}

void StageBundleContainer::UnLoadMapBundle(const std::string& mapIndex) {
    const auto it = cachedMapIndex.find(mapIndex);
    if (it == cachedMapIndex.end()) return;
    const std::string name = it->second;
    // The count includes the index being dropped, so 1 means that no other index needs the bundle.
    // If indexes "3" and "4" share one, dropping "3" counts 2 and removes only the index; dropping
    // "4" then counts 1 and unloads the bundle.
    const auto users = std::count_if(cachedMapIndex.begin(), cachedMapIndex.end(),
                                     [&](const auto& entry) { return entry.second == name; });
    if (users == 1) {
        if (const auto bundle = cachedMapBundle.find(name); bundle != cachedMapBundle.end()) {
            if (bundle->second) bundle->second->Unload(true);
            cachedMapBundle.erase(bundle);
        }
    }
    cachedMapIndex.erase(mapIndex);
}

// Clears the pointer and both maps along with the unloading, so a second call finds nothing to
// unload and a later Init starts empty.
void StageBundleContainer::UnInit() {
    MemoryReport("BundleContainer.UnInit before");
    if (stageBundle) stageBundle->Unload(true);
    stageBundle = nullptr;
    cachedMapIndex.clear();
    for (auto& [name, bundle] : cachedMapBundle)
        if (bundle) bundle->Unload(true);
    cachedMapBundle.clear();
    inited_ = false;
    MemoryReport("BundleContainer.UnInit after");
}

}  // namespace game
