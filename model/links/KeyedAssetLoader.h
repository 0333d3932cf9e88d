#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

// Assets by address, loaded over frames. Until the online services install the keyed asset system, an
// address is a packaged-resource path loaded with Resources::LoadAsync. The callback runs only with an asset
// of the asked type: an empty address, a miss or an asset of another type calls nothing.
class KeyedAssetLoader {
public:
    // Starts the load of `key` for an asset of `type`; the request completes with the asset or without one.
    using Backend =
        std::function<std::shared_ptr<engine::ResourceRequest>(const std::string& key, const std::type_info& type)>;

    template <class T>
    static void GetAssetAsync(const std::string& key, std::function<void(T*)> callback) {
        if (!callback) return;
        const auto request = LoadAssetAsync<T>(key);
        if (!request) return;
        request->OnCompleted([callback = std::move(callback)](engine::AsyncOperation* op) {
            if (T* asset = static_cast<engine::ResourceRequest*>(op)->GetAsset<T>()) callback(asset);
        });
    }

    // The load itself, for routines that wait for it: null for an empty address; the request completes with
    // the asset, or without one on a miss.
    template <class T>
    static std::shared_ptr<engine::ResourceRequest> LoadAssetAsync(const std::string& key) {
        if (key.empty()) return nullptr;
        return backend ? backend(key, typeid(T)) : engine::Resources::LoadAsync<T>(key);
    }

    // Installed by the online services; empty means packaged resources.
    static inline Backend backend;
};

}  // namespace game
