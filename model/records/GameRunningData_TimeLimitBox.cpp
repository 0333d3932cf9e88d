// The four time-limit box slots: adding, timing, the battle pass's queue, opening, the mail list of boxes that
// found no slot, the equipment draw and the countdown text. Every change writes the box section at once.
#include "framework/Format.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/TableLinks.h"
#include "model/links/IUI_OpenTimeLimitBox.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace game {

namespace {

constexpr int kSlots = 4;
constexpr std::int64_t kMailSeconds = 86400;
// Before the chest tutorial has been shown a new box opens in 5 s.
constexpr int kTutorialSeconds = 5;

// Seconds from the run state's clock, or 0 when there is no run state.
std::int64_t NowSeconds() {
    const GameRunState* run = IModelHost::State();
    return run ? static_cast<std::int64_t>(run->GetTimeStamp(false)) : 0;
}

}  // namespace

// Saves at once instead of marking the section for later; without a host it does nothing.
void GameRunningData::SaveTimeLimitBoxes() {
    if (IModelHost* host = IModelHost::Get()) host->SaveSectionNow(Section::SaveTimeLinitBoxData);
}

// Puts the box into the lowest free slot, or into the mail list when all four are taken. With
// slots 0, 1 and 3 in use it goes to slot 2.
void GameRunningData::AddTimeLimitBoxToStorage(int index) {
    // A row the table lacks is stored nowhere, the mail list included.
    TimeLimitBox box;
    try {
        box.Init(index);
    } catch (const std::exception& e) {
        engine::Log::Warningf("AddTimeLimitBoxToStorage: no box of row {}, not stored: {}", index, e.what());
        return;
    }
    for (int pos = 0; pos < kSlots; ++pos) {
        if (mTimeLimitBoxDic_.count(pos)) continue;
        const GameRunState* run = IModelHost::State();
        if (run && !run->mTimeLimitBoxTipsTag_) box.mCostTime_ = kTutorialSeconds;
        mTimeLimitBoxDic_[pos] = std::move(box);
        FireRefreshEvent(RefreshGroups::kChestBox_RefreshBoxState, std::to_string(pos));
        SaveTimeLimitBoxes();
        return;
    }
    // The mail list keeps just the row and the arrival time, from which CheckEmailTimeBoxData
    // works out the box's age.
    mEmailTimeBoxList_.emplace_back(index, NowSeconds());
    FireRefreshEvent(RefreshGroups::kChestBox_BoxFlyToEmail, std::to_string(index));
    SaveTimeLimitBoxes();
}

void GameRunningData::StoreBattleTimeLimitBoxes() {
    // Empties the battle list before storing, so no box is stored twice if this runs again.
    const std::vector<int> boxes = std::exchange(mBattleTimeLimitBoxList_, {});
    for (const int row : boxes) AddTimeLimitBoxToStorage(row);
}

void GameRunningData::UnlockTimeLimitBox(int pos) {
    const auto it = mTimeLimitBoxDic_.find(pos);
    if (it == mTimeLimitBoxDic_.end()) return;
    it->second.mState_ = TimeLimitBoxState::eTiming;
    it->second.mOpenTime_ = NowSeconds();
    // Drops the queue tag, since a started box must not be picked from the queue again.
    it->second.mQueueTag_ = false;
    FireRefreshEvent(RefreshGroups::kChestBox_RefreshBoxState, std::to_string(pos));
    SaveTimeLimitBoxes();
}

