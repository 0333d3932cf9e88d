/*
 * Shows one of the window's two panels for the chest type and starts it with the same skeleton and
 * epic effect. SetOpenType first runs the tutorial check, whose result goes to the single panel.
 * SetCallback gives both panels the same callback, so it is in place whichever one is shown. When
 * the window is destroyed, a shop refresh is raised and the player data is synced and uploaded.
 */
#include "screens/chests/UI_OpenChest.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Canvas.h"
#include "screens/ScreenControls.h"
#include "screens/chests/OpenOnceSAComponent.h"
#include "screens/chests/OpenTenSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <utility>

namespace game {

namespace {

constexpr int kMaxSortingOrder = 50;
constexpr int kNextSortingOrder = 100;

bool IsTen(TreasureType type) {
    return type == TreasureType::eTreasureSuperLegend || type == TreasureType::eTreasureSuperGold;
}

}  // namespace

void UI_OpenChest::Init() {
    // An order of 51 drops to 1 while 50 stays as it is; the reset below runs in both cases.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder)
        canvas->SetSortingOrder(1);
    UI_Manager::ResetWindowsSortingOder(kNextSortingOrder);
}

engine::SkeletonGraphic* UI_OpenChest::Skeleton() const {
    return Skelo_Box ? Skelo_Box->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

bool UI_OpenChest::CheckEquipTeach() {
    GameManager* gm = LiveGameManager();
    if (!gm || gm->mOpenTreasureBoxTag_ || !gm->mEquipMenuOpenTag_) return false;
    mIsEquipTeach_ = true;
    // Raised before the save and the sync. It also makes a second call return false at the check
    // above, so the tutorial steps are not repeated.
    gm->mOpenTreasureBoxTag_ = true;
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    gm->Sync();
    gm->mIsStartEquipment_ = true;
    gm->mAfterOpenBoxTeachPlayGameTag_ = true;
    gm->saveDotData(gm->mArchiveData_.get(), true, false);
    NimboSdk::Instance().TrackEvent("First_Level20", "teach,Lead4_Uncommonchest");
    return true;
}

void UI_OpenChest::SetOpenType(TreasureType boxType, bool keyOpen, ChestPayment paid) {
    CheckEquipTeach();
    if (IsTen(boxType)) {
        UI_WindowBase::SetShown(OpenOnce, false);
        UI_WindowBase::SetShown(OpenTen, true);
        if (OpenTen) {
            // The payment goes in before InitWithData, so it is known by the time the panel can
            // start its draw.
            OpenTen->mPaid_ = paid;
            OpenTen->InitWithData(boxType, Skeleton(), Fx_Epic.get(), keyOpen);
        }
        return;
    }
    UI_WindowBase::SetShown(OpenOnce, true);
    UI_WindowBase::SetShown(OpenTen, false);
    if (!OpenOnce) return;
    OpenOnce->mPaid_ = paid;
    OpenOnce->InitWithData(boxType, Skeleton(), Fx_Epic.get(), mIsEquipTeach_);
    OpenOnce->SetKeyTag(keyOpen);
}

void UI_OpenChest::FirtOpenBox(TreasureType boxType, bool keyOpen) {
    CheckEquipTeach();
    UI_WindowBase::SetShown(OpenOnce, true);
    UI_WindowBase::SetShown(OpenTen, false);
    if (!OpenOnce) return;
    OpenOnce->InitWithData(boxType, Skeleton(), Fx_Epic.get(), true);
    OpenOnce->SetKeyTag(keyOpen);
}

void UI_OpenChest::SetCallback(std::function<void()> action) {
    // Copied here and moved below: moving first could leave the ten panel with an empty callback.
    if (OpenOnce) OpenOnce->OpenEndCallback = action;
    if (OpenTen) OpenTen->OpenEndCallback = std::move(action);
}

void UI_OpenChest::OnDestroy() {
    // Without a manager there is no shop to refresh, and the sync and upload below still run.
    if (UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateShopUI_RefreshKeyCount);
    if (GameManager* gm = LiveGameManager()) {
        gm->Sync();
        gm->UpLoadUserData(false);
    }
    UI_OpenChest_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OpenChest);

}  // namespace game
