#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// A small map that keeps its keys in insertion order, the way the game's dictionaries list their entries: a new
// key goes last, setting a present key keeps its place. Lookups are linear; it holds a few dozen entries at most.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    V* Find(const K& key) {
        const auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const {
        const auto it =
            std::find_if(entries_.begin(), entries_.end(), [&key](const value_type& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    V& Set(const K& key, V value) {
        if (V* present = Find(key)) return *present = std::move(value);
        return entries_.emplace_back(key, std::move(value)).second;
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    iterator Locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&key](const value_type& e) { return e.first == key; });
    }
    std::vector<value_type> entries_;
};

}  // namespace game
