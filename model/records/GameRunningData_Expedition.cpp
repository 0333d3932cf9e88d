// The expedition's records (events, reward boxes, difficulties, strength steps) and the preparation of an
// expedition battle.
#include "framework/data/GameDataContainer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <fmt/format.h>

namespace game {

namespace {

using V = VornGameDataId;

// Returns a pointer into the map, or null for an unknown key. Unlike operator[] it never adds an
// empty record for a key that was only asked about.
template <class Map>
auto* Find(Map& map, int index) {
    const auto it = map.find(index);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void GameRunningData::InitExpeditionEventData() {
    mExpeditionEventDataDic_.clear();
    const auto vorn = BaseItemData::GetVornData();
    const int rows = vorn.GetGameDataCount(V::GD_TYPE_ExpeditionEvent);
    // The row number is the key; operator[] makes the record in place, then Init fills it.
    for (int r = 0; r < rows; ++r) mExpeditionEventDataDic_[r].Init(ContainerOf(vorn), r);
}

void GameRunningData::InitExpeditionModeBoxData() {
    mExpeditionModeBoxDataDic_.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(V::GD_TYPE_ExpeditionBox);
    for (int r = 0; r < rows; ++r) mExpeditionModeBoxDataDic_[r].Init(r);
}

void GameRunningData::InitExpeditionDifficultyData() {
    constexpr auto t = V::GD_TYPE_ExpeditionDifficulty;
    mExpeditionDifficultyDataDic_.clear();
    const auto vorn = BaseItemData::GetVornData();
    const int rows = vorn.GetGameDataCount(t);
    for (int r = 0; r < rows; ++r) {
        ExpeditionDifficultyData& d = mExpeditionDifficultyDataDic_[r];
        // The name is copied into a string, so the record owns its text.
        d.mName_ = std::string(vorn.GetGameDataString(t, r, V::GD_ID_ExpeditionDifficulty_Name_String));
        d.mDescribe_ = std::string(vorn.GetGameDataString(t, r, V::GD_ID_ExpeditionDifficulty_Describe_String));
        d.mRecommendAttack_ = vorn.GetGameDataInt(t, r, V::GD_ID_ExpeditionDifficulty_RecommendAtk_Int);
        d.mRecommendHp_ = vorn.GetGameDataInt(t, r, V::GD_ID_ExpeditionDifficulty_RecommendHp_Int);
        d.mEnergy_ = vorn.GetGameDataInt(t, r, V::GD_ID_ExpeditionDifficulty_Energy_Int);
        d.mBoxName_ = std::string(vorn.GetGameDataString(t, r, V::GD_ID_ExpeditionDifficulty_BoxName_String));
    }
}

void GameRunningData::InitExpeditionAutoDifficultyData() {
    constexpr auto t = V::GD_TYPE_ExpeditionAutoDifficulty;
    mExpeditionAutoDifficultyDataDic_.clear();
    const auto vorn = BaseItemData::GetVornData();
    const int rows = vorn.GetGameDataCount(t);
    for (int r = 0; r < rows; ++r) {
        ExpeditionAutoDifficultyData& d = mExpeditionAutoDifficultyDataDic_[r];
        d.mRecommendAtk_ = vorn.GetGameDataInt(t, r, V::GD_ID_ExpeditionAutoDifficulty_RecommendAtk_Int);
        d.mRecommendHp_ = vorn.GetGameDataInt(t, r, V::GD_ID_ExpeditionAutoDifficulty_RecommendHp_Int);
        d.mAtk_ = vorn.GetGameDataInt(t, r, V::GD_ID_ExpeditionAutoDifficulty_Atk_Int);
        d.mHp_ = vorn.GetGameDataInt(t, r, V::GD_ID_ExpeditionAutoDifficulty_Hp_Int);
    }
}

ExpeditionEventData* GameRunningData::GetExpeditionEventData(int index) {
    return Find(mExpeditionEventDataDic_, index);
}
ExpeditionModeBoxData* GameRunningData::GetExpeditionModeBoxData(int index) {
    return Find(mExpeditionModeBoxDataDic_, index);
}
ExpeditionDifficultyData* GameRunningData::GetExpeditionDifficultyData(int index) {
    return Find(mExpeditionDifficultyDataDic_, index);
}
ExpeditionAutoDifficultyData* GameRunningData::GetExpeditionAutoDifficultyData(int index) {
    return Find(mExpeditionAutoDifficultyDataDic_, index);
}

// Picks the strength step for an attack by walking the records in map order, so recommended
// attacks are expected to rise with the row. With steps at 100, 200 and 300, an attack of 250
// gives the 200 step, and exactly 200 gives the 100 step because the comparison includes equality.
const ExpeditionAutoDifficultyData* GameRunningData::GetExpeditionAutoDifficultyIndexNumByAtk(int atk) const {
    const ExpeditionAutoDifficultyData* previous = nullptr;
    for (const auto& [row, step] : mExpeditionAutoDifficultyDataDic_) {
        // The step before the first one that reaches the attack (the first step itself at row 0).
        if (step.mRecommendAtk_ >= atk) return previous ? previous : &step;
        previous = &step;
    }
    // No step reaches the attack, so the last one applies; an empty table gives null.
    return previous;
}

// Gives the current expedition stage a single wave set, drawn from the event's sets for the
// difficulty and scaled to the player's best attack.
void GameRunningData::SetExpeditionActivityExtraData(int replaceIndex, int difficulty) {
    StageData* stage = mCurrentStageData_.get();
    if (!stage || stage->mActivityType_ != ActivityType::eExpedition) return;
    ExpeditionEventData* event = GetExpeditionEventData(replaceIndex);
    if (!event) return;
    std::vector<BattleWaveData>& sets = event->GetBattleWaveData(difficulty);
    if (sets.empty()) return;
    // Cleared only after the stage, the event and its sets have been checked, so an early return
    // leaves the stage's former waves in place.
    stage->mBattleWaveDataList_.clear();
    // The draw is used directly as an index, which relies on Range leaving out its upper bound.
    const int drawn = engine::Random::Range(0, static_cast<int>(sets.size()));
    engine::Log::Info(fmt::format("-------AllCount{0}--index{1}", sets.size(), drawn));
    const GameRunState* run = IModelHost::State();
    // The bonus raises the attack used for the lookup, not the player's own: a best attack of 1500
    // is looked up as 2500 at difficulty 1, 3500 at difficulty 2 and 1500 at any other.
    const int bonus = difficulty == 1 ? 1000 : difficulty == 2 ? 2000 : 0;
    BattleWaveData& set = sets[static_cast<std::size_t>(drawn)];
    // A missing run state counts as attack 0. Without a step, the set keeps the change values it
    // already has.
    if (const auto* step = GetExpeditionAutoDifficultyIndexNumByAtk((run ? run->mCurrentMaxAtkByTimes_ : 0) + bonus)) {
        // The event's own wave set is sized to the player, as later draws of it see.
        set.mWaveEnemyAttackChangeValue_ = step->mAtk_;
        set.mWaveEnemyHpChangeValue_ = step->mHp_;
    }
    // The stage receives a copy, so the change values must be written to the set before this push.
    stage->mBattleWaveDataList_.push_back(set);
}

}  // namespace game
