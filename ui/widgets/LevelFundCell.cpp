/*
 * Shows one level-fund tier and pays out its diamonds. SetData may come before Start, so it only
 * stores the record until Start has saved the label's template and drawn the cell. Later draws
 * come from SetData or from the paid-fund refresh event. A claim opens the items-obtained dialog
 * first, and only then marks the record, saves and uploads.
 */
#include "ui/widgets/LevelFundCell.h"

#include "framework/Format.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {
constexpr int kDiamondRow = 5;
}

void LevelFundCell::SetData(const std::shared_ptr<ILevelFund>& record) {
    mData = record;
    // Before Start, levelStr is still empty and a redraw would lose the label's text.
    if (isStart) RefreshState();
}

void LevelFundCell::Start() {
    isStart = true;
    // The label's initial text is the format pattern. It must be read before RefreshState
    // overwrites it.
    levelStr = TextLevel ? TextLevel->text() : std::string();
    RefreshState();
    if (BtnClaim) BtnClaim->onClick().AddListener([this] { OnClaim(); });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshState(); }, RefreshGroups::kPayedLevelFund);
}

void LevelFundCell::RefreshState() {
    if (!mData) return;
    WidgetSupport::SetText(TextLevel.get(), Format(levelStr, mData->GetLevel()));
    WidgetSupport::SetText(TextGemCount.get(), Format("x{0}", mData->GetGenCount()));
    // A claimed tier hides both buttons, whatever the player's level.
    if (mData->GetGotTag()) {
        UI_WindowBase::SetShown(BtnClaim.get(), false);
        UI_WindowBase::SetShown(BtnClaimNo.get(), false);
        UI_WindowBase::SetShown(TextClaimed.get(), true);
        return;
    }
    UI_WindowBase::SetShown(TextClaimed.get(), false);
    // A tier for level 10 opens once mRankLevel is 9.
    const bool reached = RunningData().mRankLevel() >= mData->GetLevel() - 1;
    UI_WindowBase::SetShown(BtnClaim.get(), reached);
    UI_WindowBase::SetShown(BtnClaimNo.get(), !reached);
}

void LevelFundCell::OnClaim() {
    if (!GameController().mBuyLevelFundTag()) {
        RunningData().ShowTips(118, true, "");
        return;
    }
    if (!mData) return;
    auto diamonds = RunningData().CreateBaseItem(ConfigTable::kItem, kDiamondRow, mData->GetGenCount(), true, 0);
    // The dialog is created only if the diamond item was made, so a non-null dialog also proves
    // that ui is non-null for the refresh at the end.
    UI_Manager* ui = UI_Manager::GetInstance();
    auto* dialog = diamonds && ui
                       ? ui->CreateAndAddWindowByName<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp,
                                                                  UI_Manager::UIAddType::eSuperposition)
                       : nullptr;
    // Leaving here, before the tag is set, lets the player try again.
    if (!dialog) {
        engine::Log::Warning("[LevelFundCell] the diamonds could not be granted; the tier stays claimable");
        return;
    }
    dialog->InitWithData(diamonds, true, "gem_LevelFund");
    // The label carries the tier's index: index 3 gives "gem_LevelFund3".
    GameController().GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond),
                                            "gem_LevelFund" + std::to_string(mData->GetIndex()), mData->GetGenCount(),
                                            false);
    UI_WindowBase::SetShown(BtnClaim.get(), false);
    UI_WindowBase::SetShown(TextClaimed.get(), true);
    // The tag is set before the save, sync and upload that follow.
    mData->SetGotTag(true);
    GameController().SaveLevelFundData(true, false);
    GameController().Sync();
    GameController().UpLoadUserData(false);
    ui->InvokeRefreshEvent("", RefreshGroups::kRefreshLevelFundMark);
}

ENGINE_REGISTER_TYPE(LevelFundCell);

}  // namespace game
