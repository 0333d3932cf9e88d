#pragma once

#include "screens/offers/CustomGiftSAComponent.h"

namespace game {

// A slot of a row; a tap opens the picker for it.
class Item_SelectSAComponent : public engine::Behaviour {
public:
    engine::Ref<CustomGiftSAComponent> mParent_;
    int mItemIndex_ = 0;

    void InitUIInfo(const NewComerSign* pick, int slot, CustomGiftSAComponent* row, bool isInit);
    static void Reflect(engine::TypeBuilder<Item_SelectSAComponent>&) {}

private:
    bool wired_ = false;
};

}  // namespace game
