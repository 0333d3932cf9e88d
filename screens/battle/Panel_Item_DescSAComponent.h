/*
 * Declares the panel that describes one offer, filled through InitInfo and dismissed through
 * Close. The item classes are only forward-declared, so code that needs their members must include
 * their own headers.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class BaseItemData;
class ItemNormal;
class ItemEquip;

// The description of one offer: its icon, kind, lines and name.
class Panel_Item_DescSAComponent : public engine::Behaviour {
public:
    void InitInfo(const std::shared_ptr<BaseItemData>& data);
    void Close();
    static void Reflect(engine::TypeBuilder<Panel_Item_DescSAComponent>&) {}

protected:
    void Awake() override;

private:
    void DropIcon();

    engine::Ref<ItemNormal> item;
    engine::Ref<ItemEquip> equipment;
    std::vector<engine::Ref<engine::GameObject>> mTextList;
};

}  // namespace game
