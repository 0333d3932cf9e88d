/*
 * Declares the picker window, which edits a working copy of one gift row's picks and keeps the
 * slot views and candidate cells that show them.
 */
#pragma once

#include "ui_holders/UI_OfferGift_Custom_Selected_Generated.h"

#include "screens/offers/CustomGiftSAComponent.h"
#include "screens/offers/Item_SelectedSAComponent.h"
#include "screens/offers/Mask_SelectedSAComponent.h"
#include "ui/WindowNames.h"

#include <map>
#include <vector>

namespace game {

// The picker of one row's two slots; Confirm hands its working copy to the row.
class UI_OfferGift_Custom_Selected : public UI_OfferGift_Custom_Selected_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_Custom_Selected;

    // The row that receives the picks; Confirm checks it again because it may be empty by then.
    engine::Ref<CustomGiftSAComponent> mCostomGift;
    CustomGiftGroups mAllNewData_;
    // The slot being edited, 0 or 1; its candidates are in group mIndex_ + 1.
    int mIndex_ = 0;
    // Working picks by slot, counted from 0; a slot without an item has no entry.
    std::map<int, NewComerSign> mCurSelectNewData_;
    std::vector<engine::Ref<Item_SelectedSAComponent>> mItemSelect_;
    std::vector<engine::Ref<Mask_SelectedSAComponent>> mAllMaskSelect_;
    // Becomes true once RefreshUI stores a pick, and Confirm writes to the row only then.
    bool mIsSelectNewItem_ = false;

    void Init() override;
    void SetShowUIByIndex(int slot, CustomGiftSAComponent* row);
    void SetShowIndex(int slot);
    void RefreshList(bool isInit);
    void RefreshUI(const NewComerSign* pick);
    void RefreshMaskUIAndSelectUI(Mask_SelectedSAComponent* cell);
    void Confirm();
    void Next();
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_Custom_Selected>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void ShowArrows();
    void ShowNoPick();
};

}  // namespace game