// Marks a box ready and, with the pass token, starts the queued one. Its time runs from now,
// whereas CheckTimeLimitBoxData makes up for time that passed unwatched.
void GameRunningData::TimeLimitBoxTimingOver(int pos) {
    const auto it = mTimeLimitBoxDic_.find(pos);
    if (it == mTimeLimitBoxDic_.end()) return;
    it->second.mState_ = TimeLimitBoxState::eReadyOpen;
    FireRefreshEvent(RefreshGroups::kChestBox_RefreshBoxState, std::to_string(pos));
    // Checked after the state change above, so the finished box no longer counts as timing. The
    // queue waits as long as another box runs.
    const bool timing = std::any_of(mTimeLimitBoxDic_.begin(), mTimeLimitBoxDic_.end(),
                                    [](const auto& e) { return e.second.mState_ == TimeLimitBoxState::eTiming; });
    if (mHasPassToken_ && !timing) {
        for (auto& [slot, box] : mTimeLimitBoxDic_) {
            if (!box.mQueueTag_) continue;
            box.mState_ = TimeLimitBoxState::eTiming;
            box.mOpenTime_ = NowSeconds();
            box.mQueueTag_ = false;
            FireRefreshEvent(RefreshGroups::kChestBox_RefreshBoxState, std::to_string(slot));
            break;
        }
    }
    SaveTimeLimitBoxes();
}

void GameRunningData::OpenTimeLimitBox(int pos) {
    const auto it = mTimeLimitBoxDic_.find(pos);
    if (it == mTimeLimitBoxDic_.end()) return;
    // The box leaves its slot before the window grants it, so one save holds both.
    const TimeLimitBox box = it->second;
    mTimeLimitBoxDic_.erase(it);
    if (!IUI_OpenTimeLimitBox::Open(box)) {
        engine::Log::Warningf("OpenTimeLimitBox: no opening window; the box stays in slot {}", pos);
        // Puts the box back unchanged and skips the save and the refresh, as nothing has changed.
        mTimeLimitBoxDic_[pos] = box;
        return;
    }
    FireRefreshEvent(RefreshGroups::kChestBox_RefreshBoxState, std::to_string(pos));
    SaveTimeLimitBoxes();
}

void GameRunningData::QueueTimeLimitBox(int pos) {
    if (!mTimeLimitBoxDic_.count(pos)) return;
    // Sets the tag on this slot and clears it on the others, so at most one box is queued.
    for (auto& [slot, box] : mTimeLimitBoxDic_) box.mQueueTag_ = slot == pos;
    FireRefreshEvent(RefreshGroups::kChestBox_CheckOnQueue);
    SaveTimeLimitBoxes();
}

// Brings the slots up to date with the clock before they are read, for example after time away. It
// looks at the first timing box and, with the pass token, passes its overtime on to the queued
// one.
std::map<int, TimeLimitBox>& GameRunningData::CheckTimeLimitBoxData() {
    const auto running = std::find_if(mTimeLimitBoxDic_.begin(), mTimeLimitBoxDic_.end(),
                                      [](const auto& e) { return e.second.mState_ == TimeLimitBoxState::eTiming; });
    if (running == mTimeLimitBoxDic_.end()) return mTimeLimitBoxDic_;
    const std::int64_t now = NowSeconds();
    TimeLimitBox& box = running->second;
    const std::int64_t elapsed = now - box.mOpenTime_;
    // Overtime in seconds: opened at 1000 with a cost of 600, a check at 2000 gives 400.
    const std::int64_t over = elapsed - box.mCostTime_;
    bool changed = false;
    if (elapsed >= box.mCostTime_) {
        box.mState_ = TimeLimitBoxState::eReadyOpen;
        changed = true;
    }
    if (over > 0 && mHasPassToken_) {
        const auto queued = std::find_if(mTimeLimitBoxDic_.begin(), mTimeLimitBoxDic_.end(),
                                         [](const auto& e) { return e.second.mQueueTag_; });
        if (queued != mTimeLimitBoxDic_.end()) {
            TimeLimitBox& next = queued->second;
            next.mQueueTag_ = false;
            // The queued box started when the running one finished.
            if (over < next.mCostTime_) {
                next.mState_ = TimeLimitBoxState::eTiming;
                // Backdates the start. With 400 s of overtime a queued box of 900 s has 500 s
                // left, while one of 300 s is ready at once.
                next.mOpenTime_ = now - over;
            } else {
                next.mState_ = TimeLimitBoxState::eReadyOpen;
            }
            changed = true;
        }
    }
    if (changed) SaveTimeLimitBoxes();
    return mTimeLimitBoxDic_;
}

