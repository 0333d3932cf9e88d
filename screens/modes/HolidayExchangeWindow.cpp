/*
 * Runs a holiday shop where event tokens are exchanged for rewards, next to a list of purchasable
 * packs. HolidayKind supplies what differs between holidays: table row, token, saved counters,
 * event groups and times. Init connects the controls, then loads the exchange rows, then builds
 * the lists from them. A refresh event carrying a row index selects that row and opens the
 * quantity popup, and Exchange spends the tokens for it. ActType is the lock shared by both popups
 * and the back key: it is not eNone while a popup is opening or closing.
 */
#include "screens/modes/HolidayExchangeWindow.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "online/net/NetManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TimeZone.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WorldBossExchange.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/PopupPanel.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// Pack types are consecutive: a first pack of 40 would give 40 to 44. InitUI and OnPaymentPayload
// both rely on this range.
constexpr int kPacks = 5;

void Fire(const std::string& group, const std::string& argument = {}) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
}

std::string LocalDate(std::uint64_t ms) {
    const engine::CivilTime t = ServerClock::TimestampToDateTime(ms, true);
    return fmt::format("{:04}/{:02}/{:02}", t.year, t.month, t.day);
}

}  // namespace

void HolidayExchangeWindow::Init() {
    mGm = LiveGameManager();
    const Controls c = Bound();
    const HolidayKind& kind = KindOf();
    if (c.close) c.close->onClick().AddListener([this] { Leave(); });
    if (c.panel) c.panel->OnClick = [this](engine::PointerEventData&) { Leave(); };
    RegisterBackKey([this] { OnBack(); });
    if (c.minus)
        c.minus->onClick().AddListener([this] {
            if (mMoreCount > 1) SetMoreCount(mMoreCount - 1);
        });
    if (c.plus)
        c.plus->onClick().AddListener([this] {
            if (mMoreCount < mMaxCount) SetMoreCount(mMoreCount + 1);
        });
    if (c.maximum) c.maximum->onClick().AddListener([this] { SetMoreCount(mMaxCount); });
    // Typed text passes through SetMoreCount, so an out-of-range number is corrected in the field
    // when editing ends.
    if (c.input)
        c.input->onEndEdit().AddListener(
            [this](const std::string& text) { SetMoreCount(WorldBossExchange::ParseCount(text)); });
    if (c.redeem) c.redeem->onClick().AddListener([this] { Exchange(); });
    // One handler serves both the opening and the closing buttons, as OprateRuleDes toggles the
    // popup. Taps during a running toggle are dropped by the lock.
    const auto rule = [this] {
        if (ActType != PopType::eNone) return;
        ActType = PopType::eRule;
        OprateRuleDes();
    };
    const auto more = [this] {
        if (ActType != PopType::eNone) return;
        ActType = PopType::eExchange;
        OprateRedeemMore();
    };
    if (c.info) c.info->onClick().AddListener(rule);
    if (c.closeRule) c.closeRule->onClick().AddListener(rule);
    if (c.rulePanel) c.rulePanel->OnClick = [rule](engine::PointerEventData&) { rule(); };
    if (c.closeMore) c.closeMore->onClick().AddListener(more);
    if (c.morePanel) c.morePanel->OnClick = [more](engine::PointerEventData&) { more(); };
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& argument) {
                // The argument is a row index sent as text; the range test drops indexes outside
                // the loaded list.
                if (const int index = WorldBossExchange::ParseCount(argument);
                    index >= 0 && index < static_cast<int>(mExchangeDataList.size()))
                    RefreshExchangeMoreUI(index);
            },
            kind.redeemMore);
        ListenForPaymentPayloads();
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTokens(); }, kind.refreshState);
    }
    // Both popups start closed: panel hidden and transparent, popup scaled to zero.
    for (UI_EventExtend* panel : {c.morePanel, c.rulePanel}) {
        if (!panel) continue;
        UI_WindowBase::SetShown(panel, false);
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    }
    for (engine::Transform* popup : {c.morePopup, c.rulePopup})
        if (popup) popup->SetLocalScale({0, 0, 0});
    if (kind.tracks) NimboSdk::Instance().TrackEvent("ChristmasShow", "");
    // InitUI creates one row per loaded entry, so the data has to come first.
    InitExchangeData();
    InitUI();
}

