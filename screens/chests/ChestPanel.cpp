/*
 * Holds what the chooser's panels have in common. SetData may come before or after Start: before
 * it, the data is only stored; Start then binds the controls, fills the shared parts and calls the
 * derived Draw, and a later SetData goes straight to Draw. The helpers for leaving, offering the
 * pass and spending diamonds serve the derived panels' buttons.
 */
#include "screens/chests/ChestPanel.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/links/OpenWindow.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestSlot.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ItemEnums.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr int kTipNoDiamonds = 7;

}  // namespace

void ChestPanel::SetData(const TimeLimitBox& box, int slot) {
    mBoxData = box;
    mPosIndex = slot;
    // Before Start the controls are not bound yet, so drawing waits for it.
    if (started_) Draw();
}

void ChestPanel::Bind(const char* holder) {
    engine::UiHolderBinding bind(holder, transform());
    bind(Text_TMP_Title, "Text_TMP_Title", "Text_TMP_Title", "Text");
    bind(Icon_Common, "Icon_Common", "Icon_Common", "GameObject");
    bind(IconGold, "IconGold", "IconGold", "GameObject");
    bind(Icon_Rare, "Icon_Rare", "Icon_Rare", "GameObject");
    bind(IconDiamond, "IconDiamond", "IconDiamond", "GameObject");
    bind(Text_TMP_Num, "Text_TMP_Num", "Text_TMP_Num", "Text");
    bind(Text_TMP_Tips, "Text_TMP_Tips", "Text_TMP_Tips", "GameObject");
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
}

void ChestPanel::Start() {
    // Raised before the early return below, so a panel that starts without data still draws once
    // SetData brings some.
    started_ = true;
    Bind(HolderName());
    if (!mBoxData) return;
    WidgetSupport::SetText(Text_TMP_Title.get(), mBoxData->mName_());
    // Row 0 is the common chest, with the gold icon and the tip; any other row takes the rare and
    // diamond icons.
    const bool common = mBoxData->mIndex_ == 0;
    UI_WindowBase::SetShown(Icon_Common, common);
    UI_WindowBase::SetShown(IconGold, common);
    UI_WindowBase::SetShown(Icon_Rare, !common);
    UI_WindowBase::SetShown(IconDiamond, !common);
    const GameRunningData* model = LiveRunningData();
    // Rank 0 is used when there is no live model.
    WidgetSupport::SetText(Text_TMP_Num.get(), ChestSlot::RewardRangeText(*mBoxData, model ? model->mRankLevel_ : 0));
    UI_WindowBase::SetShown(Text_TMP_Tips, common);
    ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, true);
    Draw();
}

void ChestPanel::Exit() {
    // The panel does not hide itself; it raises the event and leaves the closing to the listener.
    FireRefreshEvent(RefreshGroups::kUI_UnlockChest_Exit);
}

void ChestPanel::OpenPass() {
    OpenWindow(WindowNames::kUI_Token, WidgetSupport::kPopUp);
}

bool ChestPanel::SpendDiamonds(int price) {
    GameRunningData* model = LiveRunningData();
    if (!model) return false;
    // A balance equal to the price is enough.
    if (model->DiamondCount() < price) {
        model->ShowTips(kTipNoDiamonds, true, "");
        return false;
    }
    model->ConsumeStorageItem(ItemType::eDiamond, price, true, "gem_OpenChest");
    return true;
}

void ChestPanel::OnDestroy() {
    // Removes the refresh callbacks a derived panel registered under its game object.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(ChestPanel);

}  // namespace game
