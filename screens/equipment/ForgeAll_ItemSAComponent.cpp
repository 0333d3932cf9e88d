/*
 * Fills one fuse-all row with pooled item icons and passes toggle changes on to mCheckAction with
 * the row's index. PoolStore gives the icons back and has to come before a refill, because
 * InitWithData only appends.
 */
#include "screens/equipment/ForgeAll_ItemSAComponent.h"

#include "model/items/BaseEquipmentData.h"
#include "model/links/EquipmentView.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

void ForgeAll_ItemSAComponent::Awake() {
    Bind();
}

void ForgeAll_ItemSAComponent::Bind() {
    // Awake and InitWithData both come here, in either order; a second pass would double the
    // positions to eight and report each toggle change twice.
    if (bound_) return;
    bound_ = true;
    for (int i = 0; i < 4; ++i) mEquipPosList.emplace_back(transform()->Find("EquipPos" + std::to_string(i)));
    if (engine::Transform* t = transform()->Find("Toggle")) Toggle = t->gameObject()->GetComponent<engine::Toggle>();
    if (Toggle)
        Toggle->onValueChanged().AddListener([this](bool on) {
            // Both members are read when the toggle changes, so they may be set after binding.
            if (mCheckAction) mCheckAction(mIndex, on);
        });
}

void ForgeAll_ItemSAComponent::InitWithData(const std::vector<std::shared_ptr<BaseEquipmentData>>& forgeDatas,
                                            const std::shared_ptr<BaseEquipmentData>& goalData, int index) {
    Bind();
    mIndex = index;
    // Switched on without notifying, so filling a row does not call mCheckAction.
    if (Toggle) Toggle->SetIsOnWithoutNotify(true);
    if (forgeDatas.size() != 3) return;
    auto place = [this](const std::shared_ptr<BaseEquipmentData>& piece, std::size_t at) {
        ItemEquip* icon = piece ? ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(piece)) : nullptr;
        if (!icon) return;
        icon->SetClickEnable(false);
        if (at < mEquipPosList.size() && mEquipPosList[at])
            icon->transform()->SetParent(mEquipPosList[at].get(), false);
        icon->transform()->SetLocalPosition({0, 0, 0});
        // Kept even when no position was found, so PoolStore can still return it.
        mEquipItemList.emplace_back(icon);
    };
    for (std::size_t i = 0; i < 3; ++i) place(forgeDatas[i], i);
    // The result takes the fourth position, EquipPos3, after pieces 0 to 2.
    place(goalData, 3);
}

void ForgeAll_ItemSAComponent::PoolStore() {
    for (auto& icon : mEquipItemList)
        if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
    mEquipItemList.clear();
}

ENGINE_REGISTER_TYPE(ForgeAll_ItemSAComponent);

}  // namespace game