// Each entry holds five values: reward table, reward row, amount per exchange, token price and
// exchange limit. The rest of the window reads them by these positions, 0 to 4.
void HolidayExchangeWindow::InitExchangeData() {
    const HolidayKind& kind = KindOf();
    mExchangeDataList.clear();
    try {
        int index = 0;
        ForEachLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_XmaxShop, kind.shopRow,
                    [&](int table, int row, const std::vector<int>& v) {
                        // Counts skipped links too, so the log names the position in the table. If
                        // link 1 is skipped, link 2 is logged as 2 but sits at index 1 of the
                        // list.
                        const int at = index++;
                        if (v.size() < 3) {
                            engine::Log::Warningf("[{}] table 77 row {} link {}: fewer than three values; skipped",
                                                  kind.window, kind.shopRow, at);
                            return;
                        }
                        mExchangeDataList.push_back({table, row, v[0], v[1], v[2]});
                    });
    } catch (const std::exception& e) {
        engine::Log::Warningf("[{}] table 77 cannot be read: {}", kind.window, e.what());
    }
    if (!mGm) return;
    std::vector<int>& done = kind.exchangeTimes(*mGm);
    // The saved counters are matched to rows by index alone. When their number differs from the
    // rows, all restart at 0 and are saved, which keeps every row index valid in this vector.
    if (done.size() != mExchangeDataList.size()) {
        done.assign(mExchangeDataList.size(), 0);
        mGm->SaveSection(kind.saver, mGm->mArchiveData_.get(), true, false);
        mGm->Sync();
    }
}

void HolidayExchangeWindow::InitUI() {
    const Controls c = Bound();
    RefreshTime();
    RefreshTokens();
    // Scrolling stays off while the rows are added; WaitToModifyScrollPos turns it on again in the
    // next frame.
    if (c.scroll) c.scroll->SetEnabled(false);
    if (c.rowTemplate && c.rowList) {
        c.rowTemplate->SetActive(false);
        for (std::size_t i = 0; i < mExchangeDataList.size(); ++i) {
            engine::GameObject* row = engine::Object::Instantiate(c.rowTemplate, c.rowList);
            if (!row) continue;
            // The row receives its index in mExchangeDataList, which is also the index of its
            // saved counter.
            InitRow(*row, mExchangeDataList[i], static_cast<int>(i));
            row->SetActive(true);
        }
    }
    if (c.packTemplate && c.packList) {
        c.packTemplate->SetActive(false);
        for (int type = KindOf().firstPack; type < KindOf().firstPack + kPacks; ++type) {
            engine::GameObject* pack = engine::Object::Instantiate(c.packTemplate, c.packList);
            if (!pack) continue;
            InitPack(*pack, type);
            pack->SetActive(true);
        }
    }
    StartCoroutine(WaitToModifyScrollPos());
}

engine::Routine HolidayExchangeWindow::WaitToModifyScrollPos() {
    // Waiting one frame lets the new rows settle before the scroll view reacts to them.
    co_await engine::NextFrame();
    if (engine::ScrollRect* scroll = Bound().scroll) scroll->SetEnabled(true);
}

void HolidayExchangeWindow::RefreshTime() {
    const Controls c = Bound();
    const GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    // Without running data or event times, both labels keep their previous state.
    if (!model || !KindOf().times(*model, start, end)) return;
    const std::uint64_t now = ServerClock::GetTimeStamp(true);
    // Only kinds with a grace day switch to the second label; for the others the date range stays
    // visible after the end.
    const bool grace = KindOf().graceDay && now >= end;
    if (c.time) UI_WindowBase::SetShown(c.time, !grace);
    if (c.time && !grace) {
        const std::string format = WidgetSupport::LabelFormat(c.time);
        std::string text = ScreenControls::FormatText(format, LocalDate(start));
        // The start date is filled in first and the second placeholder is replaced by hand; 3 is
        // the length of \"{1}\". A text without it shows no end date.
        if (const auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, LocalDate(end));
        c.time->SetText(text);
    }
    if (!c.timeOver) return;
    UI_WindowBase::SetShown(c.timeOver, grace);
    if (grace) {
        const std::uint64_t until = end + kGraceMs;
        // The times are unsigned, so subtracting past the limit would wrap to a huge number; the
        // test gives 0 instead. Milliseconds become whole seconds: 90500 left gives 90.
        const std::int64_t left = until > now ? static_cast<std::int64_t>((until - now) / 1000) : 0;
        c.timeOver->SetText(
            ScreenControls::FormatText(WidgetSupport::LabelFormat(c.timeOver), ServerClock::GetOneTimeStrAuto(left)));
    }
}

int HolidayExchangeWindow::Tokens() const {
    const GameRunningData* model = mGm ? mGm->GetRunningData() : nullptr;
    const auto held = model ? model->GetStorageItemByType(KindOf().token) : nullptr;
    // A token the player has never stored counts as 0.
    return held ? held->mCount_() : 0;
}

