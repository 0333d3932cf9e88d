#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundleCreateRequest;

// A file of assets by name, made by the bundle tool: one JSON document
//
//   {"$bundle": "stage_03", "assets": {"Assets/Editor/Waves/W1.prefab": {template}, "Assets/Editor/Map.asset":
//    {"$type": ...}, "Assets/Editor/Notes.txt": "text"}}
//
// An entry is a template, a data asset or a text, read the way a packaged file of that content is. A bundle is
// loaded from a file path (downloaded content lives outside the resource root); a file loads once: a second
// load while it is loaded answers null. Assets are made on first request and shared until the bundle is
// unloaded, which with `unloadAllLoadedObjects` destroys them too (their refs die). A file larger than
// kMaxFileBytes, nested deeper than a template may be, with more than kMaxAssets entries, or of another shape is
// refused with one line.
class AssetBundle : public Object {
public:
    static constexpr std::uint64_t kMaxFileBytes = 256ull << 20;
    static constexpr std::size_t kMaxAssets = 100000;

    static AssetBundle* LoadFromFile(const std::string& path);
    // Reads the file at once and completes on a later frame; the request's bundle() is null when it failed.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    // Every loaded bundle, as Unload does it.
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    const std::string& path() const { return path_; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;

    // The asset of that name as T (a template's component for a component type), or null (a miss is logged).
    template <class T>
    T* LoadAsset(std::string_view assetName) {
        return Resources::Pick<T>(LoadAssetObject(assetName, detail::AssetKindOf<T>()), assetName, true);
    }
    // The same, completing on a later frame (the asset is made now).
    template <class T>
    std::shared_ptr<ResourceRequest> LoadAssetAsync(std::string_view assetName) {
        return CompleteLater(Resources::Pick<T>(LoadAssetObject(assetName, detail::AssetKindOf<T>()), assetName, true));
    }

    void Unload(bool unloadAllLoadedObjects);

    AssetBundle() = default;
    static void Internal_Reset();

private:
    Object* LoadAssetObject(std::string_view assetName, AssetKind kind);
    template <class T>
    std::shared_ptr<ResourceRequest> CompleteLater(T* asset) {
        return CompleteLaterObject(asset ? detail::AsObjectOrNull(asset) : nullptr);
    }
    static std::shared_ptr<ResourceRequest> CompleteLaterObject(Object* asset);
    void OnObjectDestroyed() override;

    std::string path_;
    nlohmann::json assets_;
    std::map<std::string, Ref<Object>, std::less<>> loaded_;  // "<kind>|<name>"
};

// What LoadFromFileAsync answers.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    AssetBundle* assetBundle() const { return bundle_.get(); }
    void Internal_SetBundle(AssetBundle* b) { bundle_ = b; }

private:
    Ref<AssetBundle> bundle_;
};

}  // namespace engine