std::vector<std::pair<int, std::int64_t>>& GameRunningData::CheckEmailTimeBoxData() {
    const std::int64_t now = NowSeconds();
    // Boxes stay in the mail for one day; at exactly 86400 s a box is still kept.
    const auto old = std::remove_if(mEmailTimeBoxList_.begin(), mEmailTimeBoxList_.end(),
                                    [now](const auto& e) { return now - e.second > kMailSeconds; });
    if (old != mEmailTimeBoxList_.end()) {
        mEmailTimeBoxList_.erase(old, mEmailTimeBoxList_.end());
        SaveTimeLimitBoxes();
    }
    return mEmailTimeBoxList_;
}

// Draws one piece by weight from the links of the given box row. Null means no links, no positive
// total, or a picked link that is no equipment.
GameRunningData::EquipPtr GameRunningData::GetEquipFromTimeLimitBox(int index) {
    std::map<int, int> owned;
    // Table and row are packed into one key, so table 3, row 12 becomes 3012. Keys stay distinct
    // only while rows are below 1000, and the lookup below has to build them the same way.
    for (const auto& piece : mAllEquipmentsList_)
        if (piece) ++owned[piece->mDataTypeIndex_ * 1000 + piece->mDataIndex_];
    struct Weighted {
        int table, row, weight;
    };
    std::vector<Weighted> links;
    int sum = 0;
    ForEachLink(BaseItemData::GetKeshData(), GameDataId::GD_TYPE_TimeLimitBox, index,
                [&](int table, int row, const std::vector<int>& values) {
                    // Plain items get weight 0 and can never be drawn.
                    int weight = table == ItemTable::kItem ? 0 : LinkValue(values, 0);
                    // A piece owned more than twice comes ten times less often.
                    if (weight >= 10 && owned[table * 1000 + row] > 2) weight /= 10;
                    sum += weight;
                    links.push_back({table, row, weight});
                });
    if (links.empty() || sum <= 0) {
        engine::Log::Error("GetEquipFromTimeLimitBox-Err!");
        return nullptr;
    }
    const int r = engine::Random::Range(0, sum);
    int at = 0;
    for (const Weighted& link : links) {
        // The running sum gives each link a span as wide as its weight: after a reduction from 30
        // to 3 beside a link of 7, rolls 0 to 2 pick the first and 3 to 9 the second.
        if (r < at + link.weight)
            return std::dynamic_pointer_cast<BaseEquipmentData>(CreateBaseItem(link.table, link.row, 1, 1, 0));
        at += link.weight;
    }
    return nullptr;
}

// Shows at most the two largest units and leaves out a second one that is zero: 90061 s gives 1
// day and 1 hour, 3600 s just 1 hour. Negative times show as 0 seconds.
std::string GameRunningData::GetTimeStr(int totalSeconds) const {
    constexpr int kDays = 23, kHours = 24, kMinutes = 25, kSeconds = 26;
    const int t = std::max(totalSeconds, 0);
    const int d = t / 86400;
    const int h = t / 3600 - d * 24;
    const int m = (t % 3600) / 60;
    const int s = t % 60;
    const auto text = [this](int row, int value) { return Format(GetShowText(row), value); };
    if (t >= 86400) return h >= 1 ? text(kDays, d) + " " + text(kHours, h) : text(kDays, d);
    // Minutes appear only from 60 s past the hour, so 3659 s shows the hour alone.
    if (h >= 1) return t % 3600 >= 60 ? text(kHours, h) + " " + text(kMinutes, m) : text(kHours, h);
    if (m >= 1) return s >= 1 ? text(kMinutes, m) + " " + text(kSeconds, s) : text(kMinutes, m);
    return text(kSeconds, s);
}

}  // namespace game
