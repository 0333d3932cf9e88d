/*
 * Shows three legend packs as rows, with one shared popup that lists the rewards of a row. Init
 * makes the rows from a single template and picks their product kinds by the come-back tag, so the
 * tag must be set before Init. Each row is handed a pointer to this window. ShowRewardsInfoPanel
 * fills and places the popup for a given reward list, and HideInfo puts it away.
 */
#include "screens/offers/UI_OfferGift_LegendReappear.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/links/BaseItemView.h"
#include "model/links/ItemDataView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/LegendRewardCells.h"
#include "screens/offers/Legend_GiftSAComponent.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

void UI_OfferGift_LegendReappear::Init() {
    // Boxes 1 and 2 are copied first, while the template is still untouched. Box 0 comes last
    // because it turns the template itself into a row, and later copies would carry that row's
    // state.
    InitItem(mComeBackTag ? 64 : 46, 1);
    InitItem(mComeBackTag ? 65 : 47, 2);
    InitItem(mComeBackTag ? 63 : 45, 0);
    UI_WindowBase::SetShown(Img_Offer, mComeBackTag);
    UI_WindowBase::SetShown(Panel_Info, false);
    mRewardsInfoTextsList_.clear();
    if (Text_Info) mRewardsInfoTextsList_.emplace_back(Text_Info.get());
    const auto leave = [this] { Close(true); };
    if (Btn_Close) Btn_Close->onClick().AddListener(leave);
    RegisterBackKey(leave);
    if (Panel_Info) Panel_Info->OnClick = [this](engine::PointerEventData&) { HideInfo(); };
}

void UI_OfferGift_LegendReappear::InitItem(int chargeType, int box) {
    if (!Legend_Gift) return;
    engine::GameObject* row = Legend_Gift.get();
    if (box != 0) {
        row = engine::Object::Instantiate(Legend_Gift.get());
        LegendRewardCells::PlaceAtZero(row->transform(), Legend_Gift->transform()->parent());
    } else {
        // The template becomes the first row among its siblings, although it is initialised last.
        row->transform()->SetSiblingIndex(0);
    }
    auto* component = row->GetComponent<Legend_GiftSAComponent>();
    if (!component) component = row->AddComponent<Legend_GiftSAComponent>();
    component->InitWith(chargeType, box, this, mComeBackTag);
    mRows.emplace_back(component);
}

void UI_OfferGift_LegendReappear::ShowRewardsInfoPanel(const std::vector<std::shared_ptr<BaseItemData>>* rewards,
                                                       engine::Transform* anchor) {
    if (!rewards || mRewardsInfoTextsList_.empty()) return;
    engine::Text* line = mRewardsInfoTextsList_.front().get();
    // Lines are added until there is one for each reward and are kept afterwards, so a later,
    // shorter list has lines to hide.
    while (line && mRewardsInfoTextsList_.size() < rewards->size()) {
        engine::GameObject* copy = engine::Object::Instantiate(line->gameObject());
        LegendRewardCells::PlaceAtZero(copy->transform(), line->transform()->parent());
        mRewardsInfoTextsList_.emplace_back(copy->GetComponent<engine::Text>());
    }
    for (std::size_t i = 0; i < mRewardsInfoTextsList_.size(); ++i) {
        engine::Text* text = mRewardsInfoTextsList_[i].get();
        if (!text) continue;
        const bool shown = i < rewards->size() && (*rewards)[i];
        UI_WindowBase::SetShown(text, shown);
        if (shown) text->SetText(fmt::format("{} x{}", (*rewards)[i]->mName_(), (*rewards)[i]->mCount_()));
    }
    if (anchor && Popup_Info) {
        // Zeroing the local position after the change of parent puts the popup on its anchor.
        // Without an anchor it stays where it was.
        Popup_Info->SetParent(anchor, false);
        Popup_Info->SetLocalPosition({0, 0, 0});
    }
    if (Popup_Info) UI_WindowBase::SetShown(Popup_Info, true);
    UI_WindowBase::SetShown(Panel_Info, true);
}

void UI_OfferGift_LegendReappear::HideInfo() {
    UI_WindowBase::SetShown(Panel_Info, false);
    if (Popup_Info) UI_WindowBase::SetShown(Popup_Info, false);
}

ENGINE_REGISTER_TYPE(UI_OfferGift_LegendReappear);

}  // namespace game
