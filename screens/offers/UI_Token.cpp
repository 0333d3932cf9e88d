/*
 * Runs the battle-pass window: season header, level progress, reward rows and the claim-all
 * button. Init loads the season and builds the display; claims and pass purchases change the
 * shared running data, after which RefreshUI and the rows' RefreshState redraw from it. Update
 * checks periodically for the season's end and keeps the remaining time current. Back, a missing
 * season and an expired season all go through CloseWindow, where closed_ blocks further work, and
 * OnDestroy uploads the progress and restores the main menu.
 */
#include "screens/offers/UI_Token.h"

#include "ui_holders/UI_Token_Generated.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IUI_TokenBuy_Popup.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/PassAward.h"
#include "online/BackEnd.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/BattlePass.h"
#include "screens/offers/Bg_Reward_ItemSAComponent.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace game {

void UI_Token::Init() {
    // The formats are saved before InitUI overwrites the labels with finished text; read later,
    // they would have lost their placeholders. CheckSeason reuses mRemainingText for each new
    // time.
    mRemainingText = WidgetSupport::LabelFormat(Text_Event_Time.get());
    nameFormat_ = WidgetSupport::LabelFormat(Text_Event_Name.get());
    killFormat_ = WidgetSupport::LabelFormat(Text_TMP_KillTips.get());
    // A canvas above the cap is lowered and the manager's ordering is reset in the same step; at
    // or below the cap both stay as they are.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder) {
        canvas->SetSortingOrder(kMaxSortingOrder);
        UI_Manager::ResetWindowsSortingOder(kNextSortingOrder);
    }
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (gm) gm->ShowOrHideMainMenu(false);
    // Set as soon as the menu is hidden and before the early return below, because OnDestroy
    // brings the menu back only when this is true.
    built_ = true;
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Back(); });
    if (Btn_ClaimAll) Btn_ClaimAll->onClick().AddListener([this] { ClaimAll(); });
    if (Btn_BuyToken) Btn_BuyToken->onClick().AddListener([] { BattlePass::BuyPass(); });
    RegisterBackKey([this] { Back(); });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ListenForPaymentPayloads();
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshUI(); }, RefreshGroups::kUI_Token_RefreshUI);
    }
    mBattlePassConfig_ = model ? model->mBattlePassConfig : nullptr;
    mChargeInfo = OfferPayment::ProductOfType(BattlePass::kChargeType);
    // The list can be non-null only if the model is, so the code after the season check uses model
    // without testing it again.
    passDataList = model ? model->GetPassAwardList() : nullptr;
    // Opened without a running season (the chest slots do not check): nothing to show.
    if (!mBattlePassConfig_ || !passDataList || passDataList->empty()) {
        engine::Log::Warning("UI_Token: no battle-pass season runs; the window closes");
        CloseWindow();
        return;
    }
    // The first level counts as reached once the window has been opened.
    if (model->mPassKillCount_ < passDataList->front().mKillCount_)
        model->mPassKillCount_ = passDataList->front().mKillCount_;
    // The order matters: InitUI ends in RefreshUI, which picks the scroll target, and the rows
    // must exist before the list is scrolled to it.
    InitUI();
    InitScrollView();
    AutoScrollToWillGetItem();
}

// Finds the level in progress by walking the list. Each mKillCount_ is the number of kills for
// that level alone, so before adds up the levels already completed.
void UI_Token::InitUI() {
    GameRunningData* model = LiveRunningData();
    if (!model || !passDataList) return;
    WidgetSupport::SetText(Text_Event_Name.get(), engine::StringFormat::Format(nameFormat_, model->mPassSeasonInt_));
    shownTime_ = BattlePass::RemainingOf(mBattlePassConfig_.get());
    WidgetSupport::SetText(Text_Event_Time.get(), engine::StringFormat::Format(mRemainingText, shownTime_));
    const int kills = model->mPassKillCount_;
    int before = 0;
    // These starting values describe a finished pass, with all levels reached and a full bar; they
    // stand when the loop ends without a break.
    int reached = static_cast<int>(passDataList->size());
    float bar = 1.0f;
    for (int i = 0; i < static_cast<int>(passDataList->size()); ++i) {
        const int need = (*passDataList)[static_cast<std::size_t>(i)].mKillCount_;
        // With needs of 10, 20 and 30 and 25 kills, the first level uses 10 and leaves 15 of 20:
        // reached is 1, the bar 0.75, and the tip says 10 + 20 - 25 = 5 kills remain. At 60 kills
        // no level breaks the loop and the tip is hidden.
        if (kills - before < need) {
            reached = i;
            bar = need > 0 ? static_cast<float>(kills - before) / static_cast<float>(need) : 1.0f;
            WidgetSupport::SetText(Text_TMP_KillTips.get(),
                                   engine::StringFormat::Format(killFormat_, before + need - kills));
            break;
        }
        before += need;
    }
    WidgetSupport::SetText(Text_TMP_Level.get(), std::to_string(reached));
    UI_WindowBase::SetShown(Text_TMP_KillTips, reached < static_cast<int>(passDataList->size()));
    if (Token_Level_FillArea) Token_Level_FillArea->SetFillAmount(bar);
    WidgetSupport::SetText(Text_TMP_MedalPrice.get(), mChargeInfo ? mChargeInfo->price_real : std::string());
    RefreshUI();
}

