#pragma once

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace game {

// A pooled chest drawn as a skeleton with one of two skins.
class ItemBox : public engine::Behaviour {
public:
    static constexpr const char* kPrototypeName = "Item_Box";

    engine::Ref<engine::SkeletonGraphic> Skelo_Box;
    engine::Ref<engine::Text> mTextCount;

    static ItemBox* CreateItemBoxFromPool(int index);
    // Skin "pt" for index 0, "js" for any other.
    void InitWithData(int index);
    void PoolStore();

    static void Reflect(engine::TypeBuilder<ItemBox>& t);
};

}  // namespace game
