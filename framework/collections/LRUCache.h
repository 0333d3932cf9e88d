/*
 * A fixed-capacity cache built from a hash map that owns the nodes and a doubly linked list of
 * plain pointers through the same nodes. The head is the most recently used entry and the tail is
 * the next to be evicted. Map, list and count must change together under the cache lock. A node's
 * lock is taken only while the cache lock is held, so the order is always cache first, then node.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace game {

// A least-recently-used cache safe for several threads: the map and the recency list are changed under the
// cache's lock, a value is read and written under its node's own lock, so updating a value never blocks the
// whole cache. Inserting into a full cache evicts exactly the least recent entry.
template <class TKey, class TValue>
class LRUCache {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    LRUCache(int capacity, bool refreshEntries) : _capacity(capacity), _refreshEntries(refreshEntries) {
        // At least one slot guarantees that a full cache has a tail to evict.
        if (capacity < 1) throw std::invalid_argument("LRUCache: capacity must be at least 1");
        _entries.reserve(static_cast<std::size_t>(capacity));
    }
    virtual ~LRUCache() = default;
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;

    int Count() const {
        std::lock_guard lock(_lock);
        return static_cast<int>(_entries.size());
    }
    int Capacity() const { return _capacity; }
    bool IsFull() const {
        std::lock_guard lock(_lock);
        return _count == _capacity;
    }

    bool TryGetValue(const TKey& key, TValue& value) {
        std::lock_guard lock(_lock);
        auto it = _entries.find(key);
        if (it == _entries.end()) {
            // A miss overwrites the output with a default, so only the return value tells a miss
            // from a stored default.
            value = TValue{};
            return false;
        }
        CacheNode* node = it->second.get();
        // With refreshing off, reads leave the order alone and eviction follows the latest TryAdd
        // of each key.
        if (_refreshEntries) MoveToHead(node);
        std::lock_guard nodeLock(node->lock);
        value = node->Value;
        return true;
    }

    bool Add(const TKey& key, const TValue& value) { return TryAdd(key, value); }

    bool TryAdd(const TKey& key, const TValue& value) {
        std::lock_guard lock(_lock);
        auto it = _entries.find(key);
        CacheNode* node = nullptr;
        if (it != _entries.end()) {
            node = it->second.get();
            std::lock_guard nodeLock(node->lock);
            // LastAccessed is left unchanged, so an update does not make the entry younger.
            node->Value = value;
        } else if (_count == _capacity) {
            // Reuse the least recent node under its new key.
            CacheNode* reused = _tail;
            // Must run before the key changes, since it looks up the old one. The extracted handle
            // keeps owning the node, so the pointer stays valid and the map entry is reused. With
            // capacity 2 holding A then B, adding C turns A's node into C; the count stays 2.
            auto handle = _entries.extract(reused->Key);
            reused->Key = key;
            {
                std::lock_guard nodeLock(reused->lock);
                reused->Value = value;
            }
            reused->LastAccessed = Now();
            handle.key() = key;
            _entries.insert(std::move(handle));
            node = reused;
        } else {
            auto fresh = std::make_unique<CacheNode>();
            fresh->Key = key;
            fresh->Value = value;
            fresh->LastAccessed = Now();
            node = fresh.get();
            _entries.emplace(key, std::move(fresh));
            ++_count;
        }
        MoveToHead(node);
        return true;
    }

    bool Clear() {
        std::lock_guard lock(_lock);
        _entries.clear();
        // The list does not own its nodes, so its ends must be cleared along with the map.
        _head = _tail = nullptr;
        _count = 0;
        return true;
    }

protected:
    struct CacheNode {
        CacheNode* Next = nullptr;
        CacheNode* Prev = nullptr;
        TKey Key{};
        TValue Value{};
        TimePoint LastAccessed{};
        std::mutex lock;
    };

    // Called with the cache lock held, so an override must not call the locking methods: the mutex
    // is not recursive. This default returns the clock's epoch.
    virtual TimePoint Now() const { return {}; }

    // Walks from the least recent entry and removes entries while `expired` says so.
    template <class Pred>
    void RemoveFromTailWhile(Pred expired) {
        std::lock_guard lock(_lock);
        // Stops at the first entry the predicate rejects; entries nearer the head are not
        // examined.
        while (_tail && expired(*_tail)) {
            CacheNode* node = _tail;
            // The neighbours must be relinked while the node still exists.
            Unlink(node);
            --_count;
            _entries.erase(node->Key);  // frees the node
        }
    }

    int NodeCount() const {
        std::lock_guard lock(_lock);
        return _count;
    }

private:
    // A new node has no links and is neither end, so this changes nothing for it; MoveToHead
    // relies on that.
    void Unlink(CacheNode* node) {
        if (node->Prev) node->Prev->Next = node->Next;
        if (node->Next) node->Next->Prev = node->Prev;
        if (_head == node) _head = node->Next;
        if (_tail == node) _tail = node->Prev;
        node->Next = node->Prev = nullptr;
    }

    void MoveToHead(CacheNode* node) {
        if (_head != node) {
            Unlink(node);
            node->Next = _head;
            if (_head) _head->Prev = node;
            _head = node;
        }
        // The first entry in an empty list becomes both head and tail.
        if (!_tail) _tail = _head;
    }

    std::unordered_map<TKey, std::unique_ptr<CacheNode>> _entries;
    const int _capacity;
    CacheNode* _head = nullptr;
    CacheNode* _tail = nullptr;
    int _count = 0;
    bool _refreshEntries;
    mutable std::mutex _lock;
};

}  // namespace game