void HolidayExchangeWindow::RefreshTokens() {
    WidgetSupport::SetText(Bound().tokenCount, std::to_string(Tokens()));
}

// Selects a row for the quantity popup and resets the popup to one exchange. Exchange later works
// on the index and reward stored here.
void HolidayExchangeWindow::RefreshExchangeMoreUI(int index) {
    if (!mGm || index < 0 || index >= static_cast<int>(mExchangeDataList.size())) return;
    const Controls c = Bound();
    const auto& row = mExchangeDataList[static_cast<std::size_t>(index)];
    mExchangeIndex = index;
    const int done = KindOf().exchangeTimes(*mGm)[static_cast<std::size_t>(index)];
    const int tokens = Tokens();
    // The smaller of what the limit leaves and what the tokens pay for. With limit 5, 3 done,
    // price 30 and 100 tokens: min(2, 3) = 2. A price of 0 gives 0 and avoids the division, and a
    // counter above the limit also ends at 0.
    mMaxCount = std::max(0, std::min(row[4] - done, row[3] > 0 ? tokens / row[3] : 0));
    // Starts at 1 even when nothing can be exchanged; Exchange then refuses it.
    mMoreCount = 1;
    WidgetSupport::SetText(c.own, fmt::format("{}/{}", tokens, row[3]));
    if (c.input) c.input->SetTextWithoutNotify("1");
    mReward = mGm->GetRunningData()->CreateBaseItem(row[0], row[1], row[2], 1, 0);
    ShowReward(c.rewardPos);
    // Opens the popup unless a toggle is already running; the new contents are in place by then.
    if (ActType == PopType::eNone) {
        ActType = PopType::eExchange;
        OprateRedeemMore();
    }
}

void HolidayExchangeWindow::ShowReward(engine::Transform* anchor) {
    // The previous icons go back to the pool first, so choosing another row never leaves two icons
    // under the anchor.
    for (engine::Ref<engine::GameObject>* icon : {&mItemObj, &mEquipObj}) {
        if (*icon) WidgetSupport::ReturnToPool(icon->get());
        *icon = nullptr;
    }
    const bool piece = dynamic_cast<BaseEquipmentData*>(mReward.get()) != nullptr;
    if (!anchor || (!piece && !dynamic_cast<ItemData*>(mReward.get()))) return;
    engine::Component* made = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(mReward));
    if (!made) return;
    made->transform()->SetParent(anchor, false);
    made->transform()->SetLocalPosition({0, 0, 0});
    // The icon is for display only; its buttons, inactive ones included, are made unresponsive.
    for (auto* s : made->gameObject()->GetComponentsInChildren<engine::Selectable>(true)) s->SetInteractable(false);
    (piece ? mEquipObj : mItemObj) = made->gameObject();
}

void HolidayExchangeWindow::SetMoreCount(int count) {
    // std::clamp needs an upper bound no smaller than the lower one, so a maximum below 1 is
    // handled apart. With maximum 4, 9 becomes 4 and 0 becomes 1.
    mMoreCount = mMaxCount < 1 ? 1 : std::clamp(count, 1, mMaxCount);
    // Written without notification, so the correction does not count as new input.
    if (engine::InputField* input = Bound().input) input->SetTextWithoutNotify(std::to_string(mMoreCount));
}

