#pragma once

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class ItemEquip;

// Equipment icons a window borrows from the shared pool: each is put into its list and recorded, and all of them
// go back once, when the window ends.
class PooledEquipIcons {
public:
    ~PooledEquipIcons() { Return(); }
    ItemEquip* Add(const std::shared_ptr<BaseEquipmentData>& piece, engine::Transform* list, bool withDescription,
                   bool clickable);
    void Return();
    std::size_t size() const { return icons_.size(); }

private:
    std::vector<engine::Ref<ItemEquip>> icons_;
};

}  // namespace game
