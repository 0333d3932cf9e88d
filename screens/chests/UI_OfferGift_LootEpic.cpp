/*
 * Runs a prize wheel from button press to reward. Press checks the lottery is running and the
 * player can pay, StartSpin draws the slot, and the Turn coroutine animates the wheel to it before
 * handing over to SingleResult or FiveStep. A positive TurnTimes marks a five-spin run, and
 * isTurning locks the other controls until the result is ready to show. Cost, milestone count and
 * grant are settled together at the end, by SingleResult or DelayToShowAllRewards. Init must load
 * the milestones before it refreshes their progress bar.
 */
#include "screens/chests/UI_OfferGift_LootEpic.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/TableLinks.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/GrandRewardSAComponent.h"
#include "screens/chests/Icon_TurnChestSAComponent.h"
#include "screens/chests/LootEpicRules.h"
#include "screens/chests/LootEpic_Wheel_ItemSAComponent.h"
#include "screens/chests/Panel_LootTicketSAComponent.h"
#include "screens/chests/ShopChestBlock.h"
#include "screens/chests/WheelRewardSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr int kSortingCap = 50;
constexpr int kNextSortingOrder = 101;
constexpr int kTipNoTickets = 117;
constexpr int kSoundTick = 13;
constexpr int kSoundStop = 14;
// Row of the wingman that InitWheelData puts in an equipment slot when the lottery names no usable
// piece.
constexpr int kWingmanFallbackRow = 3;
constexpr int kGoldRow = static_cast<int>(ItemType::eGold);
constexpr float kOnceSeconds = 3;
constexpr float kFiveStepSeconds = 2;
constexpr float kResultDelay = 0.8f;
constexpr float kRunEndDelay = 0.5f;
constexpr float kFade = 0.3f;
constexpr float kPop = 0.25f;
constexpr float kPopInfo = 0.3f;
constexpr float kHighlightTilt = 36.5f;
constexpr int kRunSpins = 5;

// Gaps in seconds between tick sounds, short in the middle and longer at the end to follow the
// slowing wheel. These add up to 2.55 s, inside the 3 s single spin; the five-spin list adds up to
// 1.75 s, inside its 2 s. A changed spin time needs its list changed too, or ticks run past the
// stop or end too early.
const std::vector<float> kOnceTicks = {0.3f, 0.2f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f};
const std::vector<float> kFiveTicks = {0.3f, 0.2f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.2f, 0.3f};

void Track(const std::string& event, const std::string& value = {}) {
    NimboSdk::Instance().TrackEvent(event, value);
}

void Play(engine::GameObject* fx) {
    if (auto* ps = fx ? fx->GetComponent<engine::ParticleSystem>() : nullptr) ps->Play();
}

