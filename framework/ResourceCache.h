#pragma once

#include "framework/SceneScriptService.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

#include <string>
#include <unordered_map>

namespace game {

// Packaged resources cached by path, as a scene service (not kept across scene loads).
class ResourceCache : public SceneScriptService<ResourceCache> {
public:
    ResourceCache() { _cache.reserve(512); }

    // The cached or newly loaded asset as a T; null when missing or of another kind.
    template <class T>
    T* Load(const std::string& path) {
        auto it = _cache.find(path);
        if (it == _cache.end() || !it->second) {
            engine::Ref<T> loaded = engine::Resources::Load<T>(path);
            if (!loaded) return nullptr;
            it = _cache.insert_or_assign(path, engine::Ref<engine::Object>(loaded.get())).first;
        }
        return dynamic_cast<T*>(it->second.get());
    }

    void Unload(const std::string& path);

protected:
    void OnCreateService() override {}
    void OnDestroyService() override { _cache.clear(); }

private:
    std::unordered_map<std::string, engine::Ref<engine::Object>> _cache;
};

}  // namespace game