// Checks the connection, quantity, limit and tokens before changing anything, so every false
// return leaves tokens and counters untouched.
bool HolidayExchangeWindow::Exchange() {
    if (!mGm || mExchangeIndex < 0 || mExchangeIndex >= static_cast<int>(mExchangeDataList.size())) return false;
    if (!NetManager::CheckNetConnectAndPopTips()) return false;
    const HolidayKind& kind = KindOf();
    GameRunningData& model = *mGm->GetRunningData();
    const auto& row = mExchangeDataList[static_cast<std::size_t>(mExchangeIndex)];
    std::vector<int>& done = kind.exchangeTimes(*mGm);
    const int cost = mMoreCount * row[3];
    // Checked again here: the panel's quantity may be older than the tokens and the limit.
    const int left = row[4] - done[static_cast<std::size_t>(mExchangeIndex)];
    // A price of 0 or less is refused outright, in line with the maximum of 0 that the popup
    // computes for it.
    if (mMoreCount < 1 || mMoreCount > left || cost > Tokens() || row[3] <= 0) {
        engine::Log::Warningf("[{}] exchange of {} × row {}: {} tokens and {} left allow no such exchange", kind.window,
                              mMoreCount, mExchangeIndex, Tokens(), left);
        model.ShowTips(Localizer::Get("Holiday_Exchange_Refused"), true);
        return false;
    }
    std::vector<std::shared_ptr<BaseItemData>> rewards;
    if (dynamic_cast<BaseEquipmentData*>(mReward.get())) {
        // Equipment is created as separate objects, one per exchange, while items share one stack.
        // Three exchanges of 10 make a single item stack of 30, but three pieces of equipment.
        for (int i = 0; i < mMoreCount; ++i) rewards.push_back(model.CreateBaseItem(row[0], row[1], row[2], 1, 0));
    } else if (dynamic_cast<ItemData*>(mReward.get())) {
        rewards.push_back(model.CreateBaseItem(row[0], row[1], row[2] * mMoreCount, 1, 0));
    }
    // Tokens, count and rewards reach the save file together.
    model.ConsumeStorageItem(kind.token, cost, true, "");
    done[static_cast<std::size_t>(mExchangeIndex)] += mMoreCount;
    mGm->SaveSection(kind.saver, mGm->mArchiveData_.get(), true, false);
    mGm->Sync();
    if (rewards.empty()) {
        mGm->UpLoadUserData(false);
        mGm->SaveLink().SaveIfDirty();
    } else {
        // The counter was raised and its section saved above, so the grant comes after the
        // exchange has been recorded.
        mGm->GrantItems(rewards, kind.reason, true);
    }
    if (kind.tracks) {
        NimboSdk::Instance().TrackEvent("ChristmasUse", fmt::format("value,{}", cost));
        // Reward events are numbered from 1: row 0 reports as ChristmasReward_1.
        NimboSdk::Instance().TrackEvent(fmt::format("ChristmasReward_{}", mExchangeIndex + 1),
                                        fmt::format("value,{}", cost));
    }
    // The popup is open at this point, so the toggle closes it after a successful exchange.
    if (ActType == PopType::eNone) {
        ActType = PopType::eExchange;
        OprateRedeemMore();
    }
    // The window listens to this group itself, which is how its own token count is updated.
    Fire(kind.refreshState);
    return true;
}

void HolidayExchangeWindow::OprateRuleDes() {
    const Controls c = Bound();
    Toggle(c.rulePanel, c.rulePopup, c.closeRule);
}

void HolidayExchangeWindow::OprateRedeemMore() {
    const Controls c = Bound();
    Toggle(c.morePanel, c.morePopup, c.closeMore);
}

// Callers set ActType before calling; the callback releases it when the toggle reports completion.
void HolidayExchangeWindow::Toggle(UI_EventExtend* panel, engine::Transform* popup, engine::Button* close) {
    if (!panel || !popup) {
        // With no panel or popup there is no callback, so the lock is released here; otherwise
        // both popups and the back key would stay blocked.
        ActType = PopType::eNone;
        return;
    }
    TogglePopupPanel(*panel, *popup, close, *gameObject(), [this] { ActType = PopType::eNone; });
}

// Closes one layer per press: the rules first, then the quantity popup, then the window. A press
// during a toggle is ignored.
void HolidayExchangeWindow::OnBack() {
    if (ActType != PopType::eNone) return;
    const Controls c = Bound();
    if (c.rulePanel && c.rulePanel->gameObject()->activeSelf()) {
        ActType = PopType::eRule;
        OprateRuleDes();
    } else if (c.morePanel && c.morePanel->gameObject()->activeSelf()) {
        ActType = PopType::eExchange;
        OprateRedeemMore();
    } else {
        Leave();
    }
}

void HolidayExchangeWindow::Leave() {
    // The close button, the background and the back key all lead here; the flag lets only the
    // first one through.
    if (closed_) return;
    closed_ = true;
    const Controls c = Bound();
    if (c.close) c.close->SetInteractable(false);
    if (c.panel) c.panel->SetEnabled(false);
    CloseRefusingClicks();
}

void HolidayExchangeWindow::OnPaymentPayload(const std::string& argument) {
    const HolidayKind& kind = KindOf();
    const int type = OfferPayment::ChargeTypeOf(argument);
    // Payments for charge types outside this window's packs are ignored.
    if (type >= kind.firstPack && type < kind.firstPack + kPacks) Fire(kind.refreshState);
}

// Returns the pooled icons before the base class finishes the teardown, and drops the refresh
// listeners, whose callbacks hold `this`.
void HolidayExchangeWindow::OnDestroy() {
    closed_ = true;
    for (engine::Ref<engine::GameObject>* icon : {&mItemObj, &mEquipObj}) {
        if (*icon) WidgetSupport::ReturnToPool(icon->get());
        *icon = nullptr;
    }
    // The manager may already be gone at shutdown, so its existence is tested before it is asked
    // for.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_WindowBase::OnDestroy();
}

}  // namespace game