// Redraws the buttons from the running data and can be called at any time after Init has loaded
// the list. It looks for the first reached level with an unclaimed reward; the token reward counts
// only when the pass is owned.
void UI_Token::RefreshUI() {
    GameRunningData* model = LiveRunningData();
    if (!model || !passDataList) return;
    int claimable = -1;
    for (int i = 0; i < static_cast<int>(passDataList->size()) && claimable < 0; ++i) {
        if (!BattlePass::Reached(*model, *passDataList, i)) continue;
        const PassAward& level = (*passDataList)[static_cast<std::size_t>(i)];
        const bool token = model->mHasPassToken_ && BattlePass::HasReward(level.mTokenAward_) &&
                           !BattlePass::HasBit(model->mTokenPassBit_, i);
        const bool free = BattlePass::HasReward(level.mNormalAward_) && !BattlePass::HasBit(model->mNormalPassBit_, i);
        if (token || free) claimable = i;
    }
    UI_WindowBase::SetShown(Btn_ClaimAll, claimable >= 0);
    UI_WindowBase::SetShown(Btn_ClaimAll_Dis, claimable < 0);
    // Only the first level found is kept as the scroll target; later refreshes, such as after a
    // claim, do not move it.
    if (claimable >= 0 && mAutoScrollIndex == -1) mAutoScrollIndex = claimable;
    UI_WindowBase::SetShown(Btn_BuyToken, !model->mHasPassToken_);
    UI_WindowBase::SetShown(Text_TMP_Holder, model->mHasPassToken_);
    // Done after the visibility changes, so the group is arranged for the buttons now showing.
    if (BtnGroup)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(BtnGroup->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// The template already in the scene becomes row 0, and the other levels are copies of it under the
// same parent. A copy is made after the template was filled with level 0, so each one needs its
// own InitWithData. Rows that cannot be created are skipped, so a position in passItemList need
// not equal the level index.
void UI_Token::InitScrollView() {
    passItemList.clear();
    if (!Bg_Reward_Item || !passDataList) return;
    engine::Transform* parent = Bg_Reward_Item->transform()->parent();
    for (int i = 0; i < static_cast<int>(passDataList->size()); ++i) {
        Bg_Reward_ItemSAComponent* row = Bg_Reward_Item.get();
        if (i > 0) {
            engine::GameObject* copy = engine::Object::Instantiate(Bg_Reward_Item->gameObject(), parent);
            row = copy ? copy->GetComponent<Bg_Reward_ItemSAComponent>() : nullptr;
        }
        if (!row) continue;
        row->InitWithData((*passDataList)[static_cast<std::size_t>(i)], i, false);
        passItemList.push_back(row);
    }
}

// Targets up to index 2, including -1 for none, leave the list at its start. Index 5 moves the
// content by five row heights.
void UI_Token::AutoScrollToWillGetItem() {
    if (mAutoScrollIndex <= 2 || !Reward_ItemList) return;
    if (engine::RectTransform* content = Reward_ItemList->content())
        content->SetLocalPosition({0.0f, static_cast<float>(mAutoScrollIndex) * kRowHeight, 0.0f});
}

// Collects all open rewards first and commits them together. A level's bit is set only if its item
// could be made, so a reward that failed stays claimable.
void UI_Token::ClaimAll() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (closed_ || !model || !gm || !passDataList) return;
    std::vector<std::shared_ptr<BaseItemData>> list;
    int tokenBits = 0;
    int freeBits = 0;
    for (int i = 0; i < static_cast<int>(passDataList->size()); ++i) {
        if (!BattlePass::Reached(*model, *passDataList, i)) continue;
        const PassAward& level = (*passDataList)[static_cast<std::size_t>(i)];
        if (model->mHasPassToken_ && BattlePass::HasReward(level.mTokenAward_) &&
            !BattlePass::HasBit(model->mTokenPassBit_, i))
            if (auto item = BattlePass::MakeReward(*model, level.mTokenAward_)) {
                list.push_back(item);
                BattlePass::SetBit(tokenBits, i);
            }
        if (BattlePass::HasReward(level.mNormalAward_) && !BattlePass::HasBit(model->mNormalPassBit_, i))
            if (auto item = BattlePass::MakeReward(*model, level.mNormalAward_)) {
                list.push_back(item);
                BattlePass::SetBit(freeBits, i);
            }
    }
    if (list.empty()) return;
    // Marked as claimed before anything is granted: a further call during or after the grant finds
    // these bits set and cannot hand out the same rewards twice.
    model->mTokenPassBit_ |= tokenBits;
    model->mNormalPassBit_ |= freeBits;
    RefreshUI();
    for (Bg_Reward_ItemSAComponent* row : passItemList)
        if (row) row->RefreshState();
    const auto granted = gm->GrantItems(list, "gem_BattlePassAll", true);
    // Reports the items GrantItems returned, which need not be the list passed in, and skips null
    // entries.
    for (const auto& item : granted)
        if (item) BattlePass::TrackReward(*item, false, false);
}

// Checks on one frame in kCheckFrames rather than on all of them, and not at all before Init has
// run or after closing.
void UI_Token::Update() {
    if (closed_ || !built_ || engine::Time::frameCount() % kCheckFrames != 0) return;
    CheckSeason();
}

void UI_Token::CheckSeason() {
    if (closed_ || !mBattlePassConfig_) return;
    // expiretime is in milliseconds: it is compared directly with GetTimeStamp(true), but divided
    // by 1000 before GetTimeStamp(false) is subtracted. An expiry of 90000500 at second 89990
    // leaves 10. At the exact expiry time the window still stays open.
    if (mBattlePassConfig_->expiretime() < ServerClock::GetTimeStamp(true)) {
        CloseWindow();
        return;
    }
    // The text is made only when the shown second changes.
    const auto second = static_cast<std::int64_t>(mBattlePassConfig_->expiretime() / 1000) -
                        static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    if (second == shownSecond_) return;
    shownSecond_ = second;
    std::string remaining = BattlePass::RemainingOf(mBattlePassConfig_.get());
    // A new second can still produce the same text, so the label is rewritten only when the string
    // differs.
    if (remaining == shownTime_) return;
    shownTime_ = std::move(remaining);
    WidgetSupport::SetText(Text_Event_Time.get(), engine::StringFormat::Format(mRemainingText, shownTime_));
}

// Owning the pass opens the token rewards of levels already reached, so the buttons and the rows
// are both redrawn.
void UI_Token::OnPaymentPayload(const std::string& argument) {
    if (closed_ || !BattlePass::IsPassResult(argument)) return;
    RefreshUI();
    for (Bg_Reward_ItemSAComponent* row : passItemList)
        if (row) row->RefreshState();
    FireRefreshEvent(RefreshGroups::kChestBox_CheckOnQueue);
}

// The player's own way out; unlike a close at season end, it first asks the play page to refresh
// its pass tips.
void UI_Token::Back() {
    if (closed_) return;
    FireRefreshEvent(RefreshGroups::kPage_Play_RefreshPassTips);
    CloseWindow();
}

void UI_Token::CloseWindow() {
    if (closed_) return;
    // Set before the actual close, so calls arriving meanwhile return at once.
    closed_ = true;
    CloseRefusingClicks();
}

// Also sets closed_, because the window can be destroyed without CloseWindow. The upload, sync and
// menu restore run only if Init got as far as hiding the menu.
void UI_Token::OnDestroy() {
    closed_ = true;
    if (GameManager* gm = LiveGameManager(); gm && built_) {
        gm->UpLoadUserData(false);
        gm->Sync();
        gm->ShowOrHideMainMenu(true);
    }
    // The listener captured this window, so it is removed before the window goes away; the
    // existence check avoids asking for a manager that is already gone.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Token_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Token);

}  // namespace game
