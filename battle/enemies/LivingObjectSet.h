#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <unordered_map>
#include <vector>

namespace game {

// Scene objects by instance id: constant-time membership, insertion and removal, and a stable, deterministic
// enumeration order (insertion order, a removal moving the last entry into the gap) so that a random pick by
// position gives the same object on every seeded run.
class LivingObjectSet {
public:
    using Item = engine::Ref<engine::GameObject>;

    bool Contains(const engine::GameObject* g) const { return g && index_.count(g->GetInstanceID()) > 0; }
    // False when it was there already (or null).
    bool Add(engine::GameObject* g) {
        if (!g || Contains(g)) return false;
        index_.emplace(g->GetInstanceID(), items_.size());
        items_.emplace_back(g);
        return true;
    }
    bool Remove(const engine::GameObject* g) { return g && RemoveId(g->GetInstanceID()); }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    int Count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    // Entries may name objects destroyed since they were added; such a ref tests false.
    const std::vector<Item>& items() const { return items_; }

private:
    bool RemoveId(int id) {
        const auto it = index_.find(id);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        if (at + 1 != items_.size()) {
            items_[at] = items_.back();
            index_[items_[at].InstanceID()] = at;
        }
        items_.pop_back();
        return true;
    }

    std::vector<Item> items_;
    std::unordered_map<int, std::size_t> index_;
};

}  // namespace game