// Returns the wheel's rotation in the range 0 up to 360. std::fmod keeps the sign of its input, so
// -90 stays -90 and needs the added turn to become 270. A missing wheel counts as 0.
float WheelAngle(const engine::Image* wheel) {
    if (!wheel) return 0;
    const float z = std::fmod(wheel->transform()->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

}  // namespace

// Without a running lottery the window leaves at once. mEndTime then keeps its initial 0, which
// makes both Step and Press do nothing while the window waits to be removed.
void UI_OfferGift_LootEpic::Init() {
    GameRunningData* model = LiveRunningData();
    if (!model || !model->mEpicLotto) {
        engine::Log::Warning("UI_OfferGift_LootEpic: no epic lottery is running; the window closes");
        Leave();
        return;
    }
    chests::CapSorting(gameObject(), kSortingCap, kNextSortingOrder);
    InitBtnListener();
    // The rule, result and ticket panels start transparent and inactive, and the two popups at
    // scale 0, because Toggle animates from whatever state it finds when it opens them.
    if (Panel_Rule_LootEpic) {
        if (auto* group = Panel_Rule_LootEpic->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
        if (PopupRule) PopupRule->SetLocalScale({0, 0, 0});
        UI_WindowBase::SetShown(Panel_Rule_LootEpic, false);
    }
    // The label's own text is the format pattern, so it has to be read before Step writes the
    // first remaining time over it.
    mTimeStr = WidgetSupport::LabelFormat(Text_TimeRemaining.get());
    // endtime is in milliseconds, while mEndTime and the clock it is compared with in Step are in
    // seconds.
    mEndTime = static_cast<std::int64_t>(model->mEpicLotto->endtime() / 1000);
    IintGrandTotalRewards();
    RefreshGrandProgress(false);
    RefreshTickets();
    InitWheelData();
    if (Panel_GetRewardSAComponent* panel = Panel_GetReward.get()) {
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
        panel->SetRewardsUIEnable(false);
        // Spinning again from the result panel goes through the same Press as the wheel's own
        // buttons, so it meets the same checks; only the milestone popup is left alone.
        panel->onAgain = [this](AgainButton b) { Press(b, false); };
        UI_WindowBase::SetShown(panel, false);
    }
    if (Panel_LootTicketSAComponent* tickets = Panel_LootTicket.get()) {
        tickets->Build();
        if (auto* group = tickets->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
        if (tickets->PopupTicket) tickets->PopupTicket->SetLocalScale({0, 0, 0});
        UI_WindowBase::SetShown(tickets, false);
    }
}

void UI_OfferGift_LootEpic::InitBtnListener() {
    // Adds the listener only if the button exists, so a layout lacking one of these buttons still
    // initialises.
    const auto on = [](const engine::Ref<engine::Button>& b, std::function<void()> f) {
        if (b) b->onClick().AddListener(std::move(f));
    };
    on(Btn_Turn_1, [this] { Press(AgainButton::eOnce, true); });
    on(Btn_Turn_1_Gem, [this] { Press(AgainButton::eOnceGem, true); });
    on(Btn_Turn_5, [this] { Press(AgainButton::eFive, true); });
    on(Btn_Turn_5_Gem, [this] { Press(AgainButton::eFiveGem, true); });
    on(Btn_Skip, [this] { Skip(); });
    on(Btn_Info, [this] {
        if (isTurning) return;
        HidePop();
        Toggle(Panel_Rule_LootEpic ? Panel_Rule_LootEpic->gameObject() : nullptr, PopupRule.get(), isRuleAct, true);
        UI_WindowBase::SetShown(Text_Desc_Odds, false);
    });
    const auto closeRule = [this] {
        Toggle(Panel_Rule_LootEpic ? Panel_Rule_LootEpic->gameObject() : nullptr, PopupRule.get(), isRuleAct, false);
    };
    on(Btn_Close_Rule, closeRule);
    on(Panel_Rule_LootEpic, closeRule);
    Panel_LootTicketSAComponent* tickets = Panel_LootTicket.get();
    // Opens or closes the ticket panel. Closing first recounts the tickets, since the count
    // decides which spin buttons show.
    const auto ticketPanel = [this](bool open) {
        Panel_LootTicketSAComponent* t = Panel_LootTicket.get();
        if (!t) return;
        if (!open) RefreshTickets();
        Toggle(t->gameObject(), t->PopupTicket.get(), isLootTickestAct, open);
    };
    on(Btn_GetLootTicket, [this, ticketPanel] {
        if (isTurning || !Panel_LootTicket) return;
        ticketPanel(!Panel_LootTicket->gameObject()->activeSelf());
    });
    if (tickets) {
        on(tickets->Btn_Close_Ticket, [ticketPanel] { ticketPanel(false); });
        if (auto* bg = tickets->GetComponent<engine::Button>())
            bg->onClick().AddListener([ticketPanel] { ticketPanel(false); });
    }
    on(Panel_Wheel, [this] { HidePop(); });
    on(Btn_Back, [this] {
        if (!isTurning) Leave();
    });
    // The back key undoes one layer at a time: the rule panel, then the ticket panel, then the
    // window itself. While a panel is animating, the wheel is turning or the result panel is open,
    // the key does nothing.
    RejoinBackKey([this] {
        const bool ruleOpen = Panel_Rule_LootEpic && Panel_Rule_LootEpic->gameObject()->activeSelf();
        const bool ticketsOpen = Panel_LootTicket && Panel_LootTicket->gameObject()->activeSelf();
        if (isRuleAct || isLootTickestAct || isTurning || (Panel_GetReward && Panel_GetReward->Open())) return;
        if (ruleOpen)
            Toggle(Panel_Rule_LootEpic->gameObject(), PopupRule.get(), isRuleAct, false);
        else if (ticketsOpen)
            Toggle(Panel_LootTicket->gameObject(), Panel_LootTicket->PopupTicket.get(), isLootTickestAct, false);
        else
            Leave();
    });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        engine::GameObject* owner = gameObject();
        // Events are registered under this window's game object, the same key OnDestroy uses to
        // unregister them; the callbacks capture this and must not outlive it.
        ui->RegisterRefreshEvent(
            owner,
            [this](const std::string& a) {
                // The event argument is a milestone index as text. Requiring the parse to reach
                // the end of the string means "3" opens a popup, while "3a" or an empty argument
                // is ignored.
                int index = 0;
                const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), index);
                if (ec == std::errc() && end == a.data() + a.size()) ShowExpRewardsPop(index);
            },
            RefreshGroups::kGrandRewards_Info_Pop);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string&) { HidePop(); }, RefreshGroups::kGrandRewards_Info_Hide);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string&) { RefreshTickets(); }, RefreshGroups::kLootEpic_RefreshTickets);
    }
}

