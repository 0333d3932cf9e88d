/*
 * Changes the player's gold, diamonds, stamina and movie tickets and keeps the displayed amounts
 * in step. ChangeGoldOrDiamond writes the real counter at once and, for a delayed show, notes the
 * amount in mChangeDict_ as pending. ChangeGoldOrDiamondShow works that pending part off in steps,
 * sending the real count minus what is pending. A reset routine drops whatever is left, unless a
 * new delayed change has lowered mIsWillResetGoldAndDiamondChangeDict_ in the meantime.
 */
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"

namespace game {

void GameRunningData::SetGoldValue(int v) {
    mGold = v;
}

void GameRunningData::SetDiamondValue(int v) {
    mDiamond = v;
    // Pending amounts were counted against the old value, so they are dropped; this clears the
    // entries of the other types too.
    ResetGoldAndDiamondShow(0);
    FireRefreshEvent(RefreshGroups::kChangeGoldOrDiamond);
}

void GameRunningData::SetGoldDebug(int count) {
    if (!EnableDebugTools) return engine::Log::Warning("SetGoldDebug: the debug tools are off");
    mGold = count;
}

void GameRunningData::SetDiamondDebug(int count) {
    if (!EnableDebugTools) return engine::Log::Warning("SetDiamondDebug: the debug tools are off");
    mDiamond = count;
}

void GameRunningData::ChangeGoldOrDiamond(ItemType type, int changeCount, bool isDelayShow) {
    IModelHost* host = IModelHost::Get();
    switch (type) {
        case ItemType::ePower:
            mStamina_ = mStamina() + changeCount;
            // Stamina marks its own section here, so storage callers return early for it. Gold and
            // diamonds get no mark in this method.
            MarkSection(Section::SavePowerData);
            if (host) host->UpLoadUserData(false);
            break;
        case ItemType::eDiamond:
            mDiamond = mDiamond + changeCount;
            if (changeCount > 0 && host) host->doSaveGetDiamondValue(changeCount);
            break;
        case ItemType::eGold:
            mGold = mGold + changeCount;
            if (changeCount > 0 && host) host->doGetCoinReachValueDot(changeCount);
            break;
        default:
            break;
    }
    if (!isDelayShow) {
        mChangeDict_[type] = 0;
    } else {
        // Delayed changes add up: gains of 50 and 30 leave 80 pending. Lowering the flag keeps a
        // reset that is already waiting from wiping them.
        mChangeDict_[type] += changeCount;
        mIsWillResetGoldAndDiamondChangeDict_ = false;
    }
}

void GameRunningData::ChangeGoldOrDiamondWithEventName(ItemType type, int changeCount, bool isDelayShow,
                                                       const std::string&) {
    ChangeGoldOrDiamond(type, changeCount, isDelayShow);
}

void GameRunningData::ConsumeDiamond(const std::string&, int count) {
    ChangeGoldOrDiamond(ItemType::eDiamond, -count, false);
}

void GameRunningData::ChangeGoldOrDiamondShow(ItemType type, int changeV) {
    const auto it = mChangeDict_.find(type);
    if (it == mChangeDict_.end()) return;
    const int sign = changeV >= 0 ? 1 : -1;
    // A step must run in the direction of the pending amount, and nothing pending ends the call.
    // With GoldCount() at 800 and 100 pending, a step of 30 leaves 70 and sends "G:730".
    if (sign * it->second <= 0) return;
    const int before = it->second;
    it->second = before - changeV;
    const int pending = it->second;
    switch (type) {
        case ItemType::eGold:
            FireRefreshEvent(RefreshGroups::kChangeGoldOrDiamond, "G:" + std::to_string(GoldCount() - pending));
            break;
        case ItemType::ePower:
            FireRefreshEvent(RefreshGroups::kChangeGoldOrDiamond, "P:" + std::to_string(mStamina() - pending));
            break;
        case ItemType::eDiamond:
            FireRefreshEvent(RefreshGroups::kChangeGoldOrDiamond, "D:" + std::to_string(DiamondCount() - pending));
            break;
        default:
            break;
    }
    // The step that takes the whole pending amount brings the display level with the real count,
    // so the general refresh follows.
    if (changeV == before) FireRefreshEvent(RefreshGroups::kDefault);
}

void GameRunningData::ResetGoldAndDiamondShow(float delay) {
    mIsWillResetGoldAndDiamondChangeDict_ = true;
    if (IModelHost* host = IModelHost::Get()) host->StartCoroutine(DelayResetGoldAndDiamondChangeDict(delay));
}

engine::Routine GameRunningData::DelayResetGoldAndDiamondChangeDict(float delay) {
    mIsWillResetGoldAndDiamondChangeDict_ = true;
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    // The flag is read again after the wait, because a delayed change may have arrived during it.
    if (!mIsWillResetGoldAndDiamondChangeDict_) co_return;
    mChangeDict_.clear();
    FireRefreshEvent(RefreshGroups::kDefault);
}

int GameRunningData::mMaxStamina_() const {
    // One positive medal tag is enough for the fixed 30; otherwise the configured maxStamina_
    // applies.
    return mMedalGotTag_ > 0 || mMedalGotTagNew_ > 0 ? 30 : maxStamina_;
}

int GameRunningData::GetMovieTicketCount() const {
    const auto it = mAllItemsDic_.find(static_cast<int>(ItemType::eMovieTicket));
    return it == mAllItemsDic_.end() ? 0 : it->second->mCount_();
}

void GameRunningData::ConsumeMovieTicket(int count, const std::string& dotStr) {
    const auto it = mAllItemsDic_.find(static_cast<int>(ItemType::eMovieTicket));
    const bool stored = it != mAllItemsDic_.end();
    // Without a stored row no count changes and no save is marked, while the events, the daily
    // task and the analytics below still run.
    if (stored) it->second->SetmCount_(it->second->mCount_() - count);
    FireRefreshEvent(RefreshGroups::kRefreshMovieTicket);
    FireRefreshEvent(RefreshGroups::kRefreshShow_AD);
    UpdateDailyTaskByType(DailyTaskType::eWatchAD, 1);
    NimboSdk::Instance().TrackEvent("use_videoticket", "");
    if (IModelHost* host = IModelHost::Get())
        host->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eMovieTicket), dotStr, -count, false);
    // The spent tickets are saved like every other item spend, so a restart does not give them back.
    if (stored && IsArchiveLoaded()) MarkSection(Section::SaveItemData);
}

}  // namespace game
