/*
 * Runs the shop page's chest slots: the timer and price arithmetic, a button for each chest state,
 * and the page that picks between them. The page redraws on refresh events, has the model check
 * its chests, then hands the matching button a copy of its chest before activating it. Buttons
 * draw names and skins from that copy, but go back to the model by slot number for taps,
 * countdowns and queue marks, where the current state matters. Controls are bound before the first
 * draw, and event listeners are dropped on destruction.
 */
#include "screens/chests/ChestSlots.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestSlotWindows.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

// ---- the arithmetic ----

ChestSlot::Duration ChestSlot::DurationOf(int t) {
    // Compares whole minutes, so spare seconds don't spoil a whole hour: 3659 gives 60 == 60 and
    // reads 1 hour, but 3660 gives 61 and reads 61 minutes.
    if (t >= 3600 && t / 60 == (t / 3600) * 60) return {DurationUnit::Hours, t / 3600};
    if (t >= 3600) return {DurationUnit::Minutes, t / 60};
    if (t < 60) return {DurationUnit::Seconds, t};
    return {DurationUnit::Minutes, t / 60};
}

int ChestSlot::TimeLeft(const TimeLimitBox& box) {
    const auto now = static_cast<std::int32_t>(ServerClock::GetTimeStamp(false));
    // A 3600-second chest opened at 1000 has 3000 left at 1600. The result goes negative once the
    // time has passed, so Poll tests for less than 1 and not for exactly 0.
    return box.mCostTime_ + static_cast<std::int32_t>(box.mOpenTime_) - now;
}

int ChestSlot::FinishNowPrice(int secondsLeft, int costDiamond) {
    // Dividing as double keeps the fraction for ceil: 601 seconds is just over one step and counts
    // as 2, so a chest costing 5 asks 10. Integer division would have charged for 1.
    return static_cast<int>(std::ceil(static_cast<double>(secondsLeft) / 60.0 / 10.0)) * costDiamond;
}

std::pair<int, int> ChestSlot::RewardRange(const TimeLimitBox& box, int rank) {
    if (box.mIndex_ != 0) return {box.mDiamondMinCount_, box.mDiamondMaxCount_};
    // Ranks count from 0, so the lowest still earns one share. With rank 2, base 100, gold 50 and
    // float 10, r is 3, the middle is 250, the spread 30, and the range 220 to 280.
    const int r = rank + 1;
    const int base = box.mBaseGoldCount_ + box.mGoldCount_ * r;
    const int spread = box.mGoldFloatCount_ * r;
    return {base - spread, base + spread};
}

std::string ChestSlot::RewardRangeText(const TimeLimitBox& box, int rank) {
    const auto [low, high] = RewardRange(box, rank);
    return fmt::format("{}-{}", low, high);
}

const TimeLimitBox* ChestSlot::BoxAt(int slot) {
    GameRunningData* model = LiveRunningData();
    if (!model) return nullptr;
    const auto& slots = model->GetTimeLimitBoxDic();
    const auto it = slots.find(slot);
    // Null means no live model or an empty slot. Otherwise this is the model's own entry, so look
    // it up again for each use and don't store the pointer.
    return it == slots.end() ? nullptr : &it->second;
}

void ChestSlot::SetSkin(engine::SkeletonGraphic* skelo, int row, bool everyRare) {
    const bool rare = everyRare ? row != 0 : row == 1;
    // Other rows keep the skin they already have; nothing here puts a default back.
    if (!skelo || !rare) return;
    if (engine::Skeleton* skeleton = skelo->skeleton()) skeleton->SetSkin("js");
}

void ChestSlot::Countdown::Restart(bool on) {
    mUpdateTag = on;
    mTimeInterval = 1.0f;
    shownLeft = -1;
}

ChestSlot::Countdown::Step ChestSlot::Countdown::Update(int slot, float dt, int& left) {
    if (!mUpdateTag) return Step::None;
    mTimeInterval += dt;
    if (mTimeInterval < 1.0f) return Step::None;
    // Set to zero, not reduced by one, so a long frame causes a single poll: 0.5 plus 2.0 gives
    // 2.5, and the extra 1.5 is dropped.
    mTimeInterval = 0;
    return Poll(slot, left);
}

ChestSlot::Countdown::Step ChestSlot::Countdown::Poll(int slot, int& left) {
    const TimeLimitBox* box = BoxAt(slot);
    if (!box || box->mState_ != TimeLimitBoxState::eTiming) {
        mUpdateTag = false;
        return Step::None;
    }
    left = TimeLeft(*box);
    if (left < 1) {
        // Switched off before the model is told, so this countdown is already stopped while the
        // model handles the end.
        mUpdateTag = false;
        // Two pollers may end one timer; the second finds it ready already.
        if (GameRunningData* model = LiveRunningData()) model->TimeLimitBoxTimingOver(slot);
        // `left` is below 1 here. The unlocking button draws only on Shown, so it never prints a
        // zero or negative time.
        return Step::Ended;
    }
    // The texts change only with the second shown.
    if (left == shownLeft) return Step::None;
    shownLeft = left;
    return Step::Shown;
}

