/*
 * Shows a single item, stores it unless that was done before, and offers a shortcut to where it is
 * used. Init wires the buttons and then calls BuildView, so mData and mStored have to be set
 * before Init runs. The icon taken from the pool stays in mItem until OnDestroy returns it.
 */
#include "ui/widgets/UI_GotItem_HaveDesc.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/ui/Button.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void UI_GotItem_HaveDesc::Init() {
    if (Btn_GoToUse) Btn_GoToUse->onClick().AddListener([this] { OnGoToUse(); });
    if (Btn_Cancel) Btn_Cancel->onClick().AddListener([this] { OnCancel(); });
    RegisterBackKey([this] { OnCancel(); });
    BuildView();
    NimboSdk::Instance().TrackEvent("get_daily_4chest", "");
}

// Without data the window stays empty and stores nothing, but its buttons still close it.
void UI_GotItem_HaveDesc::BuildView() {
    if (!mData) return;
    if (ItemNormal* icon = ItemNormal::CreateItemFromPool(mData)) {
        if (ItemGroup) icon->transform()->SetParent(ItemGroup->transform(), false);
        icon->SetClickEnable(false);
        mItem = icon;
    }
    WidgetSupport::SetText(Text_Desc.get(), mData->GetDescription());
    // The test of mStored comes first and keeps an item from being stored twice. A save is
    // requested only when StoreItems reports something other than gold, diamonds or experience.
    if (!mStored && UI_GotItem::StoreItems({mData}, "gem_Task")) GameController().SaveItemData(true, false);
}

void UI_GotItem_HaveDesc::OnGoToUse() {
    if (mData && mData->GetItemType() == ItemType::eLottoTicket) {
        UI_Manager* ui = UI_Manager::GetInstance();
        if (ui && ui->GetWindow<engine::GameObject>(WindowNames::kUI_Task_Popup, WidgetSupport::kPopUp))
            ui->RemoveWindowByName(WidgetSupport::kPopUp, WindowNames::kUI_Task_Popup, true);
        if (auto lotto = RunningData().mEpicLotto()) {
            const std::uint64_t now = GameController().GetTimeStamp(true);
            // The start is included and the end is not: for a period from 100 to 200, time 100
            // opens the window and 200 does not. The click event below is sent in both cases.
            if (now >= lotto->startTime && now < lotto->endTime)
                WidgetSupport::OpenPopUpObject(WindowNames::kUI_OfferGift_LootEpic);
            NimboSdk::Instance().TrackEvent("Epictreasure_click", "");
        }
        NimboSdk::Instance().TrackEvent("join_ticket", "");
    }
    CloseRefusingClicks();
}

void UI_GotItem_HaveDesc::OnCancel() {
    CloseRefusingClicks();
    NimboSdk::Instance().TrackEvent("close_ticket", "");
}

void UI_GotItem_HaveDesc::OnDestroy() {
    // The icon may sit under ItemGroup, so it is returned before the base class cleans up the
    // window.
    if (mItem) mItem->PoolStore();
    GameController().Sync();
    UI_GotItem_HaveDesc_Generated::OnDestroy();
}

void UI_GotItem_HaveDesc::Reflect(engine::TypeBuilder<UI_GotItem_HaveDesc>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_GotItem_HaveDesc);

}  // namespace game
