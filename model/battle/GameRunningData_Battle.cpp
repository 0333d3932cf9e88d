/*
 * Holds the battle part of the player model: counters, drop table, wave figures, battle level and
 * stage skills. InitWhenBattleStart or InitWhenBattleResume resets it, then initNewWaveSomeVar
 * loads the figures for the wave in progress, and in endless mode its drops too. Game mode, stage
 * and wave come from the run state and host, so these must be set before the methods run.
 * Experience raises the battle level and, outside endless mode, queues the levels passed, which
 * are read and removed from the front. Skills gained go through AddStageSkillToPlayer, which
 * lists, levels and executes them.
 */
#include "framework/data/GameDataCellText.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/SkillEQGoodData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/links/IDropExp.h"
#include "model/links/IDroppedItem.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/RefreshGroups.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Endless waves use these fixed figures where other modes read the stage's own rate and limits.
constexpr int kEndlessDropRate = 1000;
constexpr int kEndlessDropLimit = 20;
// The skill-equipment material drops only from the third stage on.
constexpr int kSkillMaterialRow = static_cast<int>(ItemType::eMaterialSkillEq);
constexpr int kSkillMaterialStage = 3;

bool IsEndless(const GameRunState* run) {
    return run && run->GetGameModeType() == GameModeType::eEndlessMode;
}

// The first stage of the normal, defend and boss modes.
bool IsFirstNormalStage(const GameRunState* run) {
    return run && run->IsNormalModeType() && run->mCurrentStageIndex_ == 0;
}

// Without onceOnly duplicates stay, so the list holds one entry for each pick of a skill.
template <class T>
void Append(std::vector<T>& list, T v, bool onceOnly) {
    if (onceOnly && std::find(list.begin(), list.end(), v) != list.end()) return;
    list.push_back(v);
}

}  // namespace

// Clears everything a new battle must not inherit, except the revive tag, master option, kill
// counts and the two mCf counters, which InitWhenBattleStartPartial resets.
void GameRunningData::InitWhenBattleStart() {
    mStageEnemyHpRiseFactor_ = 0.0f;
    mStageEnemyAtkRiseFactor_ = 0.0f;
    mPlayerLevelInBattleScene_ = 1;
    mPlayerExpInBattleScene_ = 0;
    mPlayerGoldInBattleScene_ = 0;
    mSavedLevelUpInfoList_.clear();
    mAllGettedStageSkillDic_.clear();
    mAllGettedStageSkillTypeList_.clear();
    mAllGettedStageSkillTypeListWithExpedition_.clear();
    mRegisterGoldObjectSet_.clear();
    mRegisterExpObjectSet_.clear();
    // A box of skills pulled out in the last battle would otherwise be offered again.
    mPullOutSkillsBox_.clear();
    InitExcludeStageSkillSet();
    mWillGetExpCount_ = 0;
    mIsPlayerLvMax_ = false;
    mDevilSelectedTime_ = 0;
    mHpRecoverRisePercent_ = 0;
    mExpRisePercent_ = 0;
    mIsHasPropExpAddition_ = false;
    mGameTime_ = 0;
    InitDropInfo();
    RefreshSkillAddtion();
    // The third field is the number of skill-offer refreshes by video; anything but a whole number changes nothing.
    const std::string refresh = NimboSdk::Instance().GetRemoteConfigString("levelskill_refresh");
    // "1,2,5" sets 5; with fewer than three fields the previous count stays.
    if (const auto parts = GameDataCellText::Split(refresh, ","); parts.size() > 2) {
        if (const auto times = GameDataCellText::ParseInt(parts[2])) mRefreshSkillByVideoTimes_ = *times;
    }
    mPvpSkillCount_ = 0;
}

void GameRunningData::InitWhenBattleStartPartial() {
    mMasterOption_ = 0;
    mCfGoldInBattle = 0;
    mRevivedTag = false;
    mKillMonsterCountInBattle_ = 0;
    mKillBossCountInBattle_ = 0;
    mCfExpInBattle = 0;
}