// Fades a panel and scales its popup in or out. acting is the caller's flag for that panel: it is
// set for the length of the animation, and a second request in that time is dropped. A closing
// panel stays active until the animation completes, otherwise it would vanish at once. Without a
// popup there is no scale to wait for, so the end step runs immediately.
void UI_OfferGift_LootEpic::Toggle(engine::GameObject* panel, engine::Transform* popup, bool& acting, bool open) {
    if (!panel || acting) return;
    acting = true;
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    engine::Ref<UI_OfferGift_LootEpic> self(this);
    engine::Ref<engine::GameObject> target(panel);
    // Points into this window, which is why the completion callback tests self before it writes
    // through the pointer.
    bool* flag = &acting;
    const auto done = [self, target, flag, open] {
        if (!self) return;
        *flag = false;
        if (!open && target) target->SetActive(false);
    };
    if (open) panel->SetActive(true);
    if (group) engine::UiTweens::Fade(group, open ? 1.0f : 0.0f, kFade).SetLink(panel);
    if (popup)
        engine::TransformTweens::Scale(popup, open ? 1.0f : 0.0f, kPop)
            .SetEase(open ? engine::Ease::OutBack : engine::Ease::InBack)
            .SetLink(panel)
            .OnComplete(done);
    else
        done();
}

void UI_OfferGift_LootEpic::IintGrandTotalRewards() {
    mGrandTotalRewards.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Event_Draw_Box);
    for (int row = 0; row < rows; ++row) {
        GrandTotalAward award;
        // A row that fails to load is logged and left out, so the other milestones still work.
        // Indexes into mGrandTotalRewards therefore count loaded rows, not table rows.
        try {
            award.Init(row);
        } catch (const std::exception& e) {
            engine::Log::Warningf("UI_OfferGift_LootEpic: milestone row {} unreadable: {}", row, e.what());
            continue;
        }
        mGrandTotalRewards.push_back(std::move(award));
    }
    // Takes the last loaded milestone as the highest, which relies on the table being in rising
    // order of needed spins. It is set before the template check below, so the count and its cap
    // work even without chest icons.
    if (!mGrandTotalRewards.empty()) mMaxGrandCount = mGrandTotalRewards.back().mNeedTimes_;
    Icon_TurnChestSAComponent* templ = Icon_TurnChest.get();
    auto* bar = Slider_TurnTime ? dynamic_cast<engine::RectTransform*>(Slider_TurnTime->transform()) : nullptr;
    if (!templ) return;
    const float width = bar ? bar->sizeDelta().x : 0;
    const engine::Vector3 origin = bar ? bar->localPosition() : engine::Vector3{};
    const float n = static_cast<float>(mGrandTotalRewards.size());
    for (std::size_t k = 0; k < mGrandTotalRewards.size(); ++k) {
        Icon_TurnChestSAComponent* chest = templ;
        if (k > 0) {
            engine::GameObject* made = engine::Object::Instantiate(templ->gameObject(), templ->transform()->parent());
            chest = made ? made->GetComponent<Icon_TurnChestSAComponent>() : nullptr;
        }
        if (!chest) continue;
        // Spreads the chests evenly along the bar, measured from its centre, with the last one at
        // the right end. With a width of 400 and four milestones the offsets are -100, 0, 100 and
        // 200.
        const float step = width * static_cast<float>(k + 1) / n - width / 2;
        chest->transform()->SetLocalPosition({origin.x + step, origin.y, origin.z});
        chest->InitWithData(mGrandTotalRewards[k]);
        mGrandTotalRewardItems.emplace_back(chest);
    }
}

