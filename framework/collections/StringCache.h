#pragma once

#include "platform/engine/StringFormat.h"

#include <string>
#include <unordered_map>

namespace game {

// Formatted texts by key, made once and kept (nothing is evicted). Numbers format invariantly.
template <class TKey>
class StringCache {
public:
    explicit StringCache(std::string format = {}, std::size_t capacity = 0)
        : _format(format.empty() ? "{0}" : std::move(format)) {
        _cache.reserve(capacity);
    }

    const std::string& Get(const TKey& key) {
        auto it = _cache.find(key);
        if (it == _cache.end()) it = _cache.emplace(key, engine::StringFormat::Format(_format, key)).first;
        return it->second;
    }

private:
    std::unordered_map<TKey, std::string> _cache;
    const std::string _format;
};

}  // namespace game
