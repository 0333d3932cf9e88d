/*
 * Draws and grants a chest's rewards in one step, then reveals them in timed stages driven by
 * routines and taps. InitWithData fills the reward list and saves; Init picks the first stage by
 * whether equipment was drawn. Each stage ends in Ready, which lets taps through again and says
 * whether the next one closes the window. CloseWindow passes the same list to the reward pop-up,
 * so nothing is granted a second time there.
 */
#include "screens/chests/UI_OpenTimeLimitBox.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ISaveLink.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestSlot.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

void PlayChest(engine::SkeletonGraphic* skelo, const char* once) {
    if (!skelo || !skelo->animationState()) return;
    // The given clip plays once on track 0 and the queued box3 then loops, so the chest keeps
    // moving until another clip replaces it.
    skelo->animationState()->SetAnimation(0, once, false);
    skelo->animationState()->AddAnimation(0, "box3", true, 0);
}

}  // namespace

engine::SkeletonGraphic* UI_OpenTimeLimitBox::Skelo() const {
    return Skelo_Box ? Skelo_Box->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

void UI_OpenTimeLimitBox::InitWithData(const TimeLimitBox& box) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // A filled mBoxData means the rewards were already drawn; going on would draw and grant a
    // second set. Without a model nothing is drawn, and Init then takes its path without
    // equipment.
    if (!model || mBoxData) return;
    mBoxData = box;
    mData = model->GetEquipFromTimeLimitBox(box.mIndex_);
    const auto [low, high] = ChestSlot::RewardRange(box, model->mRankLevel_);
    // The upper end is passed as high + 1 so that high itself can come up: a range of 20 to 30
    // calls Range(20, 31).
    const int amount = engine::Random::Range(low, high + 1);
    // Index 0 pays gold and any other index pays diamonds.
    const int row = box.mIndex_ == 0 ? static_cast<int>(ItemType::eGold) : static_cast<int>(ItemType::eDiamond);
    currency_ = model->CreateBaseItem(ItemTable::kItem, row, amount, 1, 0);
    // Null results stay out of the list, so the loops over it need no check. Equipment goes first,
    // the order in which the window reveals them.
    if (mData) mGotDataList.push_back(mData);
    if (currency_) mGotDataList.push_back(currency_);
    // Granted as the chest leaves its slot: a game that ends mid-reveal keeps both.
    for (const auto& item : mGotDataList) model->AddBaseItemToStorage(item, true, kReason);
    // gm needs no check here, since a non-null model can only have come through it.
    gm->Sync();
    // The slot has already been emptied: the save holds the chest gone and its rewards together.
    gm->UpLoadUserData(false);
    gm->SaveLink().SaveIfDirty();
}

void UI_OpenTimeLimitBox::Init() {
    GameManager* gm = LiveGameManager();
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > 98) {
        canvas->SetSortingOrder(1);
        UI_Manager::ResetWindowsSortingOder(0);
    }
    // The empty handler makes Back do nothing during the reveal; Ready(true) later puts in one
    // that closes the window.
    RegisterBackKey([] {});
    if (Panel) Panel->onClick().AddListener([this] { OnTap(); });
    if (mBoxData) ChestSlot::SetSkin(Skelo(), mBoxData->mIndex_, false);
    UI_WindowBase::SetShown(Text_TMP_ClickTips, false);
    UI_WindowBase::SetShown(Text_TMP_CloseTips, false);
    UI_WindowBase::SetShown(EquipItem_Pos, false);
    UI_WindowBase::SetShown(Item_Pos, false);
    if (!mData) {
        // Nothing to stage: straight to the currency, so the window has a way out.
        engine::Log::Warning("UI_OpenTimeLimitBox: no equipment was drawn; the currency only");
        StartCoroutine(ShowCurrency(this));
        return;
    }
    // Taps stay off until Ready(false) at the end of ShowEquipment, so the equipment stage cannot
    // be cut short.
    if (Panel) Panel->SetInteractable(false);
    WidgetSupport::SetText(Text_TMP_Name.get(), mData->mName_());
    if (const GameRunningData* model = gm ? gm->GetRunningData() : nullptr)
        WidgetSupport::SetText(Text_TMP_Quality.get(), model->GetQualityNameByType(mData->mQualityType_));
    PlayChest(Skelo(), "box2");
    StartCoroutine(ShowEquipment(this));
}

engine::Routine UI_OpenTimeLimitBox::ShowEquipment(UI_OpenTimeLimitBox* self) {
    // The manager is looked up again after each wait, because a pointer kept across a pause could
    // be stale. The three waits add up to 2.5 seconds before the equipment and the tap hint
    // appear.
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(26);
    co_await engine::WaitForSeconds(1.5f);
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(27);
    co_await engine::WaitForSeconds(0.2f);
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(28);
    co_await engine::WaitForSeconds(0.8f);
    UI_WindowBase::SetShown(self->EquipItem_Pos, true);
    UI_WindowBase::SetShown(self->Text_TMP_ClickTips, true);
    self->Ready(false);
}

engine::Routine UI_OpenTimeLimitBox::ShowCurrency(UI_OpenTimeLimitBox* self) {
    // Set before the first wait, so a tap during this stage is dropped by OnTap and cannot start
    // the stage twice.
    self->currencyShown_ = true;
    UI_WindowBase::SetShown(self->Text_TMP_ClickTips, false);
    UI_WindowBase::SetShown(self->EquipItem_Pos, false);
    PlayChest(self->Skelo(), "box4");
    co_await engine::WaitForSeconds(0.1f);
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(27);
    co_await engine::WaitForSeconds(0.6f);
    UI_WindowBase::SetShown(self->Item_Pos, true);
    UI_WindowBase::SetShown(self->Skelo_Box, false);
    UI_WindowBase::SetShown(self->Text_TMP_CloseTips, true);
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(29);
    self->Ready(true);
}

void UI_OpenTimeLimitBox::Ready(bool closable) {
    // The flag changes before taps are let through, so the first tap already sees the right stage.
    closable_ = closable;
    if (Panel) Panel->SetInteractable(true);
    if (closable)
        RejoinBackKey([this] {
            RefuseClicksUntilDestroyed();
            CloseWindow();
        });
}

void UI_OpenTimeLimitBox::OnTap() {
    if (closed_) return;
    if (closable_) {
        CloseWindow();
        return;
    }
    // Reached while the currency is still being staged. The first tap after the equipment finds
    // both flags false and starts that stage; once Ready(true) has run, a tap closes the window
    // above.
    if (currencyShown_) return;
    if (Panel) Panel->SetInteractable(false);
    StartCoroutine(ShowCurrency(this));
}

void UI_OpenTimeLimitBox::CloseWindow() {
    if (closed_) return;
    // Back and a tap can both lead here; the flag keeps the pop-up and the reports below to one
    // time.
    closed_ = true;
    GameManager* gm = LiveGameManager();
    // Shown only: the rewards are in storage since the chest left its slot.
    OpenWindow<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp, [this](UI_GotItem& d) {
        d.InitWithData(BaseItemView::Of(mGotDataList), false, false, kReason);
    });
    // The cast gives null for entries that are not ItemData, and those are left out of the report.
    if (gm)
        for (const auto& item : mGotDataList)
            if (const auto* plain = dynamic_cast<const ItemData*>(item.get()))
                gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "openTimeLimitBox", plain->mCount_(),
                                           false);
    // Removal comes last, since the pop-up's callback and the loop above still read this window's
    // list.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

void UI_OpenTimeLimitBox::OnDestroy() {
    closed_ = true;
    UI_OpenTimeLimitBox_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OpenTimeLimitBox);

}  // namespace game