// ---- the slot buttons ----

void ChestSlotButton::InitWithData(const TimeLimitBox& box, int slot) {
    mBoxData = box;
    mPosIndex = slot;
    // Before Start the controls aren't bound yet, so the data just waits for Start's own Draw.
    if (started_) Draw();
}

void ChestSlotButton::Start() {
    started_ = true;
    BindUIComponents();
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnTap(); });
    Draw();
}

void ChestSlotButton::OnTap() {
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    if (!box) return;
    const TimeLimitBox copy = *box;
    // The slot goes into the callback by value, so the callback doesn't need this button.
    const int slot = mPosIndex;
    OpenWindow<UI_UnlockChest>(UI_UnlockChest::kName, "PopUp",
                               [&copy, slot](UI_UnlockChest& w) { w.InitWithData(copy, slot); });
}

void Btn_Chest_UnlockSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("Btn_Chest_UnlockSAComponent", transform());
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
    bind(Text_TMP_Type, "Text_TMP_Type", "Text_TMP_Type", "Text");
    bind(Text_TMP_Time_H, "Text_TMP_Time_H", "Text_TMP_Time_H", "Text");
    bind(Text_TMP_Time_M, "Text_TMP_Time_M", "Text_TMP_Time_M", "Text");
    bind(Text_TMP_Time_S, "Text_TMP_Time_S", "Text_TMP_Time_S", "Text");
    bind(Text_TMP_lock, "Text_TMP_lock", "Text_TMP_lock", "GameObject");
    bind(Bg_Queued, "Bg_Queued", "Bg_Queued", "GameObject");
    bind(Text_TMP_CanQueue, "Text_TMP_CanQueue", "Text_TMP_CanQueue", "GameObject");
    // Read at bind time, before Draw writes numbers over the labels. The order is hours, minutes,
    // seconds, the same as DurationUnit, because Draw uses the unit as an index.
    formats_ = {WidgetSupport::LabelFormat(Text_TMP_Time_H.get()), WidgetSupport::LabelFormat(Text_TMP_Time_M.get()),
                WidgetSupport::LabelFormat(Text_TMP_Time_S.get())};
    // Keeps a repeated bind from registering twice, and tells OnDestroy whether there is anything
    // to unregister.
    if (!listening_)
        if (UI_Manager* ui = UI_Manager::GetInstance()) {
            listening_ = true;
            ui->RegisterRefreshEvent(
                gameObject(), [this](const std::string&) { RefreshQueue(); }, "ChestBox_CheckOnQueue");
        }
}

void Btn_Chest_UnlockSAComponent::Draw() {
    if (!mBoxData) return;
    WidgetSupport::SetText(Text_TMP_Type.get(), mBoxData->mName_());
    const ChestSlot::Duration d = ChestSlot::DurationOf(mBoxData->mCostTime_);
    const std::array<engine::Text*, 3> labels = {Text_TMP_Time_H.get(), Text_TMP_Time_M.get(), Text_TMP_Time_S.get()};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Exactly one unit matches: for 5400 seconds the unit is Minutes, index 1, so only the
        // middle label is shown, filled with 90.
        const bool chosen = static_cast<std::size_t>(d.unit) == i;
        if (!labels[i]) continue;
        labels[i]->gameObject()->SetActive(chosen);
        if (chosen) labels[i]->SetText(engine::StringFormat::Format(formats_[i], d.value));
    }
    ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, false);
    RefreshQueue();
}

void Btn_Chest_UnlockSAComponent::RefreshQueue() {
    // The queue mark comes from the model and not from mBoxData, whose copy may predate the event
    // that led here.
    const GameRunningData* model = LiveRunningData();
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    if (!model || !box) return;
    const bool pass = model->mHasPassToken_;
    // The three conditions exclude each other: without the pass only the lock shows, and with it
    // either the queued mark or the can-queue text.
    ScreenControls::SetShown(Text_TMP_lock, !pass);
    ScreenControls::SetShown(Bg_Queued, pass && box->mQueueTag_);
    ScreenControls::SetShown(Text_TMP_CanQueue, pass && !box->mQueueTag_);
}

void Btn_Chest_UnlockSAComponent::OnDestroy() {
    if (listening_ && UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

void Btn_Chest_UnlockingSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("Btn_Chest_UnlockingSAComponent", transform());
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
    bind(Text_CountTime, "Text_CountTime", "Text_CountTime", "Text");
    bind(Text_TMP_GemNum, "Text_TMP_GemNum", "Text_TMP_GemNum", "Text");
}

void Btn_Chest_UnlockingSAComponent::Draw() {
    if (!mBoxData) return;
    ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, false);
    // Each redraw restarts the countdown, so the time and price are filled in by the next Update
    // and not here.
    countdown.Restart(true);
}