// Battle level, experience, gold and game time are left as they stand. The skill lists are emptied
// because AddStageSkillToPlayer would level up a skill it still finds held.
void GameRunningData::InitWhenBattleResume() {
    mWillGetExpCount_ = 0;
    mSavedLevelUpInfoList_.clear();
    mAllGettedStageSkillDic_.clear();
    mAllGettedStageSkillTypeList_.clear();
    mAllGettedStageSkillTypeListWithExpedition_.clear();
    mRegisterGoldObjectSet_.clear();
    mRegisterExpObjectSet_.clear();
    mPullOutSkillsBox_.clear();
    InitExcludeStageSkillSet();
    mDroppedItemCountInBattleScene_ = 0;
    mDroppedEquipCountInBattleScene_ = 0;
    TakeDropLimits(true);
    // The battle's boxes come back with its saved drops.
    mBattleTimeLimitBoxList_.clear();
    if (GameRunState* run = IModelHost::State()) {
        // Saved counts go back into the counters, so the battle's drop limits still cover what
        // fell before the interruption: a saved item with count 3 adds 3.
        for (const auto& [table, row, count] : run->mDropItemList_) {
            ItemPtr item;
            try {
                item = CreateBaseItem(table, row, count, 1, 0);
            } catch (const std::exception& e) {
                // A saved drop the tables no longer know is left out rather than ending the resume.
                engine::Log::Warningf("InitWhenBattleResume: saved drop ({}, {}) is left out: {}", table, row,
                                      e.what());
            }
            // Also skips a row whose creation threw above, since item is then still null.
            if (!item) continue;
            run->AddDropItemInBattleScene(item, true);
            if (item->mBaseItemType_ == BaseItemType::eItem) mDroppedItemCountInBattleScene_ += item->mCount_();
            if (item->mBaseItemType_ == BaseItemType::eEquipment) mDroppedEquipCountInBattleScene_ += item->mCount_();
        }
    }
    RefreshDropInfo();
    RefreshSkillAddtion();
}

void GameRunningData::InitExcludeStageSkillSet() {
    mExcludeStageSkillSet_.clear();
    // Without a weapon the set stays empty. It is a copy taken now, so a later change of weapon
    // needs another call.
    if (const auto weapon = GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon))
        mExcludeStageSkillSet_ = weapon->GetExcludeStageSkillTypeSet();
}

void GameRunningData::InitDropInfo() {
    mDroppedItemCountInBattleScene_ = 0;
    mDroppedEquipCountInBattleScene_ = 0;
    mDroppedDictInBattleScene_.clear();
    // A battle left without results (quit) leaves its boxes behind: they are not the next battle's.
    mBattleTimeLimitBoxList_.clear();
    // Must come before RefreshDropInfo: for an endless wave without drops that call sets the rate
    // to 0, and this one would put it back to 1000.
    TakeDropLimits(true);
    RefreshDropInfo();
}

// With endlessRule false, an endless battle matches neither branch and keeps its rate and limits.
// The same happens in other modes when there is no current stage.
void GameRunningData::TakeDropLimits(bool endlessRule) {
    const bool endless = IsEndless(IModelHost::State());
    if (endless && endlessRule) {
        mDropRate_ = kEndlessDropRate;
        mMaxDropCountInBVattleScene_ = kEndlessDropLimit;
        mMaxDropEquipCountInBattleScene_ = kEndlessDropLimit;
    } else if (const StageData* stage = endless ? nullptr : GetCurrentStageData()) {
        mDropRate_ = stage->mBaseDropReate_;
        mMaxDropCountInBVattleScene_ = stage->mItemDropMaxLimit_;
        mMaxDropEquipCountInBattleScene_ = stage->mEquipmentDropMaxLimit_;
    }
}