// Builds three things per wheel slot: the prize, its draw weight and its share of mTotalRatio. The
// prize and weight lists must stay the same length and order, because one index from GetRandIndex
// picks the weight, the prize and the anchor. mTotalRatio is added to and not reset here, so this
// is meant to run once per window.
void UI_OfferGift_LootEpic::InitWheelData() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const EpicLotto& lotto = *model->mEpicLotto;
    // Takes the equipment from the lottery's own list rather than the table. An entry that is
    // absent or cannot be turned into an item is replaced by a wingman, so the slot still has a
    // prize.
    const auto equipment = [&](int which) -> std::shared_ptr<BaseItemData> {
        if (which < lotto.tableequipments_size())
            if (auto piece = GrandTotalAward::FromWireId(lotto.tableequipments(which))) return piece;
        engine::Log::Warningf("UI_OfferGift_LootEpic: equipment slot {} holds a wingman instead", which == 0 ? 0 : 5);
        return model->CreateBaseItem(ItemTable::kWingman, kWingmanFallbackRow, 1, 1, 0);
    };
    int slot = 0;
    ForEachLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_Event_Draw2, 0,
                [&](int table, int row, const std::vector<int>& v) {
                    const int i = slot++;
                    if (v.size() < 3) {
                        // The slot is still filled, with no prize and weight 0. Skipping it would
                        // shift each later prize to the wrong anchor and move the equipment away
                        // from slots 0 and 5.
                        engine::Log::Warningf("UI_OfferGift_LootEpic: wheel link {} lacks its weight or count", i);
                        mWheelItemDataList.push_back(nullptr);
                        mWheelItemRatioList.push_back(0);
                        return;
                    }
                    std::shared_ptr<BaseItemData> prize;
                    // Slots 0 and 5 hold the lottery's equipment entries 0 and 1; the item their
                    // table link names is not used, though its weight is.
                    if (i == 0 || i == 5) {
                        prize = equipment(i == 0 ? 0 : 1);
                    } else {
                        const bool gold = table == ItemTable::kItem && row == kGoldRow;
                        // Gold is the one prize whose amount is worked out, from the player's gold
                        // income data and the link's count; other prizes use the count as it
                        // stands.
                        const int count = gold ? LootEpicRules::CalculateCoinCount(model->mGoldSellDataList_,
                                                                                   model->GetTimeCollecGoldVal(), v[2])
                                               : v[2];
                        prize = model->CreateBaseItem(table, row, count, 1, 0);
                    }
                    mWheelItemDataList.push_back(std::move(prize));
                    // A negative weight counts as 0, so it cannot pull the total below the sum of
                    // the weights stored in the list.
                    const int weight = std::max(0, v[1]);
                    mWheelItemRatioList.push_back(weight);
                    mTotalRatio += weight;
                });
    InitWheelItems();
}

void UI_OfferGift_LootEpic::InitWheelItems() {
    mWheelTrans_.clear();
    if (Img_Wheel)
        for (std::size_t i = 0; i < mWheelItemDataList.size(); ++i)
            mWheelTrans_.emplace_back(Img_Wheel->transform()->Find("Anchor" + std::to_string(i)));
    LootEpic_Wheel_ItemSAComponent* templ = LootEpic_Wheel_Item.get();
    for (std::size_t i = 0; i < mWheelItemDataList.size() && templ; ++i) {
        LootEpic_Wheel_ItemSAComponent* cell = templ;
        // Slot 0 uses the template itself where it already sits; later slots get a copy placed at
        // the centre of their own anchor, so they turn with the wheel.
        if (i > 0) {
            engine::Transform* anchor = mWheelTrans_[i].get();
            engine::GameObject* made = engine::Object::Instantiate(templ->gameObject(), anchor);
            cell = made ? made->GetComponent<LootEpic_Wheel_ItemSAComponent>() : nullptr;
            if (cell) cell->transform()->SetLocalPosition({0, 0, 0});
        }
        if (cell) cell->InitWithData(static_cast<int>(i), mWheelItemDataList[i]);
    }
}

// Draws a slot by weight: a random number within the weight total is mapped to a slot by SlotOf.
// Press refuses a total of 0 before any draw is made.
int UI_OfferGift_LootEpic::GetRandIndex() const {
    return LootEpicRules::SlotOf(mWheelItemRatioList, engine::Random::Range(0, mTotalRatio));
}