void Btn_Chest_UnlockingSAComponent::Update() {
    int left = 0;
    if (countdown.Update(mPosIndex, static_cast<float>(engine::Time::deltaTime()), left) ==
        ChestSlot::Countdown::Step::Shown)
        Show(left);
}

void Btn_Chest_UnlockingSAComponent::Poll() {
    int left = 0;
    // Skips the one-second wait, but still reports Shown only if the second has changed since the
    // last one drawn.
    if (countdown.Poll(mPosIndex, left) == ChestSlot::Countdown::Step::Shown) Show(left);
}

void Btn_Chest_UnlockingSAComponent::Show(int left) {
    const TimeLimitBox* box = ChestSlot::BoxAt(mPosIndex);
    if (const GameRunningData* model = LiveRunningData())
        WidgetSupport::SetText(Text_CountTime.get(), model->GetTimeStr(left));
    // The price follows the same `left` as the clock text, so the two agree: 1500 seconds is 2.5
    // steps, rounded up to 3, and at 4 diamonds shows 12.
    if (box)
        WidgetSupport::SetText(Text_TMP_GemNum.get(),
                               std::to_string(ChestSlot::FinishNowPrice(left, box->mCostDiamond_)));
}

void Btn_Chest_UnlockedSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("Btn_Chest_UnlockedSAComponent", transform());
    bind(SkeloBox, "SkeloBox", "SkeloBox", "SkeletonGraphic");
}

void Btn_Chest_UnlockedSAComponent::Draw() {
    if (mBoxData) ChestSlot::SetSkin(SkeloBox.get(), mBoxData->mIndex_, false);
}

void Btn_Chest_UnlockedSAComponent::OnTap() {
    GameRunningData* model = LiveRunningData();
    // A ready chest skips the chooser and is opened through the model by its slot; an empty slot
    // does nothing.
    if (model && ChestSlot::BoxAt(mPosIndex)) model->OpenTimeLimitBox(mPosIndex);
}

// ---- the shop page's slots ----

void ChestSlotsSAComponent::Start() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Redraw(); }, "ChestBox_RefreshBoxState");
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RemoveClickTips(); }, "ChestBox_RemoveClickTips");
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // The slots are redrawn even when the notice is already up, since only the window
                // is limited to one.
                Redraw();
                // One notice, however many slot views hear the chest go.
                UI_Manager* manager = UI_Manager::GetInstance();
                if (manager && !manager->IsWindowExist(UI_Tips_ChestSlotFilled::kName))
                    OpenWindow(UI_Tips_ChestSlotFilled::kName, "PopUp");
            },
            "ChestBox_BoxFlyToEmail");
    }
    const GameManager* gm = LiveGameManager();
    // Covers a tag set before this page began to listen for the event.
    if (gm && gm->mTimeLimitBoxTipsTag_) RemoveClickTips();
    Redraw();
}

void ChestSlotsSAComponent::Redraw() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    // Runs before any slot is read, so the lookups below see the chests as the check leaves them.
    model->CheckTimeLimitBoxData();
    for (int slot = 0; slot < ChestSlot::kSlots; ++slot) {
        engine::Transform* holder = transform()->Find("Slot" + std::to_string(slot));
        if (!holder) continue;
        const TimeLimitBox* box = ChestSlot::BoxAt(slot);
        // The eLocked given to an empty slot is only a filler: `shown` also requires a box, so no
        // button appears there.
        const auto state = box ? box->mState_ : TimeLimitBoxState::eLocked;
        ScreenControls::SetShown(holder, "Empty", !box);
        const std::array<std::pair<const char*, TimeLimitBoxState>, 3> kinds = {
            {{"Btn_Chest_Unlock", TimeLimitBoxState::eLocked},
             {"Btn_Chest_Unlocking", TimeLimitBoxState::eTiming},
             {"Btn_Chest_Unlocked", TimeLimitBoxState::eReadyOpen}}};
        for (const auto& [name, kind] : kinds) {
            engine::Transform* t = holder->Find(name);
            if (!t) continue;
            const bool shown = box && state == kind;
            // Handed its chest before it first becomes active.
            if (shown)
                if (auto* button = t->gameObject()->GetComponent<ChestSlotButton>()) button->InitWithData(*box, slot);
            t->gameObject()->SetActive(shown);
        }
    }
}

void ChestSlotsSAComponent::RemoveClickTips() {
    ScreenControls::SetShown(transform(), "Img_ClickTips", false);
}

void ChestSlotsSAComponent::OnDestroy() {
    // The call names only the object, not an event, so it stands for all three registrations made
    // in Start. The check comes first because the manager may be gone by teardown.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(ChestSlotButton);
ENGINE_REGISTER_TYPE(Btn_Chest_UnlockSAComponent);
ENGINE_REGISTER_TYPE(Btn_Chest_UnlockingSAComponent);
ENGINE_REGISTER_TYPE(Btn_Chest_UnlockedSAComponent);
ENGINE_REGISTER_TYPE(ChestSlotsSAComponent);

}  // namespace game
