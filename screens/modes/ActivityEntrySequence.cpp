/*
 * Starts an attempt at an activity from any of six entry points, which share the steps but differ
 * in their order and in whether stamina is spent. Start() makes the checks, spends one try and
 * hands over to Continue(), which reports the start events, takes the stamina, sets the mode and
 * either opens the expedition window or begins the short wait before battle. The differences sit
 * in a rule table indexed by entry point. The shared flag `sStarting` is raised before the wait
 * and cleared when the wait's coroutine ends, so a second press in between is turned away before
 * it costs a try.
 */
#include "screens/modes/ActivityEntrySequence.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/ModeWindowLinks.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

namespace game {

namespace {

using P = ActivityEntryPoint;

// Sets just the fields in which an entry point departs from the defaults of ActivityEntryRule; the
// boss entry keeps them all. A change to those defaults therefore reaches each case that does not
// set the field.
ActivityEntryRule MakeRule(P p) {
    ActivityEntryRule r;
    switch (p) {
        case P::eBossEntry:
            break;
        case P::eLevelEntry:
            r.expeditionBranch = true;
            r.refreshBeforeShield = false;
            break;
        case P::eIllegalEntry:
            r.eventsFirst = true;
            break;
        case P::eReadyWindow:
            r.spendsStamina = false;
            r.expeditionBranch = true;
            break;
        case P::eIllegalLevelWindow:
            r.spendsStamina = false;
            r.pause = 0.2f;
            break;
        case P::eWorldBossWindow:
            r.spendsStamina = false;
            r.eventsLast = true;
            break;
    }
    return r;
}

// Rule() uses the enum value as the index, so the order here must match the enum, and a new entry
// point needs its row at the same position. The table is built by function calls during static
// initialisation; do not use it from another file's static initialisers.
const ActivityEntryRule kRules[] = {MakeRule(P::eBossEntry),          MakeRule(P::eLevelEntry),
                                    MakeRule(P::eIllegalEntry),       MakeRule(P::eReadyWindow),
                                    MakeRule(P::eIllegalLevelWindow), MakeRule(P::eWorldBossWindow)};

void Track(const std::string& name) {
    NimboSdk::Instance().TrackEvent(name, "");
}

void Shield() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("Close", RefreshGroups::kShieldAllInput);
}

// Clears the in-flight mark however the wait ends, also when the controller drops it unfinished.
struct StartingMark {
    // Not owned; it must outlive the mark. A copy of the mark would clear the flag at its own end
    // too, so keep one per wait.
    bool* flag;
    ~StartingMark() { *flag = false; }
};

}  // namespace

// No range check: the value must be one of those in the table.
const ActivityEntryRule& ActivityEntrySequence::Rule(ActivityEntryPoint point) {
    return kRules[static_cast<int>(point)];
}

// `id` is the activity's activityid(), not its id(). A combination without a name gives an empty
// list, and the caller then reports nothing.
std::vector<std::string> ActivityEntrySequence::StartEvents(ActivityEntryPoint point, std::uint32_t id) {
    // The chase and annihilate names run crosswise to the sweep types by design of the analytics.
    switch (point) {
        case P::eBossEntry:
            if (id == 6) return {"start_BossRush"};
            if (id == 5) return {"start_WorldBoss"};
            return {};
        case P::eLevelEntry:
            if (id == 1) return {"start_Annihilate"};
            if (id == 0) return {"start_Chase"};
            return {};
        case P::eIllegalEntry:
            return {"start_Illegal", "start_IllegalZone"};
        // This window serves several activities, so the id alone selects the names; they equal
        // those sent by the dedicated entry for the same activity.
        case P::eReadyWindow:
            switch (id) {
                case 0:
                    return {"start_Chase"};
                case 1:
                    return {"start_Annihilate"};
                case 3:
                    return {"start_Illegal", "start_IllegalZone"};
                case 5:
                    return {"start_WorldBoss"};
                case 6:
                    return {"start_BossRush"};
                default:
                    return {};
            }
        case P::eIllegalLevelWindow:
            return {};
        case P::eWorldBossWindow:
            return {"start_WorldBoss"};
    }
    // Each case above returns, so this is reached just for a value outside the enum's cases.
    return {};
}

// VIP tries count for VIP players alone. With no normal try left and two VIP tries, the result is
// 2 and the player may still enter.
std::int64_t ActivityEntrySequence::Tries(GameManager& gm, const Activity& activity) {
    const std::int64_t normal = gm.GetActivityRemainingEnterTime(activity);
    const std::int64_t vip = gm.IsVVip() ? gm.VipActivityEnterTime(activity.id()) : 0;
    return normal + vip;
}

int ActivityEntrySequence::StaminaCost(std::uint32_t activityId) {
    const VornGameData tables = BaseItemData::GetVornData();
    // The unsigned id is widened to 64 bits so that a huge one cannot turn negative and slip past
    // the check. With 7 rows, ids 0 to 6 are read; 7 is logged and costs 0, which any stamina of 0
    // or more covers.
    if (static_cast<std::int64_t>(activityId) >= tables.GetGameDataCount(VornGameDataId::GD_TYPE_Activity_Level)) {
        engine::Log::Warning(fmt::format("ActivityEntrySequence: activity {} has no activity-level row", activityId));
        return 0;
    }
    return tables.GetGameDataInt(VornGameDataId::GD_TYPE_Activity_Level, static_cast<int>(activityId),
                                 VornGameDataId::GD_ID_Activity_Level_Consume_Stamina_Int);
}