// Checks that a spin may start and records how it will be paid; nothing is charged here.
// ConsumeCost later charges by mCurCostType, and isTurning keeps a second press from changing that
// in between. hidePop is false when the press comes from the result panel.
void UI_OfferGift_LootEpic::Press(AgainButton button, bool hidePop) {
    if (hidePop) HidePop();
    GameRunningData* model = LiveRunningData();
    if (isTurning || mEndTime <= 0 || !model) return;
    if (mTotalRatio <= 0) {
        engine::Log::Error("UI_OfferGift_LootEpic: every wheel weight is 0; nothing can be drawn");
        return;
    }
    const bool five = button == AgainButton::eFive || button == AgainButton::eFiveGem;
    const bool gem = button == AgainButton::eOnceGem || button == AgainButton::eFiveGem;
    if (gem) {
        if (model->DiamondCount() < (five ? mCostGemFiveTimes : mCostGemOnce)) {
            model->ShowTips(chests::kTipNoDiamonds, true, "");
            Track("Epictreasure_show");
            return;
        }
    } else if (chests::StorageCount(ItemType::eLottoTicket) < (five ? kRunSpins : 1)) {
        model->ShowTips(kTipNoTickets, false, "");
        return;
    }
    mCurCostType =
        five ? (gem ? CostType::eFiveGem : CostType::eFiveTicket) : (gem ? CostType::eOneGem : CostType::eOneTicket);
    if (five) {
        // Marks a five-spin run. A single spin leaves this at 0, which is how Turn later tells the
        // two apart and why Skip ignores single spins.
        TurnTimes = kRunSpins;
        FiveRewards.clear();
        if (GetReward_List)
            for (int c = GetReward_List->childCount() - 1; c >= 0; --c) {
                engine::GameObject* child = GetReward_List->GetChild(c)->gameObject();
                if (WheelReward && child == WheelReward->gameObject())
                    child->SetActive(false);
                else
                    engine::Object::Destroy(child);
            }
        UI_WindowBase::SetShown(BBg, true);
        UI_WindowBase::SetShown(Btn_GetLootTicket, false);
    }
    StartSpin(five);
}

// Settles the result before the wheel moves: the slot is drawn here and Turn only animates towards
// it. The tick coroutine of an earlier spin is stopped first, since isTurning stays true between
// the spins of a run and would not end it.
void UI_OfferGift_LootEpic::StartSpin(bool five) {
    mRandIndex = GetRandIndex();
    isTurning = true;
    StopCoroutine(ticks_);
    ticks_ = StartCoroutine(Ticks(five ? kFiveTicks : kOnceTicks));
    FiveTween = StartCoroutine(
        Turn(five ? kFiveStepSeconds : kOnceSeconds, five ? LootEpicRules::kTurnsFive : LootEpicRules::kTurnsOnce));
}

engine::Routine UI_OfferGift_LootEpic::Turn(float seconds, int turns) {
    const float from = WheelAngle(Img_Wheel.get());
    lastLanding_ = engine::Random::Range(LootEpicRules::kOffsetLow, LootEpicRules::kOffsetHigh);
    const float by = LootEpicRules::TurnDegrees(turns, mRandIndex, lastLanding_, from);
    float t = 0;
    while (t < seconds) {
        co_await engine::NextFrame();
        t += static_cast<float>(engine::Time::deltaTime());
        const float angle = from + by * LootEpicRules::WheelCurveOnce(t / seconds);
        if (Img_Wheel) Img_Wheel->transform()->SetLocalEulerAngles({0, 0, std::fmod(angle, 360.0f)});
    }
    ShowSelectedParticle();
    const engine::WaitForSeconds wait(kResultDelay);
    co_await wait;
    if (TurnTimes > 0)
        FiveStep();
    else
        SingleResult();
}

// Plays one tick after each gap and stops early once isTurning is cleared. The gaps are taken by
// value, so the coroutine keeps its own copy while suspended.
engine::Routine UI_OfferGift_LootEpic::Ticks(std::vector<float> gaps) {
    GameManager* gm = LiveGameManager();
    for (const float gap : gaps) {
        const engine::WaitForSeconds wait(gap);
        co_await wait;
        if (!isTurning) co_return;
        if (gm) gm->PlaySound(kSoundTick);
    }
}

