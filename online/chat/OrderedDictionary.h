#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Whether a value stands for "no value" (a null pointer or an empty optional); other types never do.
template <class T>
struct ChatNullable {
    static bool IsNull(const T&) { return false; }
};
template <class T>
struct ChatNullable<std::shared_ptr<T>> {
    static bool IsNull(const std::shared_ptr<T>& v) { return v == nullptr; }
};
template <class T>
struct ChatNullable<T*> {
    static bool IsNull(T* v) { return v == nullptr; }
};
template <class T>
struct ChatNullable<std::optional<T>> {
    static bool IsNull(const std::optional<T>& v) { return !v.has_value(); }
};

// A hash map whose entries are also chained eldest to newest, in insertion order or (with accessOrder) in access
// order, where a successful TryGetValue moves the entry to the newest end.
template <class TKey, class TValue>
class OrderedDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    struct LinkedKeyValuePair {
        Pair Kvp;
        LinkedKeyValuePair* Before = nullptr;
        // Shared so that a node removed under an enumerator still leads to its old successor.
        std::shared_ptr<LinkedKeyValuePair> After;
    };
    using NodePtr = std::shared_ptr<LinkedKeyValuePair>;

    class LKVPEnumerator {
    public:
        explicit LKVPEnumerator(NodePtr start) : _start(std::move(start)) {}
        bool MoveNext() {
            _current = _current ? _current->After : _start;
            return _current != nullptr;
        }
        const Pair& Current() const { return _current->Kvp; }
        void Reset() { _current = nullptr; }

    private:
        NodePtr _start;
        NodePtr _current;
    };

    explicit OrderedDictionary(bool accessOrder = false) : AccessOrder(accessOrder) {}
    OrderedDictionary(const OrderedDictionary&) = delete;
    OrderedDictionary& operator=(const OrderedDictionary&) = delete;
    ~OrderedDictionary() { Clear(); }

    bool AccessOrder;

    int Count() const { return static_cast<int>(_dict.size()); }
    bool IsReadOnly() const { return false; }

    // Indexer read: the value (an access); an absent key throws std::out_of_range, a null key
    // std::invalid_argument.
    TValue Get(const TKey& key) {
        CheckKey(key);
        TValue value{};
        if (!TryGetValue(key, value)) throw std::out_of_range("key not found");
        return value;
    }
    // Indexer write: the key's entry is removed, then a non-null value is added at the newest end.
    void Set(const TKey& key, TValue value) {
        CheckKey(key);
        const bool isNull = ChatNullable<TValue>::IsNull(value);
        if (const auto it = _dict.find(key); it != _dict.end()) {
            if (isNull) {
                NodePtr node = it->second;
                _dict.erase(it);
                RemoveKVP(node.get());
                return;
            }
            // The same node re-linked at the tail: what removing and re-adding gives, without the allocation.
            MoveToTail(it->second);
            it->second->Kvp.second = std::move(value);
            return;
        }
        if (!isNull) InsertLast(key, std::move(value));
    }

    // A present key throws std::invalid_argument: two nodes must never share a key.
    void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (_dict.find(key) != _dict.end()) throw std::invalid_argument("an entry with the same key already exists");
        InsertLast(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    void Clear() {
        // Unchained one by one so a long chain never frees itself recursively.
        NodePtr node = std::move(_head);
        while (node) node = std::move(node->After);
        _dict.clear();
        _head = nullptr;
        _tail = nullptr;
    }

    // Walks the chain (linear); the order is unchanged.
    bool ContainsKey(const TKey& key) const {
        for (const LinkedKeyValuePair* n = _head.get(); n; n = n->After.get())
            if (n->Kvp.first == key) return true;
        return false;
    }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }

    bool TryGetValue(const TKey& key, TValue& value) {
        const auto it = _dict.find(key);
        if (it == _dict.end()) {
            value = TValue{};
            return false;
        }
        Access(it->second);
        value = it->second->Kvp.second;
        return true;
    }

    bool Remove(const TKey& key) {
        const auto it = _dict.find(key);
        if (it == _dict.end()) return false;
        NodePtr node = it->second;
        _dict.erase(it);
        RemoveKVP(node.get());
        return true;
    }
    bool Remove(const Pair& pair) { return Remove(pair.first); }

    // Keys and values in the hash map's order, not the chain's.
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        out.reserve(_dict.size());
        for (const auto& [k, n] : _dict) out.push_back(k);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        out.reserve(_dict.size());
        for (const auto& [k, n] : _dict) out.push_back(n->Kvp.second);
        return out;
    }

    Pair Eldest() const { return _head ? _head->Kvp : Pair{}; }

    // Writes every entry from arrayIndex on; too small an array throws std::invalid_argument.
    void CopyTo(std::vector<Pair>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _dict.size() > array.size())
            throw std::invalid_argument("arrayIndex");
        auto i = static_cast<std::size_t>(arrayIndex);
        for (const auto& [k, n] : _dict) array[i++] = n->Kvp;
    }

    LKVPEnumerator GetEnumerator() const { return LKVPEnumerator(_head); }

private:
    static void CheckKey(const TKey& key) {
        if (ChatNullable<TKey>::IsNull(key)) throw std::invalid_argument("key");
    }

    void InsertLast(const TKey& key, TValue value) {
        auto node = std::make_shared<LinkedKeyValuePair>();
        node->Kvp = Pair(key, std::move(value));
        node->Before = _tail;
        if (_tail)
            _tail->After = node;
        else
            _head = node;
        _tail = node.get();
        _dict.emplace(key, std::move(node));
    }

    // The node keeps its own links, so an enumerator standing on it moves on to its old successor.
    void RemoveKVP(LinkedKeyValuePair* node) {
        if (node->Before)
            node->Before->After = node->After;
        else
            _head = node->After;
        if (node->After)
            node->After->Before = node->Before;
        else
            _tail = node->Before;
    }

    void Access(const NodePtr& node) {
        if (AccessOrder) MoveToTail(node);
    }

    void MoveToTail(const NodePtr& node) {
        if (node.get() == _tail) return;
        RemoveKVP(node.get());
        node->Before = _tail;
        node->After = nullptr;
        _tail->After = node;
        _tail = node.get();
    }

    std::unordered_map<TKey, NodePtr> _dict;
    NodePtr _head;
    LinkedKeyValuePair* _tail = nullptr;
};

}  // namespace game
