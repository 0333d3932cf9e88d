/*
 * Loads bundle files and makes their assets on demand. LoadFromFile checks the document through
 * ReadBundleFile, keeps its asset table in the bundle and enters the bundle in a registry keyed by
 * canonical path. LoadAssetObject then builds an asset from its table entry at the first request
 * and shares it through the bundle's own cache. Registry and cache hold refs that can die before
 * their entries go, so lookups test the ref as well as the key. Unload empties the cache and
 * destroys the bundle, and OnObjectDestroyed takes it out of the registry.
 */
#include "platform/engine/AssetBundle.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/RegularFile.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeRegistry.h"

#include <filesystem>

namespace engine {
namespace {

struct State {
    std::map<std::string, Ref<AssetBundle>> loaded;  // canonical file path -> bundle
};

State& S() {
    static State s;
    return s;
}

// Lets different spellings of one file share a key: "a/../b" and "b" resolve alike. If resolving
// fails, the path is used as given.
std::string Canonical(const std::string& path) {
    std::error_code ec;
    const auto c = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : c.string();
}

// The file's document, or nothing with one line saying why.
std::optional<nlohmann::json> ReadBundleFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Warningf("AssetBundle: cannot read {}", path);
        return std::nullopt;
    }
    // Checked before reading, so an oversized file never gets into memory. A file of exactly
    // kMaxFileBytes passes.
    if (size > AssetBundle::kMaxFileBytes) {
        Log::Warningf("AssetBundle: {} is {} bytes, more than the {} a bundle may be; not loaded", path, size,
                      AssetBundle::kMaxFileBytes);
        return std::nullopt;
    }
    std::string why;
    const auto text = RegularFile::Read(path, &why);
    if (!text) {
        Log::Warningf("AssetBundle: cannot read {}: {}", path, why);
        return std::nullopt;
    }
    std::string error;
    // Two levels for the bundle's own object and its asset table, then a template's depth.
    auto doc = JsonText::Parse(*text, &error, Template::kMaxDepth + 2);
    if (!doc) {
        Log::Warningf("AssetBundle: {} is damaged ({}); not loaded", path, error);
        return std::nullopt;
    }
    const auto assets = doc->find("assets");
    // On a document that is not an object, find answers end(), so the lookup above is harmless;
    // the end() test must still precede the use of assets.
    if (!doc->is_object() || assets == doc->end() || !assets->is_object()) {
        Log::Warningf("AssetBundle: {} has no asset table; not loaded", path);
        return std::nullopt;
    }
    if (assets->size() > AssetBundle::kMaxAssets) {
        Log::Warningf("AssetBundle: {} holds {} assets, more than {}; not loaded", path, assets->size(),
                      AssetBundle::kMaxAssets);
        return std::nullopt;
    }
    return doc;
}

// The comma expression registers the hook while the static is initialised, then yields true.
const bool kResetHooked = (Runtime::AddResetHook(&AssetBundle::Internal_Reset), true);

}  // namespace

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
    (void)kResetHooked;
    State& s = S();
    const std::string key = Canonical(path);
    // An entry whose bundle has died does not count as loaded; the new bundle overwrites it below.
    if (auto it = s.loaded.find(key); it != s.loaded.end() && it->second) {
        Log::Warningf("AssetBundle: {} is already loaded", path);
        return nullptr;
    }
    auto doc = ReadBundleFile(path);
    if (!doc) return nullptr;
    auto* bundle = Object::New<AssetBundle>();
    // OnObjectDestroyed looks the bundle up by path_, so this must be the same canonical key the
    // registry uses.
    bundle->path_ = key;
    // Moves the table out instead of copying it. The rest of the document stays usable, so
    // "$bundle" can still be read next.
    bundle->assets_ = std::move((*doc)["assets"]);
    if (auto name = doc->find("$bundle"); name != doc->end() && name->is_string())
        bundle->SetName(name->get<std::string>());
    else
        bundle->SetName(std::filesystem::path(path).stem().string());
    s.loaded[key] = bundle;
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    request->Internal_SetBundle(LoadFromFile(path));
    // Posting the completion gives the caller time to attach handlers. The captured pointer keeps
    // the request alive until then, even if the caller drops it.
    MainThread::Post([request] { request->Complete(); });
    return request;
}

