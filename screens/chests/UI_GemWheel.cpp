/*
 * Runs a wheel on which the player stakes diamonds. Init reads the rate sets, fixes a stake and
 * draws a slot, so the outcome is settled before the start button is pressed. StartSpin books the
 * stake, the winnings and the used spin together and prepares the next stake; Step then only
 * animates towards the drawn slot, and EndTurn opens the dialog. Once that dialog has closed,
 * RefreshResultAndUI draws for the next spin. mIsUpdate_ covers the turn and waitingDialog_ the
 * dialog, and StartSpin does nothing while either is set.
 */
#include "screens/chests/UI_GemWheel.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/ShopChestBlock.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <memory>
#include <vector>

namespace game {

namespace {

constexpr int kTipEventOver = 75;
constexpr int kTipNoSpins = 50;
constexpr int kSpinsPerEvent = 5;
// Milliseconds. 60999 / 1000 is 60, so spins are refused once 60 whole seconds or fewer remain; at
// 61000 a spin is still allowed.
constexpr std::int64_t kRefuseFromMs = 60999;

void Track(const std::string& event, const std::string& value) {
    NimboSdk::Instance().TrackEvent(event, value);
}

int ControlCount() {
    GameRunningData* model = LiveRunningData();
    return model && model->mGemWheelConfig_ ? static_cast<int>(model->mGemWheelConfig_->gemwheelcontrolcount()) : 0;
}

}  // namespace

int UI_GemWheel::SpinsLeft() const {
    GameRunningData* model = LiveRunningData();
    return model && model->mGemWheelData_ ? static_cast<int>(model->mGemWheelData_->remainbuynumber()) : 0;
}

void UI_GemWheel::Init() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // The label's own text is the pattern, so it has to be read before RefreshResultAndUI
    // overwrites it with a finished text.
    mStrPlayTimes_ = WidgetSupport::LabelFormat(Text_PlayTimes.get());
    mTimeStr = WidgetSupport::LabelFormat(Text_Time.get());
    mRates_ = GemWheelRules::ReadRates();
    if (gm && model) {
        InitRateAndConsumeGem(true, model->DiamondCount());
        if (gm->mIsFirstOpenGemWheel_) {
            gm->mIsFirstOpenGemWheel_ = false;
            gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
            if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kCheckGemWheel);
        }
    }
    RefreshResultAndUI();
    if (Btn_Back)
        Btn_Back->onClick().AddListener([this] {
            if (!mIsUpdate_) Leave();
        });
    RejoinBackKey([this] {
        if (mIsUpdate_) return;
        RefuseClicksUntilDestroyed();
        Leave();
    });
    if (Btn_Start) Btn_Start->onClick().AddListener([this] { StartSpin(); });
    UI_WindowBase::SetShown(Btn_Info, false);
    // Without a config mEndTime stays 0, which Step takes as having no countdown to run.
    if (model && model->mGemWheelConfig_)
        mEndTime = static_cast<std::int64_t>(model->mGemWheelConfig_->endtime());
    else
        engine::Log::Error("UI_GemWheel: opened without a gem-wheel event");
}

// Chooses the rate set and fixes the stake. A stake already stored in GameManager is kept, so
// reopening the window does not reprice it; StartSpin sets the stored value to 0 first in order to
// get a new one.
void UI_GemWheel::InitRateAndConsumeGem(bool isInit, int count) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const int control = ControlCount();
    const int pending = gm->mConsumeGemCount_.Value();
    // Reported only from the untouched state, with no stake stored and five spins left. The flag
    // is saved so that reopening does not report it again.
    if (isInit && !gm->mGemWheelDotTag_ && pending == 0 && SpinsLeft() == kSpinsPerEvent) {
        Track(count < control ? "Higher_GemsTurntable" : "Below_GemsTurntable", "");
        gm->mGemWheelDotTag_ = true;
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
    // The index is never set back, so a balance that later drops below the limit keeps the second
    // set while the window lives.
    if (count >= GemWheelRules::kSecondSetFrom) mRateIndex_ = 1;
    if (pending != 0) return;
    gm->SetConsumGemCout(GemWheelRules::Bet(count, SpinsLeft(), control));
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
}

// Runs after InitRateAndConsumeGem, because it uses the rate index and shows the stored stake. The
// slot drawn here is the one the next StartSpin pays out on, and resetting spin_ would cut short a
// turn in progress.
void UI_GemWheel::RefreshResultAndUI() {
    const GemWheelRules::Rates& rates = mRateIndex_ ? mRates_.second : mRates_.first;
    mRandResult_ = GemWheelRules::Slot(rates, engine::Random::Range(0, 100), mRandResult_);
    mRandRaius_ = engine::Random::Range(-205, -155);
    GameManager* gm = LiveGameManager();
    WidgetSupport::SetText(Text_Bet.get(), std::to_string(gm ? gm->mConsumeGemCount_.Value() : 0));
    WidgetSupport::SetText(Text_PlayTimes.get(), ScreenControls::FormatOne(mStrPlayTimes_, SpinsLeft()));
    spin_.reset();
    swayTime_ = 0;
}

