#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

// Nodes of a node-based map kept after their key is erased and reused by the next new key, so a map whose keys
// come and go every few frames allocates nothing once warm. One spare list per map type, on the main thread,
// bounded. A reused node keeps the value it held when it was kept: clear or overwrite it.
template <class Map>
class SpareNodes {
public:
    static constexpr std::size_t kKept = 1024;
    using Node = typename Map::node_type;

    // Erases `key` and keeps its node; false when the map has no such key.
    static bool Erase(Map& map, const typename Map::key_type& key) {
        Node node = map.extract(key);
        if (node.empty()) return false;
        Keep(std::move(node));
        return true;
    }

    // The value of `key`, inserted (in a kept node when there is one) when the map lacks it.
    static typename Map::mapped_type& At(Map& map, const typename Map::key_type& key) {
        if (auto found = map.find(key); found != map.end()) return found->second;
        std::vector<Node>& spare = Spare();
        if (spare.empty()) return map[key];
        Node node = std::move(spare.back());
        spare.pop_back();
        node.key() = key;
        return map.insert(std::move(node)).position->second;
    }

    // Keeps a node taken out of a map with `extract`.
    static void Keep(Node&& node) noexcept {
        std::vector<Node>& spare = Spare();
        if (node.empty() || spare.size() >= kKept) return;
        try {
            spare.push_back(std::move(node));
        } catch (const std::bad_alloc&) {
            // The node is simply freed.
        }
    }

private:
    static std::vector<Node>& Spare() {
        // Never destroyed: maps may erase keys during teardown at exit.
        static auto* spare = new std::vector<Node>();
        return *spare;
    }
};

}  // namespace engine