void UI_OfferGift_LootEpic::ShowSelectedParticle() {
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(kSoundStop);
    const float b = std::fmod(WheelAngle(Img_Wheel.get()), static_cast<float>(LootEpicRules::kSlotDegrees));
    // Lines the highlight up with the nearest slot centre, since the wheel stops a little off it.
    // A remainder above half a slot is measured back from the next centre: 30 becomes -6 and gives
    // a tilt of -42.5, while 5 stays 5 and gives -31.5.
    if (Canvas1) Canvas1->SetLocalEulerAngles({0, 0, (b > 18 ? b - 36 : b) - kHighlightTilt});
    Play(SelectedParticle1.get());
    if (SelectedParticle2 && mRandIndex >= 0 && static_cast<std::size_t>(mRandIndex) < mWheelTrans_.size() &&
        mWheelTrans_[static_cast<std::size_t>(mRandIndex)]) {
        SelectedParticle2->transform()->SetPosition(mWheelTrans_[static_cast<std::size_t>(mRandIndex)]->position());
        Play(SelectedParticle2.get());
    }
}

// Reports a win only for the two equipment slots, 0 and 5; other slots send nothing.
void UI_OfferGift_LootEpic::TrackWin(int slot) const {
    if (slot == 0) Track("EpictReward_2");
    if (slot == 5) Track("EpictReward_1");
}

// Ends a single spin: unlocks the controls, charges the cost, counts the spin and hands the prize
// to the result panel. A slot without a prize still opens this path, with an empty reward list.
void UI_OfferGift_LootEpic::SingleResult() {
    isTurning = false;
    ConsumeCost();
    AddGrandTotalTimes(1);
    GameRunningData* model = LiveRunningData();
    std::vector<std::shared_ptr<BaseItemData>> rewards;
    // The conditional yields a temporary pointer, which the const reference keeps alive to the end
    // of the method.
    const auto& prize = mRandIndex >= 0 && static_cast<std::size_t>(mRandIndex) < mWheelItemDataList.size()
                            ? mWheelItemDataList[static_cast<std::size_t>(mRandIndex)]
                            : nullptr;
    if (prize && model) rewards = LootEpicRules::Pieces(*prize, *model);
    if (Panel_GetReward) Panel_GetReward->GetRewards(rewards, false);
    TrackWin(mRandIndex);
}

// Records one landed spin of a run and starts the next, or closes the run after the last.
// mTempTimes moves the progress bar ahead of the stored count: with 40 stored, the third spin
// shows 43 while the stored value is still 40.
void UI_OfferGift_LootEpic::FiveStep() {
    ++mTempTimes;
    RefreshGrandProgress(true);
    FiveRewards.push_back(mRandIndex);
    --TurnTimes;
    if (WheelReward && mRandIndex >= 0 && static_cast<std::size_t>(mRandIndex) < mWheelItemDataList.size()) {
        engine::GameObject* made = engine::Object::Instantiate(WheelReward->gameObject(), GetReward_List.get());
        if (auto* cell = made ? made->GetComponent<WheelRewardSAComponent>() : nullptr) {
            made->SetActive(true);
            cell->InitWithData(mWheelItemDataList[static_cast<std::size_t>(mRandIndex)]);
        }
    }
    if (TurnTimes > 0) {
        StartSpin(true);
        return;
    }
    // All five slots are known by now, so skipping has nothing left to do; ShowRunLater enables
    // the button again.
    if (Btn_Skip) Btn_Skip->SetInteractable(false);
    DelayToShowAllRewards(kRunEndDelay);
}

// Cuts a run short by drawing the slots not yet recorded. With two results recorded, three more
// are drawn; the spin in progress is not among the recorded ones. Both coroutines must stop first,
// or Turn would still reach its end and process another result.
void UI_OfferGift_LootEpic::Skip() {
    if (TurnTimes <= 0 || !isTurning) return;
    StopCoroutine(FiveTween);
    StopCoroutine(ticks_);
    TurnTimes = 0;
    while (FiveRewards.size() < static_cast<std::size_t>(kRunSpins)) FiveRewards.push_back(GetRandIndex());
    if (Btn_Skip) Btn_Skip->SetInteractable(false);
    DelayToShowAllRewards(0);
}

