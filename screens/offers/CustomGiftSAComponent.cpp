/*
 * Runs one row of the offer from its table data to payment. InitInfoData sets the row number and
 * candidates, Start builds the two slots and loads the saved picks, and new picks come in through
 * SetSelectNewData. The working picks live in mSelectNewData_ and the saved ones in the game
 * manager's mCustomGiftData_, under a key made of row and slot; RefreshUI copies the first to the
 * second once both slots are filled. That refresh runs only while mIsNeedRefresh_ is set, so a
 * change meant to show through it has to set the flag. Buy checks the picks against the candidates
 * before paying.
 */
#include "screens/offers/CustomGiftSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataTables.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/PlayerSnapshot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CustomGiftCells.h"
#include "screens/offers/CustomGiftPicks.h"
#include "screens/offers/Item_SelectSAComponent.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/UI_OfferGift_Custom_Selected.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace game {

namespace {

void SaveCustomGiftData(GameManager& gm) {
    gm.SaveSection("SaveCustomGiftData", gm.mArchiveData_.get(), true, false);
}

}  // namespace

// The row number goes first: InitUIInfo needs it for the product and Start for the saved keys, so
// this has to run before Start.
void CustomGiftSAComponent::InitInfoData(int row) {
    mIndex_ = row;
    mAllItemData_ = CustomGiftPicks::ReadRow(row);
    InitUIInfo();
}

void CustomGiftSAComponent::InitUIInfo() {
    engine::Transform* root = transform();
    // With no entry in group 0, mDiamond_ stays as it was, null at first, and Payload leaves a
    // null one out.
    if (const auto it = mAllItemData_.find(0); it != mAllItemData_.end() && !it->second.empty()) {
        const int count = it->second.front().mRewardCount_;
        if (auto* num = ScreenControls::Find<engine::Text>(root, "Text_Num")) num->SetText(std::to_string(count));
        mDiamond_ = ItemData::CreateDiamondItem(count);
    }
    const auto product = OfferPayment::ProductOfType(CustomGiftPicks::kFirstChargeType + mIndex_);
    for (const char* path : {"Btn_Buy/Text_Price1", "Btn_Buy_Dis/Text_Price2", "Text_Price3"})
        if (auto* price = ScreenControls::Find<engine::Text>(root, path))
            price->SetText(product ? product->price_real : std::string());
}

void CustomGiftSAComponent::Start() {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& argument) {
                // The argument is the row number as text, so a refresh meant for another row is
                // ignored.
                if (argument == std::to_string(mIndex_)) RefreshUI(false);
            },
            RefreshGroups::kRefreshItemDataShow);
    engine::Transform* root = transform();
    engine::Transform* slotTemplate = root->Find("Slots/Item_Select");
    if (slotTemplate) UI_WindowBase::SetShown(slotTemplate, false);
    if (auto* buy = ScreenControls::Find<engine::Button>(root, "Btn_Buy"))
        buy->onClick().AddListener([this] { Buy(); });
    GameManager* gm = LiveGameManager();
    int ownedSlot = -1;
    for (int slot = 0; slot < 2; ++slot) {
        if (slotTemplate) {
            engine::GameObject* copy = engine::Object::Instantiate(slotTemplate->gameObject(), slotTemplate->parent());
            copy->SetActive(true);
            copy->AddComponent<Item_SelectSAComponent>();
            mItemButton_.emplace_back(copy);
        }
        const NewComerSign* stored =
            gm ? CustomGiftCells::Find(gm->mCustomGiftData_, CustomGiftPicks::Key(mIndex_, slot)) : nullptr;
        if (!stored) continue;
        if (stored->mRewardTypeIndex_ == CustomGiftPicks::kPlaneTable) {
            bool owned = false;
            // A plane the model does not know is left out of the selection, but its saved entry
            // stays.
            if (!CustomGiftPicks::KnownPlane(stored->mRewardDataIndex_, &owned)) continue;
            // An owned plane is not selected again, and its slot is noted for the erase after the
            // loop.
            if (owned) {
                ownedSlot = slot;
                continue;
            }
        }
        // try_emplace keeps a pick that was already set for this slot before Start ran.
        mSelectNewData_.try_emplace(slot, *stored);
    }
    if (gm && ownedSlot >= 0) {
        gm->mCustomGiftData_.erase(CustomGiftPicks::Key(mIndex_, ownedSlot));
        SaveCustomGiftData(*gm);
    }
    // Passing true skips Store, as these picks have just come from the saved data.
    RefreshUI(true);
}

void CustomGiftSAComponent::ShowBuy(bool enabled) {
    UI_WindowBase::SetShown(transform(), "Btn_Buy", enabled);
    UI_WindowBase::SetShown(transform(), "Btn_Buy_Dis", !enabled);
}