void UI_GemWheel::StartSpin() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (mIsUpdate_ || waitingDialog_ || !gm || !model || !model->mGemWheelData_) return;
    const int bet = gm->mConsumeGemCount_.Value();
    // The refusals come before anything is changed, so a refused press costs neither diamonds nor
    // a spin.
    if (mIsActivityOver_) {
        model->ShowTips(kTipEventOver, false, "");
        return;
    }
    if (SpinsLeft() <= 0) {
        model->ShowTips(kTipNoSpins, false, "");
        return;
    }
    if (model->DiamondCount() < bet) {
        if (model->ShowTips(chests::kTipNoDiamonds, true, "") && !gm->mGewWheelPopBuyGem_) {
            gm->mGewWheelPopBuyGem_ = true;
            gm->saveDotData(gm->mArchiveData_.get(), true, false);
            Track("GemturntableBuy_show", "");
        }
        return;
    }
    model->ConsumeStorageItem(ItemType::eDiamond, bet, true, "none");
    mGetGemCount_ = GemWheelRules::Winnings(mRandResult_, bet);
    // SpinsLeft was checked to be above zero, so the unsigned count cannot wrap. It is lowered
    // before the next stake is computed, since that stake depends on the spins left.
    model->mGemWheelData_->set_remainbuynumber(static_cast<std::uint32_t>(SpinsLeft() - 1));
    gm->SaveSection("SaveGemWheelData", gm->mArchiveData_.get(), true, false);
    UI_WindowBase::SetShown(Btn_Start, false);
    UI_WindowBase::SetShown(Text_PlayTimes, false);
    if (Img_Wheel) Img_Wheel->transform()->SetLocalEulerAngles({0, 0, 0});
    spin_.emplace(mRandResult_, mRandRaius_);
    mIsUpdate_ = true;
    // The net result: a stake of 100 that wins 150 reports 50, and a win below the stake reports a
    // negative number.
    Track("Get_Gemturntable_Gem", "value," + std::to_string(mGetGemCount_ - bet));
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "start_gem_wheel", -bet, false);
    // A stored stake other than 0 would make the next call return early and keep the old bet. The
    // winnings are added to the count by hand because they reach the balance only afterwards: 900
    // left and 150 won gives 1050.
    gm->SetConsumGemCout(0);
    InitRateAndConsumeGem(false, model->DiamondCount() + mGetGemCount_);
    model->ChangeGoldOrDiamondWithEventName(ItemType::eDiamond, mGetGemCount_, true, "gem_GemWheel");
    gm->Sync();
    gm->UpLoadUserData(false);
    // The count is already lowered, so the first of five spins gives 5 - 4 = 1 and the last gives
    // 5 - 0 = 5.
    Track("GemturntableStart_" + std::to_string(kSpinsPerEvent - SpinsLeft()), "");
}

void UI_GemWheel::Update() {
    Step(static_cast<float>(engine::Time::deltaTime()));
}

void UI_GemWheel::Step(float dt) {
    if (mIsUpdate_ && spin_) {
        chests::ShowWheelFrame(spin_->Step(), Img_Wheel.get(), Img_Hand.get(), swayTime_,
                               static_cast<float>(engine::Time::unscaledDeltaTime()), gameObject());
        if (!spin_->Turning()) EndTurn();
    }
    // The dialog's closing is noticed by polling. Only then does the start button return, together
    // with a newly drawn slot.
    if (waitingDialog_ && !WidgetSupport::IsPopUpOpen(WindowNames::kUI_GotItem)) {
        waitingDialog_ = false;
        UI_WindowBase::SetShown(Btn_Start, true);
        UI_WindowBase::SetShown(Text_PlayTimes, true);
        RefreshResultAndUI();
    }
    if (mEndTime == 0) return;
    // mTimeInterval starts at 1, so the first frame with a positive dt already fills the label;
    // later refreshes come a little over a second apart.
    mTimeInterval += dt;
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    GameManager* gm = LiveGameManager();
    const std::int64_t left = mEndTime - static_cast<std::int64_t>(gm ? gm->GetTimeStamp(true) : 0);
    if (left < 1000) {
        // Zeroing the end time keeps this block from running again before the window is destroyed.
        mEndTime = 0;
        RefuseClicksUntilDestroyed();
        Leave();
        return;
    }
    if (left <= kRefuseFromMs) mIsActivityOver_ = true;
    WidgetSupport::SetText(Text_Time.get(), Format(mTimeStr, ShopChestBlock::TwoUnitTime(left / 1000)));
}

void UI_GemWheel::EndTurn() {
    mIsUpdate_ = false;
    GameManager* gm = LiveGameManager();
    if (auto* got = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_GotItem>(
            WindowNames::kUI_GotItem, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition)) {
        // Already in the balance: the dialog only shows it.
        const std::vector<std::shared_ptr<BaseItemData>> won = {ItemData::CreateDiamondItem(mGetGemCount_)};
        got->InitWithData(BaseItemView::Of(won), false, false, "");
        waitingDialog_ = true;
    } else {
        // With no dialog there is nothing to wait for, so the next spin is offered at once.
        waitingDialog_ = false;
        UI_WindowBase::SetShown(Btn_Start, true);
        UI_WindowBase::SetShown(Text_PlayTimes, true);
        RefreshResultAndUI();
    }
    if (gm)
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "local_get_gem_wheel_reward", mGetGemCount_,
                                   false);
}

void UI_GemWheel::Leave() {
    // The timer, the back key and the button all lead here; only the first call removes the
    // window.
    if (left_) return;
    left_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

void UI_GemWheel::OnDestroy() {
    chests::PanelDestroyed();
    UI_GemWheel_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_GemWheel);

}  // namespace game