// Closes a run, whether it was played out or skipped. mTempTimes has to be 0 before the five spins
// are added to the stored count, otherwise the bar would count them twice. FiveRewards is emptied
// only after the grant and the tracking have read it.
void UI_OfferGift_LootEpic::DelayToShowAllRewards(float delayTime) {
    // The run is paid, counted and granted now; the panel only shows it after the delay.
    mTempTimes = 0;
    ConsumeCost();
    AddGrandTotalTimes(kRunSpins);
    GameRunningData* model = LiveRunningData();
    if (model && Panel_GetReward)
        Panel_GetReward->Grant(LootEpicRules::RunRewards(mWheelItemDataList, FiveRewards, *model));
    for (const int slot : FiveRewards) TrackWin(slot);
    FiveRewards.clear();
    FiveTween = StartCoroutine(ShowRunLater(delayTime));
}

engine::Routine UI_OfferGift_LootEpic::ShowRunLater(float delayTime) {
    const engine::WaitForSeconds wait(delayTime);
    co_await wait;
    // Released only here, so during the delay no new spin can start and neither the back button
    // nor the back key can leave the window.
    isTurning = false;
    if (Btn_Skip) Btn_Skip->SetInteractable(true);
    UI_WindowBase::SetShown(BBg, false);
    UI_WindowBase::SetShown(Btn_GetLootTicket, true);
    if (Panel_GetReward) Panel_GetReward->ShowGranted(true);
}

// Charges the cost chosen in Press, then syncs and recounts the tickets, because the payment may
// change which spin buttons should show.
void UI_OfferGift_LootEpic::ConsumeCost() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (!model || !gm) return;
    switch (mCurCostType) {
        case CostType::eOneTicket:
            model->ConsumeStorageItem(ItemType::eLottoTicket, 1, true, "");
            Track("Epictreasure_once");
            break;
        case CostType::eOneGem:
            model->ConsumeStorageItem(ItemType::eDiamond, mCostGemOnce, true, "gem_LootEpicOne");
            // The record carries the list price of each pack, whatever the configured cost.
            Track("Epictreasure_gems", "value,120");
            Track("Epictreasure_once");
            break;
        case CostType::eFiveTicket:
            model->ConsumeStorageItem(ItemType::eLottoTicket, kRunSpins, true, "");
            Track("Epictreasure_Five");
            break;
        case CostType::eFiveGem:
            model->ConsumeStorageItem(ItemType::eDiamond, mCostGemFiveTimes, true, "gem_LootEpicFive");
            Track("Epictreasure_gems", "value,540");
            Track("Epictreasure_Five");
            break;
    }
    gm->Sync();
    RefreshTickets();
}

// Adds finished spins to the stored total and stops at the last milestone: with a maximum of 200,
// 198 plus 5 is stored as 200.
void UI_OfferGift_LootEpic::AddGrandTotalTimes(int times) {
    if (GameManager* gm = LiveGameManager())
        gm->mGrandTotalTimes_ = std::min(gm->mGrandTotalTimes_ + times, mMaxGrandCount);
    RefreshGrandProgress(true);
}

// Shows stored spins plus those of a run not yet settled. The needed counts go to GrandProgress
// along with the spins, so the bar can follow the milestones, whose chests stand at even distances
// whatever their counts.
void UI_OfferGift_LootEpic::RefreshGrandProgress(bool act) {
    const GameManager* gm = LiveGameManager();
    const int spins = (gm ? gm->mGrandTotalTimes_ : 0) + mTempTimes;
    WidgetSupport::SetText(Text_TurnTime_Num.get(), std::to_string(spins) + "/" + std::to_string(mMaxGrandCount));
    std::vector<int> needs;
    for (const auto& row : mGrandTotalRewards) needs.push_back(row.mNeedTimes_);
    if (Slider_TurnTime) Slider_TurnTime->SetValue(LootEpicRules::GrandProgress(spins, needs));
    for (const auto& chest : mGrandTotalRewardItems)
        if (chest) chest->RefreshStatus(act);
}

