#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <algorithm>
#include <vector>

namespace game {

// A small set of scene objects kept in insertion order. Clearing keeps the storage, so a pooled bullet that
// hits again after reuse allocates nothing.
class ObjectSet {
public:
    using Item = engine::Ref<engine::GameObject>;

    bool Contains(const engine::GameObject* g) const {
        if (!g) return false;
        const int id = g->GetInstanceID();
        return std::any_of(items_.begin(), items_.end(), [id](const Item& r) { return r.InstanceID() == id; });
    }
    // False when it was there already (or null).
    bool Add(engine::GameObject* g) {
        if (!g || Contains(g)) return false;
        items_.emplace_back(g);
        return true;
    }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace game
