/*
 * Removes one path from the cache and asks the engine to unload its asset; an unknown path is
 * ignored.
 */
#include "framework/ResourceCache.h"

#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(game::ResourceCache)

namespace game {

void ResourceCache::Unload(const std::string& path) {
    auto it = _cache.find(path);
    if (it == _cache.end()) return;
    // Copied out first because the erase invalidates the iterator.
    engine::Ref<engine::Object> asset = it->second;
    _cache.erase(it);
    if (asset) engine::Resources::UnloadAsset(asset.get());
}

}  // namespace game
