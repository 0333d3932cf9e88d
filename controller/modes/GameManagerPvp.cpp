// PvP standing (rank score and its protected floors, wins, reward pools) and the interaction skills of a match.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "model/GameRunningData.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// Keeps the PvP score, wins and reward pools, mostly saving right after a change, and runs the
// interaction skills of a match. A skill row enters through AddWillUseInteractionSkill and goes to
// one of two queues: immediate skills are executed at once, the others wait for
// UseInteractionSkillInWave. Executed skills sit in a map by type, which the query methods read.
// ClearInteractionSkills empties both paths together.
constexpr int kResetAbove = 4000;
constexpr int kCoinRobotBelow = 8000;
constexpr int kDiamondRobotBelow = 700;

}  // namespace

void GameManager::AddPvpRankScore(int score) {
    mPvpRankScore_ += score;
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

// Takes a loss only within the current phase. With a phase minimum of 1000 and a score of 1030,
// losing 30 gives 1000, while losing 50 would give 980 and is dropped whole, without a save.
void GameManager::ReducePvpRankScore(int score) {
    const int floor = mRunningData_->GetPvpRankPhasesMinValue(mPvpRankScore_);
    const int lowered = std::max(mPvpRankScore_ - score, 0);
    // A loss that would leave the phase is not taken at all: the score stays where it was.
    if (lowered < floor) return;
    mPvpRankScore_ = lowered;
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

// Drops the score to the minimum of its phase whatever its height, and saves.
void GameManager::ResetRankScoreByPvp() {
    mPvpRankScore_ = mRunningData_->GetPvpRankPhasesMinValue(mPvpRankScore_);
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

// Touches only scores above 4000, so 4000 itself stays, and unlike ResetRankScoreByPvp does not
// save.
void GameManager::ResetPvpRankScore() {
    if (mPvpRankScore_ > kResetAbove) mPvpRankScore_ = mRunningData_->GetPvpRankPhasesMinValue(mPvpRankScore_);
}

void GameManager::AddPvpWins() {
    ++mPvpWins_;
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

void GameManager::ResetPvpWins() {
    mPvpWins_ = 0;
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

// Adds num to the pool instead of setting it; a negative num takes out, down to 0 at most. A pool
// of 100 with -300 ends at 0.
void GameManager::SetPvpCoinPool(int num) {
    mPvpCoinPool_ = std::max(mPvpCoinPool_ + num, 0);
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

void GameManager::SetPvpDiamondPool(int num) {
    mPvpDiamondPool_ = std::max(mPvpDiamondPool_ + num, 0);
    SaveOtherInfo(mArchiveData_.get(), true, false);
}

bool GameManager::IsUseLimitRobbot(bool isCoin) const {
    // The limits themselves no longer count as low: 7999 coins give true, 8000 give false.
    return isCoin ? mPvpCoinPool_ < kCoinRobotBelow : mPvpDiamondPool_ < kDiamondRobotBelow;
}

bool GameManager::IsChatVaild() const {
    return mRunningData_->mAchieveStage_ >= UL_Chat;
}

bool GameManager::IsPvpVaild() const {
    return mRunningData_->mAchieveStage_ >= UL_Pvp;
}

void GameManager::AddWillUseInteractionSkill(int index) {
    // The row is recorded before the lookup, so the list also holds rows without a skill.
    mAddInteractionSkillIndexList_.push_back(index);
    const auto skill = mRunningData_->GetInteractionSkillData(index);
    if (!skill) {
        engine::Log::Warning(fmt::format("AddWillUseInteractionSkill: no interaction skill of row {}", index));
        return;
    }
    if (skill->Immediately()) {
        mWillAddInteractionSkillIndexQueueInTime_.push_back(index);
        // Takes the front of the queue, which is the row just added only if nothing was waiting
        // before it.
        UseInteractionSkillInTime();
    } else {
        mWillAddInteractionSkillIndexQueueInWave_.push_back(index);
    }
}

void GameManager::UseInteractionSkillInTime() {
    if (mWillAddInteractionSkillIndexQueueInTime_.empty()) return;
    const int row = mWillAddInteractionSkillIndexQueueInTime_.front();
    // Taken off before the lookup, so a row without a skill is dropped and cannot block those
    // behind it.
    mWillAddInteractionSkillIndexQueueInTime_.pop_front();
    const auto skill = mRunningData_->GetInteractionSkillData(row);
    if (!skill) return;
    // One skill per type: a second one of a type in force takes its place.
    mUsingInteractionSkillInTime_[static_cast<int>(skill->SkillType())] = skill;
    // Runs after the skill is entered in the map, so a query made during Execute already finds it
    // in force.
    skill->Execute();
}

// Ends the skill of the previous call even when nothing is queued, then starts at most one. Two
// queued skills therefore need two calls.
void GameManager::UseInteractionSkillInWave() {
    mUsingInteractionSkillInWave_.clear();
    if (mWillAddInteractionSkillIndexQueueInWave_.empty()) return;
    const int row = mWillAddInteractionSkillIndexQueueInWave_.front();
    mWillAddInteractionSkillIndexQueueInWave_.pop_front();
    const auto skill = mRunningData_->GetInteractionSkillData(row);
    if (!skill) return;
    mUsingInteractionSkillInWave_[static_cast<int>(skill->SkillType())] = skill;
    skill->Execute();
}

bool GameManager::IsInteractionSkillUsing(int type, bool immediately) const {
    const auto& map = immediately ? mUsingInteractionSkillInTime_ : mUsingInteractionSkillInWave_;
    return map.count(type) > 0;
}

// Returns null when no skill of the type is in force on the chosen path.
std::shared_ptr<IInteractionSkill> GameManager::GetUsingInteractionSkill(int type, bool immediately) const {
    const auto& map = immediately ? mUsingInteractionSkillInTime_ : mUsingInteractionSkillInWave_;
    const auto it = map.find(type);
    return it == map.end() ? nullptr : it->second;
}

void GameManager::RemoveUsingInteractionSkillInTime(int type) {
    mUsingInteractionSkillInTime_.erase(type);
}

// Drops queued and running skills without calling anything on them.
void GameManager::ClearInteractionSkills() {
    mAddInteractionSkillIndexList_.clear();
    mWillAddInteractionSkillIndexQueueInTime_.clear();
    mWillAddInteractionSkillIndexQueueInWave_.clear();
    mUsingInteractionSkillInTime_.clear();
    mUsingInteractionSkillInWave_.clear();
}

}  // namespace game