void GameRunningData::RefreshDropInfo() {
    if (IsEndless(IModelHost::State())) return RefreshEndlessDropInfo();
    mDropList_.clear();
    const StageData* stage = GetCurrentStageData();
    if (!stage) return;
    int total = 0;
    for (const auto& drop : stage->mDroppableDataList_) {
        // A skipped material adds no weight, so the remaining entries share the whole range.
        if (drop.mDataTypeIndex_ == ItemTable::kItem && drop.mDataIndex_ == kSkillMaterialRow &&
            mAchieveStage_ < kSkillMaterialStage)
            continue;
        total += drop.mDropRarity_;
        // Each entry stores the running total, not its own weight: weights 30, 50 and 20 are
        // stored as 30, 80 and 100, and mMaxDropRate_ becomes 100. An entry's share is the gap to
        // the one before it.
        mDropList_.emplace_back(total, drop.mDataTypeIndex_, drop.mDataIndex_, drop.mDropMaxCount_);
    }
    mMaxDropRate_ = total;
}

void GameRunningData::ResetDropInfo(bool clearData) {
    if (clearData) {
        mDroppedItemCountInBattleScene_ = 0;
        mDroppedEquipCountInBattleScene_ = 0;
        mDroppedDictInBattleScene_.clear();
    }
    // Without clearData only the rate and limits are taken anew; counts and drop list carry on. In
    // endless mode this call changes nothing, and the limits come from RefreshDropInfo below.
    TakeDropLimits(false);
    if (clearData) RefreshDropInfo();
}

void GameRunningData::RefreshEndlessDropInfo() {
    mMaxDropCountInBVattleScene_ = kEndlessDropLimit;
    mMaxDropEquipCountInBattleScene_ = kEndlessDropLimit;
    const IModelHost* host = IModelHost::Get();
    const GameRunState* run = IModelHost::State();
    if (!host || !run) return;
    const auto& waves = run->GetAllEndlessWaveData();
    const int w = host->EndlessWaveIndex();
    // An index outside the wave list leaves the previous drop list and rate in place; only the
    // limits above have been set.
    if (w < 0 || w >= static_cast<int>(waves.size())) return;
    mDropList_.clear();
    mMaxDropRate_ = 0;
    mDropRate_ = 0;
    const auto& drops = waves[static_cast<std::size_t>(w)].mEndlessDropList_;
    // A wave without a drop list ends with an empty list and rate 0.
    if (!drops) return;
    int total = 0;
    for (const auto& drop : *drops) {
        if (drop.mDataTypeIndex == ItemTable::kItem && drop.mDataIndex == kSkillMaterialRow &&
            mAchieveStage_ < kSkillMaterialStage)
            continue;
        total += drop.mDropRate;
        // Endless drops carry a fixed maximum count of 1, where stage drops bring their own.
        mDropList_.emplace_back(total, drop.mDataTypeIndex, drop.mDataIndex, 1);
    }
    mMaxDropRate_ = total;
    mDropRate_ = kEndlessDropRate;
}