// Skips dead refs; the order is that of the canonical paths.
std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (const auto& [path, bundle] : S().loaded)
        if (bundle) out.push_back(bundle.get());
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Walks a copied list, because each Unload can erase an entry from the registry through
    // OnObjectDestroyed.
    for (AssetBundle* b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return assets_.contains(assetName);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : assets_.items()) names.push_back(name);
    return names;
}

Object* AssetBundle::LoadAssetObject(std::string_view assetName, AssetKind kind) {
    // The kind is part of the key, so one entry requested as Text and as Any gives two separate
    // cached objects.
    const std::string key = std::to_string(static_cast<int>(kind)) + "|" + std::string(assetName);
    if (auto it = loaded_.find(key); it != loaded_.end()) {
        if (Object* o = it->second.get()) return o;
        // The asset was destroyed while the bundle stayed loaded; drop the dead ref and build it
        // anew.
        loaded_.erase(it);
    }
    const auto entry = assets_.find(assetName);
    if (entry == assets_.end()) {
        Log::Warningf("AssetBundle {}: no asset \"{}\"", name(), assetName);
        return nullptr;
    }
    const std::string file = path_ + ":" + std::string(assetName);
    // The asset's name is the entry's last part without its ending, as a file's would be.
    std::string stem(assetName.substr(assetName.rfind('/') == std::string_view::npos ? 0 : assetName.rfind('/') + 1));
    // Cuts at the first dot: "Assets/Editor/Map.asset" gives "Map" and "W1.boss.prefab" gives
    // "W1". A leading dot is kept, so a name like ".notes" does not become empty.
    if (const auto dot = stem.find('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
    Object* made = nullptr;
    GameCall::RunNamed([&] { return "load of \"" + std::string(assetName) + "\" from bundle " + name(); },
                       [&] {
                           // A string entry can only become a text; a request for another kind
                           // leaves made null.
                           if (entry->is_string()) {
                               std::string text = entry->get<std::string>();
                               made = kind == AssetKind::Text || kind == AssetKind::Any
                                          ? Resources::MakeFromDocument(*entry, AssetKind::Text, file, stem, &text)
                                          : nullptr;
                           } else {
                               made = Resources::MakeFromDocument(*entry, kind, file, stem);
                           }
                       });
    // A failure is not cached, so the next request tries again.
    if (!made) return nullptr;
    loaded_[key] = made;
    return made;
}

std::shared_ptr<ResourceRequest> AssetBundle::CompleteLaterObject(Object* asset) {
    auto request = std::make_shared<ResourceRequest>();
    request->Internal_SetAsset(asset);
    // The asset is already set at this point; only the completion waits, with the request kept
    // alive by the capture.
    MainThread::Post([request] { request->Complete(); });
    return request;
}

// Without the flag, assets already made live on, but this bundle no longer hands them out; loading
// the file again makes new ones. The bundle destroys itself last, so the caller's pointer must not
// be used afterwards.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [key, asset] : loaded_)
            if (asset) Object::DestroyImmediate(asset.get());
    }
    loaded_.clear();
    Object::DestroyImmediate(this);
}

void AssetBundle::OnObjectDestroyed() {
    auto& loaded = S().loaded;
    // The identity test matters when the path already belongs to a newer bundle: the old one must
    // not remove that entry.
    if (auto it = loaded.find(path_); it != loaded.end() && it->second.get() == this) loaded.erase(it);
}

void AssetBundle::Internal_Reset() {
    // Drops only the registry's refs and destroys no bundle here; one destroyed later simply finds
    // no entry to erase.
    S().loaded.clear();
}

}  // namespace engine
