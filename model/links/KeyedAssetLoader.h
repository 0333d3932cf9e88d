#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

// Assets by address, loaded over frames: through the keyed asset system the online services install, else as a
// packaged-resource path loaded with Resources::LoadAsync. The callback runs only with an asset
// of the asked type: an empty address, a miss or an asset of another type calls nothing.
class KeyedAssetLoader {
public:
    // One load: the key, the asked type, the kind of asset it is and how to pick the type from a loaded object.
    struct Request {
        const std::string& key;
        const std::type_info& type;
        engine::AssetKind kind;
        engine::Object* (*pick)(engine::Object*);
    };
    // Starts the load; the request completes with the asset or without one.
    using Backend = std::function<std::shared_ptr<engine::ResourceRequest>(const Request& request)>;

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
        if (!backend) return engine::Resources::LoadAsync<T>(key);
        return backend(
            Request{key, typeid(T), engine::detail::AssetKindOf<T>(), [](engine::Object* o) -> engine::Object* {
                        return engine::detail::AsObjectOrNull(engine::Resources::Pick<T>(o, "", false));
                    }});
    }

    // Installed by the online services; empty means packaged resources.
    static inline Backend backend;
};

}  // namespace game