bool ActivityEntrySequence::CheckTries(GameManager& gm, const Activity& activity) {
    if (Tries(gm, activity) >= 1) return true;
    gm.GetRunningData()->ShowTips(kNoTryTip, true, "");
    return false;
}

// Stamina equal to the cost is enough. When it is short, the tip shows at once and the purchase
// window follows from a coroutine on `entry`; without an entry there is just the tip.
bool ActivityEntrySequence::CheckStamina(GameManager& gm, int cost, engine::Behaviour* entry) {
    if (gm.GetRunningData()->mStamina() >= cost) return true;
    gm.GetRunningData()->ShowTips(kNoStaminaTip, true, "");
    if (entry) entry->StartCoroutine(WaitShowBuyEnegy());
    return false;
}

// VIP tries are used up before normal ones. The return value speaks for a normal try alone: false
// means either that a VIP try was spent or that nothing was, and `spentVip` tells the two apart.
bool ActivityEntrySequence::SpendTry(GameManager& gm, Activity& activity, bool* spentVip) {
    if (spentVip) *spentVip = false;
    if (gm.IsVVip() && gm.VipActivityEnterTime(activity.id()) > 0) {
        gm.EnterActivityByVipTime(activity);
        if (spentVip) *spentVip = true;
        return false;
    }
    return gm.ConsumeActivityEnterTime(activity, 1);
}

// Expects the try to be spent already and makes no check of tries or stamina itself.
void ActivityEntrySequence::Continue(ActivityEntryPoint point, Activity& activity, int cost, bool /*normalTry*/,
                                     engine::Behaviour* entry, const Hooks& hooks) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const ActivityEntryRule& rule = Rule(point);
    const std::uint32_t id = activity.activityid();
    // Tracks the entry from before the hooks run, so that the refresh is skipped if the entry has
    // been destroyed by then.
    const engine::Ref<engine::Behaviour> alive(entry);
    if (hooks.beforeSpend) hooks.beforeSpend();
    const std::vector<std::string> events = StartEvents(point, id);
    if (rule.eventsFirst)
        for (const std::string& e : events) Track(e);
    if (rule.spendsStamina) {
        gm->GetRunningData()->ConsumeStorageItem(ItemType::ePower, cost, true, "");
        // Reported twice: once as a total and once under the activity's own key, for example
        // "activity_5".
        gm->OnlineLink().doConsumeStaminaDot(cost);
        gm->OnlineLink().doConsumeStaminaDot(fmt::format("activity_{}", id), cost);
    }
    if (!rule.eventsFirst && !rule.eventsLast)
        for (const std::string& e : events) Track(e);
    gm->SetCurrentActivityModeType(static_cast<int>(id), true);
    const auto refresh = [&] {
        if (alive && hooks.refresh) hooks.refresh();
    };
    // The expedition opens its own window instead of waiting for battle, so the flag stays down on
    // this path.
    if (rule.expeditionBranch && id == static_cast<std::uint32_t>(kExpeditionId)) {
        OpenExpeditionWindow(*gm, activity.endtime());
        refresh();
    } else {
        // Raised before the coroutine starts, because the coroutine is what clears it; raised
        // afterwards, it could stay up if the wait had already ended.
        sStarting = true;
        gm->StartCoroutine(WaitToBattle(rule.pause));
        if (rule.refreshBeforeShield) {
            refresh();
            Shield();
        } else {
            Shield();
            refresh();
        }
    }
    if (rule.eventsLast)
        for (const std::string& e : events) Track(e);
    // The spent try is written now: a restart before the battle's own save would hand it back.
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, true);
    gm->Sync();
}

// Returns true once a try is spent. The checks come before SpendTry(), so a refusal for missing
// tries or stamina costs the player nothing.
bool ActivityEntrySequence::Start(ActivityEntryPoint point, Activity& activity, int cost, engine::Behaviour* entry,
                                  const Hooks& hooks) {
    GameManager* gm = LiveGameManager();
    if (!gm) return false;
    if (sStarting) {
        engine::Log::Info(fmt::format("ActivityEntrySequence: {} pressed while a start is under way", activity.id()));
        return false;
    }
    if (!CheckTries(*gm, activity)) return false;
    // Entry points whose rule spends no stamina skip this check and ignore `cost`.
    if (Rule(point).spendsStamina && !CheckStamina(*gm, cost, entry)) return false;
    bool vip = false;
    const bool normal = SpendTry(*gm, activity, &vip);
    // Both false means that no try could be taken, so nothing may start.
    if (!normal && !vip) return false;
    Continue(point, activity, cost, normal, entry, hooks);
    return true;
}

engine::Routine ActivityEntrySequence::WaitShowBuyEnegy() {
    // Leaves the tip from CheckStamina() on screen for a moment before the window opens.
    co_await engine::WaitForSeconds(0.8);
    OpenActivityPopUp(WindowNames::kUI_BuyEnergy_Popup);
}

engine::Routine ActivityEntrySequence::WaitToBattle(float pause) {
    // Must stand before the first co_await: it then lives in the coroutine's frame and clears the
    // flag even if the wait is dropped halfway.
    const StartingMark mark{&sStarting};
    co_await engine::WaitForSeconds(pause);
    // Looked up again after the pause, since the controller may have changed or gone meanwhile.
    GameManager* gm = LiveGameManager();
    if (!gm) co_return;
    gm->SetmGameState_(GameManager::GameState::eReadyPlay);
    gm->ShowCurtain(false);
}

}  // namespace game
