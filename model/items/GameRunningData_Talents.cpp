/*
 * Keeps the talent levels and decides which talent the next upgrade raises. TalentRoulette applies
 * the rules and yields either one forced talent or a list of candidates; the condition check and
 * the random draw both rely on it. Drawing changes no level: UpgaradeTalentSkill applies a chosen
 * type and moves the upgrade track on. GetRandTalentData draws by its own fixed schedule instead.
 */
#include "framework/data/GameDataContainer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/Random.h"

#include <algorithm>

namespace game {

void GameRunningData::InitTalentData() {
    mTalentSkillDataMap_.clear();
    const int rows = BaseItemData::GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_Talent);
    for (int r = 0; r < rows; ++r) {
        auto talent = std::make_shared<TalentSkill>();
        talent->Init(r);
        // The table row doubles as the enum value, so the row order must match TalentType.
        mTalentSkillDataMap_[static_cast<TalentType>(r)] = std::move(talent);
    }
    mTalentUpgradeData.Init(0);
}

std::shared_ptr<TalentSkill> GameRunningData::GetTalentSkillByKey(TalentType type) const {
    const auto it = mTalentSkillDataMap_.find(type);
    return it == mTalentSkillDataMap_.end() ? nullptr : it->second;
}

// A result of 0 or more is a forced talent, and candidates is then to be ignored. With -1 the
// choice is among candidates; if that is empty too, nothing can be raised.
int GameRunningData::TalentRoulette(std::vector<TalentType>& candidates) const {
    candidates.clear();
    const int n = mTalentUpgradeData.mNextLv_;
    if (n <= 0) return -1;
    const auto timeCollect = GetTalentSkillByKey(TalentType::eTimeCollect);
    const bool due = (!timeCollect || timeCollect->mLv_ < 1) && mAchieveStage_ >= GameRunState::UL_Tanlent_TimeCollect;
    int low = 100;
    for (const auto& [type, t] : mTalentSkillDataMap_) {
        // Talents with a single level are left out, since one still at 0 would hold all others
        // back.
        if (t->mLv_ < t->mMaxLv_ && t->mMaxLv_ != 1) low = std::min(low, t->mLv_);
    }
    for (const auto& [type, t] : mTalentSkillDataMap_) {
        const int k = static_cast<int>(type);
        if (k == 7 && !due) continue;
        if (t->mLv_ >= t->mMaxLv_) continue;
        if (k == 8 && t->mLv_ == 0) return 8;
        if (k == 6 && n >= 10 && t->mLv_ == 0) return 6;
        if (due) {
            if (k == 7) return 7;
            continue;
        }
        // A talent more than two levels above the lowest rising one waits.
        if (t->mLv_ - 2 > low) continue;
        // Up to step 8 only talents still at level 0 enter, without key 6; step 9 drops the level
        // condition, and from step 10 key 6 may enter as well.
        if (n <= 8 ? (t->mLv_ == 0 && k != 6) : n == 9 ? k != 6 : true) candidates.push_back(type);
    }
    // Reached, for example, at step 5 when no level 0 talent qualifies. The level gap is ignored
    // here, but key 7 stays out and key 6 still waits for step 10.
    if (candidates.empty()) {
        for (const auto& [type, t] : mTalentSkillDataMap_) {
            const int k = static_cast<int>(type);
            if (t->mLv_ < t->mMaxLv_ && k != 7 && !(k == 6 && n < 10)) candidates.push_back(type);
        }
    }
    return -1;
}

bool GameRunningData::IsTalentAchieveUpgradeConditions() {
    const auto& track = mTalentUpgradeData;
    // The limit may be at most one above both levels: limit 6 passes with both at 5 and fails when
    // either is 4.
    if (track.mLvLimit_ > mMaxTalentLevel_ + 1 || track.mLvLimit_ > mRankLevel_ + 1 || GoldCount() < track.mCostGold_)
        return false;
    // The gold would buy nothing when the roulette has no talent left to raise.
    std::vector<TalentType> candidates;
    return TalentRoulette(candidates) >= 0 || !candidates.empty();
}

int GameRunningData::GetRandTalentResult() {
    std::vector<TalentType> candidates;
    if (const int fixed = TalentRoulette(candidates); fixed >= 0) return fixed;
    if (candidates.empty()) return -1;
    return static_cast<int>(
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

std::shared_ptr<TalentSkill> GameRunningData::UpgaradeTalentSkill(TalentType type) {
    const auto talent = GetTalentSkillByKey(type);
    if (mTalentUpgradeData.mNextLv_ < 1 || !talent) return nullptr;
    // The track advances only together with a level, so a talent at its maximum is returned
    // unchanged and uses up no step.
    if (talent->mLv_ < talent->mMaxLv_) {
        mTalentUpgradeData.Init(mTalentUpgradeData.mNextLv_);
        talent->mLv_ = std::min(talent->mLv_ + 1, talent->mMaxLv_);
        MarkSection(Section::SaveTanlentSkillData);
        UpdateDailyTaskByType(DailyTaskType::eUpdateTalent, 1);
    }
    return talent;
}

std::pair<std::vector<TalentType>, int> GameRunningData::GetRandTalentData() {
    std::vector<TalentType> all;
    int low = 100;
    for (const auto& [type, t] : mTalentSkillDataMap_) {
        all.push_back(type);
        if (t->mLv_ < t->mMaxLv_ && t->mMaxLv_ != 1) low = std::min(low, t->mLv_);
    }
    const int n = mTalentUpgradeData.mNextLv_;
    std::vector<TalentType> candidates;
    for (const auto& [type, t] : mTalentSkillDataMap_) {
        if (t->mLv_ >= t->mMaxLv_) continue;
        const int k = static_cast<int>(type);
        if (n == 10 || n == 2 || n == 1) {
            // Steps 1, 2 and 10 allow just keys 7, 8 and 6 in turn. If that talent is already at
            // its maximum, the list stays empty and the result is -1.
            if ((n == 10 && k == 6) || (n == 2 && k == 8) || (n == 1 && k == 7)) return {all, k};
            continue;
        }
        if (t->mLv_ - 2 > low) continue;
        if (n <= 8 ? (k != 6 && t->mLv_ == 0) : n == 9 ? k != 6 : true) candidates.push_back(type);
    }
    if (candidates.empty()) return {all, -1};
    return {all,
            static_cast<int>(
                candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))])};
}

}  // namespace game
