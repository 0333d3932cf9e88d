/*
 * Takes a chest from the shared pool, gives it the skin for its index and hands it back after use.
 */
#include "ui/widgets/ItemBox.h"

#include "platform/anim/Skeleton.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ItemBox* ItemBox::CreateItemBoxFromPool(int index) {
    engine::GameObject* go = WidgetSupport::TakeFromPool(kPrototypeName);
    // A missing prototype or component ends in a null result, so callers must check it.
    ItemBox* box = go ? go->GetComponent<ItemBox>() : nullptr;
    if (box) box->InitWithData(index);
    return box;
}

void ItemBox::InitWithData(int index) {
    if (!Skelo_Box) return;
    // Initialised before the skeleton is read, as the skin is set on that skeleton.
    Skelo_Box->Initialize(false);
    if (engine::Skeleton* skeleton = Skelo_Box->skeleton()) skeleton->SetSkin(index == 0 ? "pt" : "js");
}

void ItemBox::PoolStore() {
    WidgetSupport::ReturnToPool(gameObject());
}

void ItemBox::Reflect(engine::TypeBuilder<ItemBox>& t) {
    t.Field("Skelo_Box", &ItemBox::Skelo_Box);
    t.Field("mTextCount", &ItemBox::mTextCount);
}

ENGINE_REGISTER_TYPE(ItemBox);

}  // namespace game
