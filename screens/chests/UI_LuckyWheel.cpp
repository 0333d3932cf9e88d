/*
 * Runs the prize wheel from set-up to payout. setTableType loads the prizes and fixes the result,
 * and Init pauses the game and wires the buttons. OnStart or StartVideoSpin then creates the spin,
 * which Step advances frame by frame until it stops and EndTurn pays the prize. `isUpdate` marks a
 * turning wheel and `ended_` a finished one, so a window gives one spin at most. Closing is
 * delayed through the window's own timers, and OnDestroy lifts the pause.
 */
#include "screens/chests/UI_LuckyWheel.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/StageSkill.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

namespace game {

namespace {

constexpr int kTipNoVideo = 41;
constexpr int kStopSound = 14;
constexpr float kPauseSeconds = 0.6f;

bool IsVipMedal(int chargeType) {
    for (const int medal : {20, 21, 36, 37, 42, 43})
        if (chargeType == medal) return true;
    return false;
}

}  // namespace

// Chooses between the free and the video wheel. Init looks at the type to fill the remaining-times
// label and to listen for payments, so for the video wheel this has to run before Init.
void UI_LuckyWheel::setTableType(LuckyWheelType type) {
    mWheelType = type;
    const bool video = type == LuckyWheelType::TTT_ad;
    if (video) {
        RejoinBackKey([this] { OnBack(); });
        NimboSdk::Instance().TrackEvent("wheelvideo_show", "");
    } else {
        // The free wheel gets an empty back action: it has no back button either, and closes only
        // after its spin.
        RejoinBackKey({});
    }
    UI_WindowBase::SetShown(Btn_Start, !video);
    UI_WindowBase::SetShown(Text_Times, video);
    UI_WindowBase::SetShown(Btn_Back, video);
    UI_WindowBase::SetShown(Btn_VideoStart, video);
    UI_WindowBase::SetShown(Img_TicketGroup, false);
    GameRunningData* model = LiveRunningData();
    tableItems = model ? model->GetLuckyWheelData(static_cast<int>(type)) : decltype(tableItems){};
    itemList.clear();
    engine::Transform* wheel = Img_Wheel ? Img_Wheel->transform() : nullptr;
    engine::Transform* first = wheel ? wheel->Find("Wheel_Item_Pos1/Wheel_Item") : nullptr;
    // The cell already under the first anchor doubles as the template. Prize index 1 goes to
    // Wheel_Item_Pos2, index 2 to Wheel_Item_Pos3 and so on. A missing anchor ends the loop, so
    // `itemList` can be shorter than `tableItems`, and EndTurn checks the two separately.
    for (std::size_t i = 0; i < tableItems.size() && first; ++i) {
        engine::GameObject* cell = first->gameObject();
        if (i > 0) {
            engine::Transform* anchor = wheel->Find("Wheel_Item_Pos" + std::to_string(i + 1));
            if (!anchor) break;
            cell = engine::Object::Instantiate(first->gameObject(), anchor);
            cell->transform()->SetLocalPosition(engine::Vector3::zero());
        }
        FillCell(cell, tableItems[i]);
        itemList.push_back(cell);
    }
    // The result is settled here, before any button is pressed. The spin is only played towards
    // it, and EndTurn pays the prize at this same index.
    randResult = engine::Random::Range(0, 6);
    randRaius = engine::Random::Range(-205, -155);
}

void UI_LuckyWheel::FillCell(engine::GameObject* cell, const std::shared_ptr<BaseItemData>& prize) {
    if (!cell || !prize) return;
    engine::Transform* t = cell->transform();
    engine::Transform* count = t->Find("Text_Count");
    // Skills show no count and a smaller icon. Both branches set visibility and scale outright,
    // because a cloned cell starts with whatever the first prize left on it.
    const bool skill = prize->mBaseItemType_ == BaseItemType::eSkill;
    if (count) {
        UI_WindowBase::SetShown(count, !skill);
        if (auto* text = count->gameObject()->GetComponent<engine::Text>())
            text->SetText(std::to_string(prize->mCount_()));
    }
    if (engine::Transform* icon = t->Find("Img_Icon")) {
        icon->SetLocalScale(engine::Vector3::one() * (skill ? 0.65f : 1.0f));
        prize->GetIcon(WidgetSupport::IntoImage(icon->gameObject()->GetComponent<engine::Image>()));
    }
}

void UI_LuckyWheel::Init() {
    GameManager* gm = LiveGameManager();
    if (gm) {
        gm->PauseGame(true, kPauseSeconds, engine::Ease::OutSine);
        // Remembers that this window asked for the pause, so OnDestroy lifts it only in that case.
        paused_ = true;
        if (IPlayer* player = gm->mPlayer_.get()) player->SetPlayerCanControl(false);
    }
    if (Btn_Start) Btn_Start->onClick().AddListener([this] { OnStart(); });
    if (Btn_VideoStart) Btn_VideoStart->onClick().AddListener([this] { OnVideoStart(); });
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { OnBack(); });
    if (Btn_Vip)
        Btn_Vip->onClick().AddListener([] {
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_Vip, WidgetSupport::kPopUp,
                                                                 UI_Manager::UIAddType::eSuperposition);
        });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // Both events can change what a video spin costs the player, so they share one refresh.
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTicket(); }, RefreshGroups::kRefreshMovieTicket);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTicket(); }, RefreshGroups::kRefreshShow_AD);
    }
    RefreshTicket();
    if (mWheelType == LuckyWheelType::TTT_ad && gm) {
        // The label's own text serves as the format pattern. With 2 times left of 5, its
        // placeholder is filled with "2/5".
        const std::string pattern = WidgetSupport::LabelFormat(Text_Times.get());
        WidgetSupport::SetText(
            Text_Times.get(),
            fmt::format(fmt::runtime(pattern), fmt::format("{}/{}", gm->mAdTurntableTimes, gm->mAdTurntableMaxTimes)));
        UI_WindowBase::SetShown(Img_SilverVip, false);
        UI_WindowBase::SetShown(Img_GoldVip, false);
        ListenForPaymentPayloads();
    }
}

