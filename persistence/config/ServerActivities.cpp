/*
 * Turns the activity list from the server into the one the game runs on, and tracks how many
 * entries are left in each activity. CheckActivities filters, shifts and sorts the shared list in
 * place, then brings the entry counts and the day's extra entries up to date and registers a
 * refresh for the first activity to end. The list itself lives in the model, while the counts live
 * in the controller's mActivityLevelStatus, matched by text id, so they outlast a replaced list.
 * Day changes are found by comparing stored stamps with the server clock.
 */
#include "persistence/config/ServerActivities.h"

#include "controller/GameManager.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveNeighbours.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <map>

namespace game {

namespace {

constexpr std::uint64_t kDayMs = 86'400'000;

std::uint64_t Now() {
    return ServerClock::GetTimeStamp(true);
}

// A stamp of 0 means never stamped and counts as another day, so a first run takes the new-day
// path.
bool Today(std::uint64_t stampMs) {
    return stampMs != 0 && ServerClock::IsOneDay(stampMs, Now(), true);
}

// The pointer leads into the status's own list, so changes through it are kept; it is valid until
// that list is rebuilt.
ActivityLevelInfo* FindInfo(ActivityLevelStatus& status, const std::string& id) {
    for (auto& info : *status.mutable_infos())
        if (info.id() == id) return &info;
    return nullptr;
}

void Log(const char* what, const Activity& a) {
    engine::Log::Infof("Activity {} {} row {}: remain {}, remain buy {}", what, a.id(), a.activityid(),
                       a.remainnumber(), a.remainbuynumber());
}

}  // namespace

void ServerActivities::CheckActivities(const std::shared_ptr<std::vector<Activity>>& activities) {
    const auto o = SaveLink::Owners();
    if (!o) return;
    GameRunningData& m = o->M;
    // The model shares the caller's list, so the filtering and sorting below show in both.
    m.mActivities_ = activities;
    if (activities) {
        const std::uint64_t now = Now();
        // Without the data container the row count is 0, and then each activity is dropped as
        // unknown.
        const int rows = o->C.mEditorDataVorn_ ? o->C.mEditorDataVorn_->RowCount(47) : 0;
        std::vector<bool> removed(activities->size(), false);
        std::map<std::uint32_t, std::size_t> kept;
        for (std::size_t i = 0; i < activities->size(); ++i) {
            Activity& a = (*activities)[i];
            // The unsigned id is widened before the comparison, so a very large id cannot turn
            // negative and pass as a known row.
            if (static_cast<std::int64_t>(a.activityid()) >= rows) {
                removed[i] = true;
                continue;
            }
            // The shift has to come before the end check, which compares with the local-time
            // `now`. It rewrites the stamps in place, so a list that went through here once must
            // not be passed in again.
            if (a.distributetype() != 1) {
                a.set_starttime(ServerClock::TimestampToLocalTimestamp(a.starttime()));
                a.set_endtime(ServerClock::TimestampToLocalTimestamp(a.endtime()));
            }
            if (a.endtime() <= now) {
                removed[i] = true;
                continue;
            }
            // One entry per activityid survives, the one that starts first. With starts 200 and
            // then 100 the second replaces the first; on equal starts the later list entry wins.
            const auto held = kept.find(a.activityid());
            if (held == kept.end()) {
                kept.emplace(a.activityid(), i);
            } else if ((*activities)[held->second].starttime() < a.starttime()) {
                removed[i] = true;
            } else {
                removed[held->second] = true;
                held->second = i;
            }
        }
        // Rows are only marked while the loop runs and are dropped here, because `kept` holds
        // positions that an erase would shift.
        std::vector<Activity> running;
        for (std::size_t i = 0; i < activities->size(); ++i)
            if (!removed[i]) running.push_back((*activities)[i]);
        *activities = std::move(running);
        for (const Activity& a : *activities) {
            Log("running", a);
            SaveNeighbours::Get().CheckExpeditionActivityReset(a, false);
        }
        std::stable_sort(activities->begin(), activities->end(),
                         [](const Activity& a, const Activity& b) { return a.starttime() < b.starttime(); });
    }
    // Both resets read the list from the model, so they run after it has its final content.
    CheckResetActivityEnterTime();
    CheckResetAdditionActivityTimes();
    if (activities && !activities->empty()) {
        // The earliest end decides when a fresh list is asked for; the others get their turn when
        // that list is installed.
        const auto first = std::min_element(activities->begin(), activities->end(),
                                            [](const auto& a, const auto& b) { return a.endtime() < b.endtime(); });
        o->C.RegisterTimeEvent("ActivityData", first->endtime(),
                               [] { SaveNeighbours::Get().GetSingleTimedRefreshInfo("activity"); });
    }
    RefreshBus::Raise(RefreshGroups::kRefreshActivities);
}

void ServerActivities::CheckResetActivityEnterTime() {
    const auto o = SaveLink::Owners();
    if (!o || !o->M.mActivities_) return;
    auto& activities = *o->M.mActivities_;
    auto& status = o->C.mActivityLevelStatus;
    const bool firstTime = !status;
    if (firstTime) status = std::make_shared<ActivityLevelStatus>();
    const bool sameDay = !firstTime && Today(status->lastresetactivitytimestamp());
    ActivityLevelStatus next;
    for (Activity& a : activities) {
        const ActivityLevelInfo* stored = FindInfo(*status, a.id());
        std::uint32_t remain = a.maxnumber(), remainBuy = a.maxbuynumber();
        // With maxnumber 3 and 1 entry left, resetmode 1 gives 1 on the same day and 3 on the
        // next; another resetmode stays at 1 on both. An activity without a stored row starts from
        // its maximum.
        if (stored && !firstTime && (sameDay || a.resetmode() != 1)) {
            remain = stored->remainnumber();
            remainBuy = stored->remainbuynumber();
        }
        if (!sameDay) {
            a.set_remainnumber(remain);
            a.set_remainbuynumber(remainBuy);
        }
        // `next` collects rows for the current activities alone, so the counts of an activity no
        // longer listed are dropped. The stored rows are replaced after the loop because `stored`
        // points into them.
        ActivityLevelInfo* info = next.add_infos();
        info->set_id(a.id());
        info->set_remainnumber(remain);
        info->set_remainbuynumber(remainBuy);
        Log(sameDay ? "carried" : "refilled", a);
    }
    *status->mutable_infos() = next.infos();
    // The stamp moves only on a new day, after the refill decision has been made from the old one.
    if (!sameDay) status->set_lastresetactivitytimestamp(Now());
}

void ServerActivities::CheckResetAdditionActivityTimes() {
    const auto o = SaveLink::Owners();
    if (!o || !o->M.mActivities_) return;
    GameManager& c = o->C;
    const auto now = static_cast<std::int64_t>(Now());
    // The two extra-entry lists have their own stamps, so each is cleared by its own day change.
    if (!Today(static_cast<std::uint64_t>(c.mVipActivityEnterTimesCheckTimestamp))) {
        c.mVipActivityEnterTimesDic_.clear();
        c.mVipActivityEnterTimesCheckTimestamp = now;
    }
    if (!Today(static_cast<std::uint64_t>(c.mDistinguishedActivityBuyEnterTimesTimestamp))) {
        c.mDistinguishedActivityBuyEnterTimesDic_.clear();
        c.mDistinguishedActivityBuyEnterTimesTimestamp = now;
    }
}

const Activity* ServerActivities::GetActivityByActivityIndex(int index) {
    return GetActivityByActivityIndexes({index});
}

const Activity* ServerActivities::GetActivityByActivityIndexes(const std::vector<int>& indexes) {
    const auto o = SaveLink::Owners();
    if (!o || !o->M.mActivities_) return nullptr;
    // The first match in list order wins, whatever the order of `indexes`; CheckActivities sorts
    // by start, so that is the earliest one. The pointer leads into the shared list and must not
    // be kept across a new configuration.
    for (const Activity& a : *o->M.mActivities_)
        if (std::find(indexes.begin(), indexes.end(), static_cast<int>(a.activityid())) != indexes.end()) return &a;
    return nullptr;
}

std::uint32_t ServerActivities::GetActivityRemainingEnterTime(const std::string& id) {
    const auto o = SaveLink::Owners();
    if (!o || !o->C.mActivityLevelStatus) return 0;
    const ActivityLevelInfo* info = FindInfo(*o->C.mActivityLevelStatus, id);
    return info ? info->remainnumber() : 0;
}

bool ServerActivities::ConsumeActivityEnterTime(const std::string& id, std::uint32_t count) {
    const auto o = SaveLink::Owners();
    if (!o || !o->C.mActivityLevelStatus) return false;
    ActivityLevelInfo* info = FindInfo(*o->C.mActivityLevelStatus, id);
    // The counts are unsigned, so the check must come before the subtraction: taking 2 from 1
    // would wrap to a huge number.
    if (!info || info->remainnumber() < count) return false;
    info->set_remainnumber(info->remainnumber() - count);
    o->C.SaveOtherInfo(o->C.mArchiveData_.get(), true, false);
    return true;
}

bool ServerActivities::IsShowActivityMark(int index) {
    const auto o = SaveLink::Owners();
    if (!o) return true;
    const auto& marks = o->M.mActivityMarkTimestamps;
    const auto it = marks.find(index);
    // The mark shows until it is stamped and comes back once that stamp is no longer from today.
    return it == marks.end() || !Today(it->second);
}

bool ServerActivities::CheckIsShowActivityMark(const Activity& activity) {
    switch (activity.activityid()) {
        case 5:
            // Off during the event's last day.
            return Now() + kDayMs <= activity.endtime() && IsShowActivityMark(5);
        case 11:
            return GameRunningData::IsShowActivityPvpMark;
        default:
            return IsShowActivityMark(static_cast<int>(activity.activityid()));
    }
}

void ServerActivities::SetUnShowActivityMark(int index) {
    if (const auto o = SaveLink::Owners()) o->M.SetUnShowActivityMark(index);
}

}  // namespace game