// The flag is cleared on entry, so a second call without a change does nothing. A single pick is
// drawn but not saved; saving waits for both, and so does the buy button.
void CustomGiftSAComponent::RefreshUI(bool isInit) {
    if (!mIsNeedRefresh_) return;
    mIsNeedRefresh_ = false;
    const bool both = mSelectNewData_.size() >= 2;
    ShowBuy(both);
    if (both && !isInit) Store();
    DrawSlots();
}

void CustomGiftSAComponent::Store() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // Row 1 uses keys 2 and 3, so rows do not overlap while slots stay 0 and 1.
    for (const auto& [slot, pick] : mSelectNewData_)
        gm->mCustomGiftData_.insert_or_assign(CustomGiftPicks::Key(mIndex_, slot), pick);
    SaveCustomGiftData(*gm);
}

void CustomGiftSAComponent::DrawSlots() {
    if (mItemButton_.size() < 2) return;
    for (int slot = 0; slot < 2; ++slot)
        if (auto& button = mItemButton_[static_cast<std::size_t>(slot)])
            if (auto* view = button->GetComponent<Item_SelectSAComponent>())
                view->InitUIInfo(CustomGiftCells::Find(mSelectNewData_, slot), slot, this, false);
}

// A negative type reloads whichever row is called; otherwise row 1 reacts only to 31. The saved
// picks replace the working ones, and a slot with nothing saved is emptied.
void CustomGiftSAComponent::Reload(int chargeType) {
    if (chargeType >= 0 && chargeType != CustomGiftPicks::kFirstChargeType + mIndex_) return;
    ShowBuy(false);
    GameManager* gm = LiveGameManager();
    for (int slot = 0; slot < 2; ++slot) {
        const NewComerSign* stored =
            gm ? CustomGiftCells::Find(gm->mCustomGiftData_, CustomGiftPicks::Key(mIndex_, slot)) : nullptr;
        if (stored)
            mSelectNewData_.insert_or_assign(slot, *stored);
        else
            mSelectNewData_.erase(slot);
    }
    DrawSlots();
}

// Null is ignored, so a slot cannot be emptied this way. Nothing is drawn or saved here; that
// waits for the next RefreshUI.
void CustomGiftSAComponent::SetSelectNewData(const NewComerSign* pick, int slot) {
    if (!pick) return;
    mSelectNewData_.insert_or_assign(slot, *pick);
    mIsNeedRefresh_ = true;
}

bool CustomGiftSAComponent::Buy() {
    if (mSelectNewData_.size() < 2) return false;
    GameManager* gm = LiveGameManager();
    bool strangers = false;
    for (auto it = mSelectNewData_.begin(); it != mSelectNewData_.end();) {
        // Group 0 holds the diamonds, so slot 0 is checked against group 1 and slot 1 against
        // group 2.
        const auto group = mAllItemData_.find(it->first + 1);
        if (group != mAllItemData_.end() && CustomGiftPicks::IsCandidate(it->second, group->second)) {
            ++it;
            continue;
        }
        // A pick from an old save or another table no longer sells; it must be picked again.
        engine::Log::Warningf("CustomGift row {} slot {}: the pick {}/{} x{} is no candidate; nothing is paid", mIndex_,
                              it->first, it->second.mRewardTypeIndex_, it->second.mRewardDataIndex_,
                              it->second.mRewardCount_);
        // The saved entry goes before the working one, because its key is read through the
        // iterator that the next line replaces.
        if (gm) gm->mCustomGiftData_.erase(CustomGiftPicks::Key(mIndex_, it->first));
        it = mSelectNewData_.erase(it);
        strangers = true;
    }
    if (strangers) {
        if (gm) SaveCustomGiftData(*gm);
        // Without the flag RefreshUI could return at once; with fewer than two picks left it also
        // disables the buy button.
        mIsNeedRefresh_ = true;
        RefreshUI(true);
        return false;
    }
    const auto product = OfferPayment::ProductOfType(CustomGiftPicks::kFirstChargeType + mIndex_);
    if (!product) return false;
    return OfferPayment::Pay(product->payID, CustomGiftPicks::Payload(mDiamond_, mSelectNewData_));
}

void CustomGiftSAComponent::OpenPicker(int slot) {
    // The picker's callback may run after this row is gone, so it holds a Ref and tests it instead
    // of capturing the bare pointer.
    engine::Ref<CustomGiftSAComponent> self(this);
    OpenWindow<UI_OfferGift_Custom_Selected>(UI_OfferGift_Custom_Selected::kName, WidgetSupport::kPopUp,
                                             [&](UI_OfferGift_Custom_Selected& picker) {
                                                 picker.SetShowUIByIndex(slot, this);
                                                 picker.OnDestroyCallBack = [self] {
                                                     if (self) self->RefreshUI(false);
                                                 };
                                             });
}

void CustomGiftSAComponent::OnDestroy() {
    // The handler registered in Start captures this, so it must not stay registered once the row
    // is gone.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(CustomGiftSAComponent);

}  // namespace game