// Shows how the next video spin is paid: with 3 tickets the label reads 3/1 beside the ticket
// icon, with none the video icon appears instead. A missing model counts as no tickets.
void UI_LuckyWheel::RefreshTicket() {
    GameRunningData* model = LiveRunningData();
    const int tickets = model ? model->GetMovieTicketCount() : 0;
    const char* color = tickets < 1 ? "#FF0000" : "#FFDF04";
    WidgetSupport::SetText(Text_TicketCount.get(), fmt::format("<color={}>{}</color>/1", color, tickets));
    UI_WindowBase::SetShown(Img_VideoIcon, tickets < 1);
    UI_WindowBase::SetShown(Img_TicketIcon, tickets >= 1);
    UI_WindowBase::SetShown(Text_TicketCount, tickets >= 1);
}

void UI_LuckyWheel::OnStart() {
    // Refuses a tap while the wheel turns, after it has stopped, and on the video wheel, whose
    // spin must go through OnVideoStart.
    if (isUpdate || ended_ || mWheelType == LuckyWheelType::TTT_ad) return;
    UI_WindowBase::SetShown(Btn_Start, false);
    spin_.emplace(randResult, randRaius);
    isUpdate = true;
}

void UI_LuckyWheel::OnVideoStart() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (isUpdate || ended_ || !gm || !model || video_.IsWaiting()) return;
    // A ticket is used before any video is considered, so this path works even when no video is
    // ready.
    if (model->GetMovieTicketCount() >= 1) {
        model->ConsumeMovieTicket(1, "consume_MovieTicket");
        StartVideoSpin();
        return;
    }
    if (!RewardedVideo::IsReady()) {
        gm->ShowTips(kTipNoVideo);
        return;
    }
    // Locked while the video is up. Every callback below unlocks it again, so a video that brings
    // no spin leaves the button usable for another try.
    if (Btn_VideoStart) Btn_VideoStart->SetInteractable(false);
    const auto again = [this] {
        if (Btn_VideoStart) Btn_VideoStart->SetInteractable(true);
    };
    video_.Show(
        [this] {
            if (GameManager* g = LiveGameManager())
                g->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
            StartVideoSpin();
            if (Btn_VideoStart) Btn_VideoStart->SetInteractable(true);
        },
        again, [again](NimboSdk::AdEventType) { again(); }, 1);
    TrackEventHelper::TrackRewardVideo("wheel");
    const int wave = gm->GetCurrentWaveIndex();
    // Passes for waves 10, 20, 30 and 40 only; the lower bound keeps out wave 0, which is also
    // divisible by ten. Wave 20 sends start_c2w20_AD_Wheel.
    if (gm->mCurrentStageIndex_ == 1 && wave % 10 == 0 && wave >= 10 && wave <= 40)
        NimboSdk::Instance().TrackEvent(fmt::format("start_c2w{}_AD_Wheel", wave), "");
    gm->OnlineLink().doAdPlayDot();
}