void GameRunningData::initNewWaveSomeVar() {
    const IModelHost* host = IModelHost::Get();
    const GameRunState* run = IModelHost::State();
    if (!host || !run) return;
    // The wave's experience, or one more when the bonus roll comes in below the bonus percent.
    const auto waveExp = [this](int exp) {
        // Counted in hundredths: 5 experience is 500, or 600 with the bonus, giving 5 or 6. At a
        // bonus percent of 0 no roll can fall below it. The flag stays set on later waves that
        // miss the roll.
        int x = exp * 100;
        if (engine::Random::Range(0, 101) < mExpRisePercent_) {
            mIsHasPropExpAddition_ = true;
            x += 100;
        }
        return static_cast<int>(std::ceil(x / 100.0));
    };
    if (IsEndless(run)) {
        // Defaults for a wave index outside the list: no rise, no gold, no recovery drops and 1
        // experience.
        mStageEnemyAtkRiseFactor_ = 0;
        mStageGoldValue_ = 0;
        mCurDropHpRecoveryObjectVal_ = 0;
        mCurDroppedHpRecoveryObjectCount_ = 0;
        mCurMaxDroppedHpRecoveryObjectCount_ = 0;
        mStageEnemyHpRiseFactor_ = 0;
        mStageExpValue_ = 1;
        const auto& waves = run->GetAllEndlessWaveData();
        if (const int w = host->EndlessWaveIndex(); w >= 0 && w < static_cast<int>(waves.size())) {
            const auto& wave = waves[static_cast<std::size_t>(w)];
            mCurDropHpRecoveryObjectVal_ = wave.mRecoveryDropRate_;
            mCurMaxDroppedHpRecoveryObjectCount_ = wave.mRecoveryDropMaxCount_;
            // Endless ratios are used as they are, plus the host's extra factor; stage waves below
            // hold percentages and are divided by 100, so 50 becomes 0.5.
            mStageEnemyHpRiseFactor_ = wave.mHpRatio_ + host->EndlessWaveExtraHpFactor();
            mStageEnemyAtkRiseFactor_ = wave.mAtkRatio_ + host->EndlessWaveExtraAtkFactor();
            mStageGoldValue_ = wave.mGoldTotalValue_;
            mStageExpValue_ = waveExp(wave.mWaveExp_);
        }
        // Each endless wave has its own drop list, so it is rebuilt here; a stage keeps one list
        // for all its waves.
        RefreshEndlessDropInfo();
        AfterNewWaveVarInit();
        return;
    }
    const StageData* stage = GetCurrentStageData();
    const int w = run->GetCurrentWaveIndex();
    // Unlike the endless branch, an invalid wave leaves the previous wave's figures untouched and
    // skips the overrides.
    if (!stage || w < 0 || w >= static_cast<int>(stage->mBattleWaveDataList_.size())) return;
    const auto& wave = stage->mBattleWaveDataList_[static_cast<std::size_t>(w)];
    mCurDroppedHpRecoveryObjectCount_ = 0;
    mCurDropHpRecoveryObjectVal_ = wave.mWaveRecoverHpDropRate_;
    mCurMaxDroppedHpRecoveryObjectCount_ = wave.mWaveRecoverHpDropMaxCount_;
    mStageEnemyHpRiseFactor_ = static_cast<float>(wave.mWaveEnemyHpChangeValue_) / 100.0f;
    mStageEnemyAtkRiseFactor_ = static_cast<float>(wave.mWaveEnemyAttackChangeValue_) / 100.0f;
    mStageGoldValue_ = wave.mWaveGoldDropCount_;
    mStageExpValue_ = waveExp(wave.mWaveExp_);
    AfterNewWaveVarInit();
}

// Runs after the wave's figures are set, because it overwrites some of them; called earlier, its
// values would be lost.
void GameRunningData::AfterNewWaveVarInit() {
    const GameRunState* run = IModelHost::State();
    if (!run) return;
    const int w = run->GetCurrentWaveIndex();
    // Indexes start at 0, so this is the fifth wave; the table's value is replaced in every mode.
    if (w == 4) mStageEnemyHpRiseFactor_ = 1.5f;
    // Replaces the rolled experience, bonus included: 1 for each wave, but 0 for index 3 and from
    // index 9 on.
    if (IsFirstNormalStage(run)) mStageExpValue_ = (w == 3 || w >= 9) ? 0 : 1;
}