// Shows exactly one button of each ticket and gem pair. With 3 tickets the single spin is offered
// for a ticket and the five-spin run for gems.
void UI_OfferGift_LootEpic::RefreshTickets() {
    const int tickets = chests::StorageCount(ItemType::eLottoTicket);
    WidgetSupport::SetText(Text_TocletOwn_Num.get(), std::to_string(tickets));
    UI_WindowBase::SetShown(Btn_Turn_1, tickets >= 1);
    UI_WindowBase::SetShown(Btn_Turn_1_Gem, tickets < 1);
    UI_WindowBase::SetShown(Btn_Turn_5, tickets >= kRunSpins);
    UI_WindowBase::SetShown(Btn_Turn_5_Gem, tickets < kRunSpins);
}

void UI_OfferGift_LootEpic::HidePop() {
    if (ActivityChest_Reward && ActivityChest_Reward->activeSelf()) ActivityChest_Reward->SetActive(false);
}

// Fills the popup with one milestone's rewards and grows it above that chest. The old popup is
// hidden before the checks, so a bad index or a request during the growing animation leaves it
// hidden.
void UI_OfferGift_LootEpic::ShowExpRewardsPop(int index) {
    HidePop();
    if (index < 0 || index >= static_cast<int>(mGrandTotalRewards.size()) || !popActOver || !ActivityChest_Reward ||
        !GrandReward)
        return;
    engine::Transform* list = GrandReward->transform()->parent();
    // The template lives in the same list as its copies, so it is switched off instead of
    // destroyed. Old cells are destroyed at once and must be visited from the end, as each removal
    // shifts the ones after it.
    for (int c = list->childCount() - 1; c >= 0; --c) {
        engine::GameObject* child = list->GetChild(c)->gameObject();
        if (child == GrandReward->gameObject())
            child->SetActive(false);
        else
            engine::Object::DestroyImmediate(child);
    }
    const auto& awards = mGrandTotalRewards[static_cast<std::size_t>(index)].mAwardList_;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        engine::GameObject* made = engine::Object::Instantiate(GrandReward->gameObject(), list);
        if (auto* cell = made ? made->GetComponent<GrandRewardSAComponent>() : nullptr) {
            made->SetActive(true);
            cell->InitWithData(awards[i], static_cast<int>(i));
        }
    }
    engine::Transform* pop = ActivityChest_Reward->transform();
    if (static_cast<std::size_t>(index) < mGrandTotalRewardItems.size() && mGrandTotalRewardItems[index]) {
        const engine::Vector3 at = mGrandTotalRewardItems[static_cast<std::size_t>(index)]->transform()->position();
        const engine::Vector3 now = pop->position();
        // Only x follows the chest; the popup keeps its own height and depth.
        pop->SetPosition({at.x, now.y, now.z});
    }
    ActivityChest_Reward->SetActive(true);
    pop->SetLocalScale({0, 0, 0});
    popActOver = false;
    engine::Ref<UI_OfferGift_LootEpic> self(this);
    engine::TransformTweens::Scale(pop, 1.0f, kPopInfo)
        .SetEase(engine::Ease::OutBack)
        .SetLink(ActivityChest_Reward.get())
        .OnComplete([self] {
            if (self) self->popActOver = true;
        });
}

void UI_OfferGift_LootEpic::Update() {
    Step(static_cast<float>(engine::Time::deltaTime()));
}

// Updates the remaining time about once a second. mTimeInterval starts at 1, so the first frame
// with a positive dt already passes the test and fills the label without a second's wait.
void UI_OfferGift_LootEpic::Step(float dt) {
    if (mEndTime < 1) return;
    mTimeInterval += dt;
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    const GameManager* gm = LiveGameManager();
    const std::int64_t left = mEndTime - static_cast<std::int64_t>(gm ? gm->GetTimeStamp(false) : 0);
    if (left <= 0) {
        // Marks the lottery as over: later calls return at the first line, and Press refuses new
        // spins because mEndTime is no longer positive.
        mEndTime = -1;
        return;
    }
    WidgetSupport::SetText(Text_TimeRemaining.get(), Format(mTimeStr, ShopChestBlock::TwoUnitTime(left)));
}

// Several exits lead here, so left_ lets only the first one through and the window is removed
// once. Further clicks are refused until it is gone.
void UI_OfferGift_LootEpic::Leave() {
    if (left_) return;
    left_ = true;
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

// Drops the refresh events before the base class is torn down, as their callbacks use this window.
// The manager is asked for only if it exists, since it may already be gone at shutdown.
void UI_OfferGift_LootEpic::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    chests::PanelDestroyed();
    UI_OfferGift_LootEpic_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_LootEpic);

}  // namespace game