void UI_LuckyWheel::StartVideoSpin() {
    GameManager* gm = LiveGameManager();
    if (isUpdate || ended_) return;
    // From here the spin is paid for, so the back key and the back button are both taken away
    // until the prize is given.
    RejoinBackKey({});
    UI_WindowBase::SetShown(Btn_VideoStart, false);
    UI_WindowBase::SetShown(Img_TicketGroup, false);
    UI_WindowBase::SetShown(Btn_Back, false);
    UI_WindowBase::SetShown(Img_VipGroup, false);
    spin_.emplace(randResult, randRaius);
    isUpdate = true;
    if (gm) {
        // The remaining times stop at zero: 3 becomes 2, but 0 stays 0. The sync follows the
        // change so that it carries the new number.
        if (gm->mAdTurntableTimes > 0) --gm->mAdTurntableTimes;
        gm->Sync();
    }
}

void UI_LuckyWheel::OnBack() {
    if (isUpdate || ended_ || mWheelType != LuckyWheelType::TTT_ad) return;
    RefuseClicksUntilDestroyed();
    UI_WindowBase::SetShown(Btn_VideoStart, false);
    UI_WindowBase::SetShown(Img_TicketGroup, false);
    UI_WindowBase::SetShown(Btn_Back, false);
    Leave();
}

void UI_LuckyWheel::Update() {
    // Unscaled time is needed because the window holds the game paused; at time scale 0 the scaled
    // delta is 0 and the timers would stand still.
    Step(static_cast<float>(engine::Time::unscaledDeltaTime()));
}

void UI_LuckyWheel::Step(float unscaledDt) {
    // The index moves on only past timers that are still running, since erasing shifts the next
    // one into the same place. The action is moved out and its entry erased before the call,
    // because an action may itself add a timer and reallocate the vector.
    for (std::size_t i = 0; i < timers_.size();) {
        timers_[i].first -= unscaledDt;
        if (timers_[i].first > 0) {
            ++i;
            continue;
        }
        auto action = std::move(timers_[i].second);
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
        if (action) action();
    }
    // Checked after the timers, not before: EndTurn clears `isUpdate`, and the delayed closing it
    // schedules still has to count down.
    if (!isUpdate || !spin_) return;
    chests::ShowWheelFrame(spin_->Step(), Img_Wheel.get(), Img_Hand.get(), swayTime_, unscaledDt, gameObject());
    if (!spin_->Turning()) EndTurn();
}

void UI_LuckyWheel::Later(float seconds, std::function<void()> action) {
    timers_.emplace_back(seconds, std::move(action));
}

