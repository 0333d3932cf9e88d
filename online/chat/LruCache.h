#pragma once

#include "online/chat/OrderedDictionary.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace game {

// A size-bounded least-recently-used cache of shared values; null stands for "none". The counters are exact:
// every Get is a hit or a miss, every accepted Put is counted, every eviction is counted and reported.
template <class K, class V>
class LruCache {
public:
    using Value = std::shared_ptr<V>;

    explicit LruCache(int maxSize) : _map(true) { MaxSize = maxSize; }
    virtual ~LruCache() = default;
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    std::int32_t Size = 0;
    std::int32_t MaxSize = 0;
    std::int32_t PutCount = 0;
    std::int32_t CreateCount = 0;
    std::int32_t EvictionCount = 0;
    std::int32_t HitCount = 0;
    std::int32_t MissCount = 0;

    Value Get(const K& key) {
        Value value;
        if (_map.TryGetValue(key, value)) {
            ++HitCount;
            return value;
        }
        ++MissCount;
        Value created = Create(key);
        if (!created) return nullptr;
        ++CreateCount;
        Size += SafeSizeOf(key, created);
        _map.Set(key, created);
        TrimToSize(MaxSize);
        return created;
    }

    // Answers the previous value. A null value is refused: nothing is stored, removed or charged.
    Value Put(const K& key, Value value) {
        if (!value) return nullptr;
        ++PutCount;
        Size += SafeSizeOf(key, value);
        Value previous;
        if (_map.TryGetValue(key, previous)) Size -= SafeSizeOf(key, previous);
        _map.Set(key, std::move(value));
        TrimToSize(MaxSize);
        return previous;
    }

    Value Remove(const K& key) {
        Value previous;
        if (!_map.TryGetValue(key, previous)) return nullptr;
        _map.Remove(key);
        Size -= SafeSizeOf(key, previous);
        return previous;
    }

    void EvictAll() { TrimToSize(-1); }

    void TrimToSize(int maxSize) {
        auto it = _map.GetEnumerator();
        while (Size > maxSize && _map.Count() > 0 && it.MoveNext()) {
            // The enumerator keeps the removed node, so the pair stays valid.
            const auto& entry = it.Current();
            _map.Remove(entry.first);
            Size -= SafeSizeOf(entry.first, entry.second);
            ++EvictionCount;
            EntryEvicted(entry.first, entry.second);
        }
    }

    int SafeSizeOf(const K& key, const Value& value) {
        const int size = SizeOf(key, value);
        if (size < 0) throw std::logic_error("negative size");
        return size;
    }

    // The map itself: no counter, size or bound is touched.
    Value operator[](const K& key) { return _map.Get(key); }
    void Set(const K& key, Value value) { _map.Set(key, std::move(value)); }

    std::unordered_map<K, Value> Snapshot() const {
        std::unordered_map<K, Value> out;
        for (auto it = _map.GetEnumerator(); it.MoveNext();) out.emplace(it.Current());
        return out;
    }
    // The entries eldest first (the next to be evicted first).
    typename OrderedDictionary<K, Value>::LKVPEnumerator GetEnumerator() const { return _map.GetEnumerator(); }
    int Count() const { return _map.Count(); }

    std::string ToString() const {
        const std::int64_t total = std::int64_t{HitCount} + MissCount;
        const std::int64_t rate = total != 0 ? std::int64_t{HitCount} * 100 / total : 0;
        return "LruCache[maxSize=" + std::to_string(MaxSize) + ",hits=" + std::to_string(HitCount) +
               ",misses=" + std::to_string(MissCount) + ",hitRate=" + std::to_string(rate) + "]";
    }

protected:
    virtual Value Create(const K& key) { return (void)key, nullptr; }
    virtual int SizeOf(const K& key, const Value& value) { return (void)key, (void)value, 1; }
    virtual void EntryEvicted(const K& key, const Value& value) { (void)key, (void)value; }

private:
    OrderedDictionary<K, Value> _map;
};

}  // namespace game