bool GameRunningData::AddPlayerExpInBattleScene(int exp) {
    mPlayerExpInBattleScene_ += exp;
    const GameRunState* run = IModelHost::State();
    // In this mode any gain is a full level: the requirement and the level cap are not consulted,
    // and no experience carries over.
    if (run && run->GetGameModeType() == GameModeType::eFirstPlayMode) {
        mSavedLevelUpInfoList_.push_back(mPlayerLevelInBattleScene_);
        mPlayerExpInBattleScene_ = 0;
        ++mPlayerLevelInBattleScene_;
        return true;
    }
    // At the cap experience still adds up, but no level follows.
    if (mIsPlayerLvMax_) return false;
    const int need = GetPlayerMaxExpInBattleScene();
    if (mPlayerExpInBattleScene_ < need) return false;
    // Queues the level being left, so passing from 1 to 2 stores 1.
    if (!IsEndless(run)) mSavedLevelUpInfoList_.push_back(mPlayerLevelInBattleScene_);
    ++mPlayerLevelInBattleScene_;
    // The surplus is kept: 7 held against a need of 5 leaves 2. One call raises one level at most,
    // so 12 against 5 leaves 7 for the next call to test.
    mPlayerExpInBattleScene_ -= need;
    return true;
}

int GameRunningData::GetPlayerMaxExpInBattleScene() const {
    const int level = mPlayerLevelInBattleScene_;
    if (level < 1) return 0;
    const int last = static_cast<int>(mPlayerLevelUpNeedExpListInBattleScene_.size()) - 1;
    // Level 1 reads entry 0, and levels past the end reuse the last entry: with 10 entries, level
    // 14 reads index 9. An empty list gives -1 and a need of 0, which the call below may still
    // replace.
    const int idx = std::min(level - 1, last);
    int need = idx >= 0 ? mPlayerLevelUpNeedExpListInBattleScene_[static_cast<std::size_t>(idx)] : 0;
    OnGetPlayerMaxExpInBattleScene(std::max(idx, 0), need);
    return need;
}

// Replaces the table's figure in the normal modes only. On the first stage, levels 1 to 3 need 1,
// 2 and 3 during first play, or levels 1 to 4 need 3 each otherwise; higher levels keep the table.
// Later stages ignore the table: 3, then 4, then 5 for each further level.
void GameRunningData::OnGetPlayerMaxExpInBattleScene(int expIndex, int& exp) const {
    const GameRunState* run = IModelHost::State();
    if (!run || !run->IsNormalModeType()) return;
    if (run->mCurrentStageIndex_ == 0) {
        if (run->mFirstPlayTag_) {
            if (expIndex <= 2) exp = expIndex + 1;
        } else if (expIndex <= 3) {
            exp = 3;
        }
        return;
    }
    exp = expIndex == 0 ? 3 : expIndex == 1 ? 4 : 5;
}

int GameRunningData::GetFirstSavedLevelInBattleScene() const {
    // The oldest queued level, or -1 for none. It stays queued until PopUpLevelUpInfoInBattleScene
    // removes it.
    return mSavedLevelUpInfoList_.empty() ? -1 : mSavedLevelUpInfoList_.front();
}

void GameRunningData::PopUpLevelUpInfoInBattleScene() {
    if (!mSavedLevelUpInfoList_.empty()) mSavedLevelUpInfoList_.erase(mSavedLevelUpInfoList_.begin());
}

const std::vector<StageSkillType>* GameRunningData::GetLevelUpCanSelectStageSkillList(int lv) const {
    const auto it = mPlayerLevelUpCanGetSkillsDic_.find(lv);
    // Points into the model's own map, so it must not be kept past a change to that map; null
    // means the level has no entry.
    return it == mPlayerLevelUpCanGetSkillsDic_.end() ? nullptr : &it->second;
}

void GameRunningData::ChangeDevilSelectedTimeInBattleScene(int changeV) {
    mDevilSelectedTime_ += changeV;
    // Counts one deal for the daily task, whatever the size of changeV.
    UpdateDailyTaskByType(DailyTaskType::eDealWithDevil, 1);
}