void UI_LuckyWheel::EndTurn() {
    isUpdate = false;
    ended_ = true;
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm) return;
    IPlayer* player = gm->mPlayer_.get();
    if (player) player->SetPlayerCanControl(false);
    gm->PlaySound(kStopSound);
    // Captures nothing and looks the game manager up again when called, so it stays valid even if
    // it runs after this window is gone.
    const auto regain = [] {
        GameManager* g = LiveGameManager();
        if (IPlayer* p = g ? g->mPlayer_.get() : nullptr) p->SetPlayerCanControl(true);
    };
    // A negative result would turn into a huge unsigned value, so the single bounds check covers
    // both ends.
    const std::size_t slot = static_cast<std::size_t>(randResult);
    const std::shared_ptr<BaseItemData> prize = slot < tableItems.size() ? tableItems[slot] : nullptr;
    if (!prize) {
        engine::Log::Error("UI_LuckyWheel: no prize on slot " + std::to_string(randResult));
        regain();
        Leave();
        return;
    }
    engine::GameObject* cell = slot < itemList.size() ? itemList[slot] : nullptr;
    // A skill flies from its cell, or from the origin when the cell is missing. `regain` is handed
    // to the flight here, so the timer below only closes the window.
    if (auto skill = std::dynamic_pointer_cast<StageSkill>(prize)) {
        const engine::Vector3 at = cell ? cell->transform()->position() : engine::Vector3::zero();
        const engine::Quaternion turn = cell ? cell->transform()->rotation() : engine::Quaternion::identity();
        gm->SkillFlyToPlayer(at, turn, 0.6f, skill, false, regain, false, true);
        UI_WindowBase::SetShown(Panel_Fade, false);
        Later(1.0f, [this] { Leave(); });
        return;
    }
    auto item = std::dynamic_pointer_cast<ItemData>(prize);
    // A prize that is neither a skill nor an item is paid out as gold.
    const ItemType type = item ? item->mItemType_() : ItemType::eGold;
    const int count = prize->mCount_();
    if (type == ItemType::eGold && mWheelType == LuckyWheelType::TTT_passLevel) {
        // The coins credit the counter as they land; without the battle's counter objects none would fly.
        if (gm->GetRegisterGameObject("BattleCoin") && gm->GetRegisterGameObject("BattleGoldStartPos") &&
            gm->GetProtoTypeObject("FlyCoin")) {
            gm->ShowBattleGoldCollectEffect(count, cell ? cell->transform() : nullptr);
        } else if (model) {
            engine::Log::Info("UI_LuckyWheel: no coin counter shown, the gold goes to the battle's count");
            // Credits the battle's gold directly: 120 held and a prize of 50 give 170.
            model->SetPlayerGoldInBattleScene(model->PlayerGoldInBattleScene() + count);
        }
        Later(0.1f, [this, regain] {
            regain();
            Leave();
        });
        return;
    }
    gm->ShowItemCollectEffect(type, count, true, true, "gem_LuckyWheel");
    // Added first but due last: each timer counts on its own, so the tracking call below comes at
    // 1.5 s, before the window closes at 2 s. Timers live in the window, and one still pending at
    // its destruction would never run.
    Later(2.0f, [this, regain] {
        regain();
        Leave();
    });
    if (type == ItemType::eDiamond || type == ItemType::eGold)
        Later(1.5f, [type, count] {
            if (GameManager* g = LiveGameManager())
                g->GoodsChangeByTypeDoDot(static_cast<int>(type), "local_get_wheel_reward", count, false);
        });
}

void UI_LuckyWheel::Leave() {
    if (left_) return;
    left_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

void UI_LuckyWheel::OnDestroy() {
    // The video's callbacks hold `this`, so a pending one is cancelled before the window's members
    // go.
    video_.Cancel();
    if (GameManager* gm = LiveGameManager(); gm && paused_) gm->PauseGame(false, kPauseSeconds, engine::Ease::OutSine);
    chests::PanelDestroyed();
    UI_LuckyWheel_Generated::OnDestroy();
}

void UI_LuckyWheel::OnPaymentPayload(const std::string& payId) {
    GameRunningData* m = LiveRunningData();
    // Text that is not a number becomes 0 in atoi. Without a model the type is 0, which is not
    // among the medals, so the payload changes nothing.
    const int type = m ? m->GetChargeInfoTypeFromPayId(std::atoi(payId.c_str())) : 0;
    if (IsVipMedal(type)) UI_WindowBase::SetShown(Text_Times, true);
}

ENGINE_REGISTER_TYPE(UI_LuckyWheel);

}  // namespace game