void GameRunningData::AddStageSkillToPlayer(const std::shared_ptr<StageSkill>& ss, bool resumeBattle,
                                            bool isFormEquiment) {
    if (!ss) return;
    const StageSkillType t = ss->mSkillType_;
    if (t == StageSkillType::ePlayerHpChange) {
        // A hit-point refill: a fresh copy each time, never listed or levelled.
        mAllGettedStageSkillDic_[t] = ss->Clone();
    } else {
        const bool once = t == StageSkillType::ePlane_SelectSkill;
        // Skills that come from equipment are left out of this list but enter the general one
        // below.
        if (!isFormEquiment) Append(mAllGettedStageSkillTypeListWithExpedition_, t, once);
        const auto before = mAllGettedStageSkillTypeList_.size();
        Append(mAllGettedStageSkillTypeList_, t, once);
        GameRunState* run = IModelHost::State();
        // The size shows whether Append really added something, so a repeated once-only skill is
        // not saved twice. A resumed battle saves nothing here, which keeps replayed skills from
        // being recorded again.
        if (mAllGettedStageSkillTypeList_.size() > before && !resumeBattle && run)
            run->mGettedStageSkillIndexList_.push_back(static_cast<int>(t));
        // A repeat pick levels the copy already held. The first pick stores a clone, so levelling
        // does not change the object the caller passed in.
        if (auto held = mAllGettedStageSkillDic_.find(t); held != mAllGettedStageSkillDic_.end() && held->second)
            held->second->LevelUp();
        else
            mAllGettedStageSkillDic_[t] = ss->Clone();
    }
    // From here on the held copy is used, not ss, so the message and the effect reflect the level
    // just reached.
    const std::shared_ptr<StageSkill> held = mAllGettedStageSkillDic_[t];
    if (!held) return;
    if (held->IsShowGetEffectInfoWhenInGame()) {
        const bool pvp = mCurrentStageData_ && mCurrentStageData_->mActivityType_ == ActivityType::ePvp;
        // In a pvp stage a skill from equipment sends no message at all; elsewhere the source
        // makes no difference.
        if (pvp && !isFormEquiment) {
            FireRefreshEvent(RefreshGroups::kGetPvpSkillShow, held->mName_() + "|" + held->mDescription_() + "|0|" +
                                                                  std::to_string(held->mDataIndex_) + "|0");
        } else if (!pvp) {
            FireRefreshEvent(RefreshGroups::kGetSkillShow, held->mName_() + "|" + held->mDescription_());
        }
    }
    // A resumed battle does not receive the extra life again.
    if (!(t == StageSkillType::ePlayerReborn && resumeBattle)) held->Execute();
}

// Rebuilds the boosts from the two skill slots as a snapshot, so a change of equipment counts only
// after the next call.
void GameRunningData::RefreshSkillAddtion() {
    mSkillAdditionDic_.clear();
    for (const EquipGoodPos pos : {EquipGoodPos::eLeftSkill, EquipGoodPos::eRightSkill}) {
        const auto piece = GetEquipmentByPos<BaseEquipmentData>(pos);
        if (!piece || !piece->mAtachSkill_) continue;
        std::vector<ExtraSkill> boosts;
        for (const auto& extra : piece->mExtraSkillList_) {
            if (IsSkillBoostingExtra(extra.mABTtype_)) boosts.push_back(extra);
        }
        // Leaving here keeps the lookup below from creating an empty entry for the skill.
        if (boosts.empty()) continue;
        auto& list = mSkillAdditionDic_[piece->mAtachSkill_->mSkillType_];
        // Appended, not assigned, so two pieces carrying the same skill both count.
        list.insert(list.end(), boosts.begin(), boosts.end());
    }
}

int GameRunningData::GetSkillAdditionVal(StageSkillType sType, ExtraSkillType eType) const {
    const auto it = mSkillAdditionDic_.find(sType);
    if (it == mSkillAdditionDic_.end()) return 0;
    int sum = 0;
    for (const auto& extra : it->second) {
        // Boosts of the same kind add up: 10 from the left slot and 15 from the right give 25 when
        // both slots carry this skill.
        if (extra.mABTtype_ == eType) sum += extra.mBaseVal_;
    }
    return sum;
}

}  // namespace game
