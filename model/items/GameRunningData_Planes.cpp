/*
 * Turns the planes, equipment, talents and skills held by the model into the player's combat
 * numbers. The base getters sum flat values first and then apply percentages from equipment extras
 * and plane abilities. Those abilities come from a cache that UpdatePlaneAttribute rebuilds once
 * mPlaneAbChangeDirty_ is set, while GetPlayerPlaneData picks the plane from the run state.
 * GetPlayerMaxHp and the recovery percentage add stage-skill effects when the run has a fighter.
 */
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/MicrochipGoodData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/links/IPlayer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr int kTrialPlane = 11;
}  // namespace

// The returned map is new, but its entries share the plane objects with the model, so editing a
// plane through it edits the model.
std::map<int, std::shared_ptr<PlayerPlaneData>> GameRunningData::GetAllUnLockPlaneDataDic() const {
    std::map<int, std::shared_ptr<PlayerPlaneData>> owned;
    for (const auto& [index, plane] : mAllPlaneDataDic_) {
        if (plane->mGotTag_) owned.emplace(index, plane);
    }
    return owned;
}

// Starts from the selected plane, or plane 0 without a run state, and lets mode and state override
// it. Null means the key is not in the dictionary; the stat getters count that as zero.
std::shared_ptr<PlayerPlaneData> GameRunningData::GetPlayerPlaneData() const {
    const GameRunState* run = IModelHost::State();
    int index = run ? run->mCurSelectedPlaneIndex_ : 0;
    if (run) {
        const auto state = run->GetGameState();
        const bool playing = state == GameState::ePlaying;
        if (run->GetGameModeType() == GameModeType::eEndlessMode && playing) {
            // A negative index leaves the selected plane in place.
            if (run->EndlessRunningPlaneIndex >= 0) index = run->EndlessRunningPlaneIndex;
        } else {
            // The trial rule comes second on purpose of precedence: with both tags set while
            // playing, the result is plane 11, not plane 0.
            if ((playing || state == GameState::ePlayingNotControl) && run->mFirstPlayTag_) index = 0;
            if (run->mTrialPlaneRevivedTag_ && state != GameState::eNormal) index = kTrialPlane;
        }
    }
    const auto it = mAllPlaneDataDic_.find(index);
    return it == mAllPlaneDataDic_.end() ? nullptr : it->second;
}

void GameRunningData::UpdatePlaneAttribute() {
    mPlaneAbChangeDirty_ = false;
    // Values are accumulated with +=, so a rebuild without this clear would count abilities twice.
    mPlaneAttributeValueDic_.clear();
    const GameRunState* run = IModelHost::State();
    const int selected = run ? run->mCurSelectedPlaneIndex_ : 0;
    for (const auto& [index, plane] : mAllPlaneDataDic_) {
        if (!plane->mGotTag_) continue;
        for (const auto& ability : plane->mABList_) {
            if (plane->mLv_() < ability.mActiveLv_) continue;
            // Without mEffectAllTag_ an ability counts just for the selected plane. Two active
            // abilities of one type worth 5 and 3 give 8, while the description is overwritten by
            // the last one visited.
            if (!ability.mEffectAllTag_ && index != selected) continue;
            mPlaneAttributeValueDic_[ability.mType_] += ability.mABValue_;
            mPlaneAttributeDescDic_[ability.mType_] = ability.mDescription_();
        }
    }
}

int GameRunningData::GetPlaneAttributeVal(PlaneExtraABType type) {
    if (mPlaneAbChangeDirty_) UpdatePlaneAttribute();
    const auto it = mPlaneAttributeValueDic_.find(type);
    return it == mPlaneAttributeValueDic_.end() ? 0 : it->second;
}

// The reference points at the cache itself, which the next rebuild clears and refills; copy it to
// keep a snapshot.
const std::map<PlaneExtraABType, int>& GameRunningData::GetAllPlaneAttribute() {
    if (mPlaneAbChangeDirty_) UpdatePlaneAttribute();
    return mPlaneAttributeValueDic_;
}

std::string GameRunningData::GetPlaneAttributeDesc(PlaneExtraABType type) {
    if (mPlaneAbChangeDirty_) UpdatePlaneAttribute();
    const auto it = mPlaneAttributeDescDic_.find(type);
    return it == mPlaneAttributeDescDic_.end() ? std::string() : it->second;
}

// Level 0 gives 0 and level 1 the base value: with base 5 and change 3, level 4 gives 5 + 3 * 3 =
// 14. A level above the maximum is lowered in the stored talent, so this getter can change the
// model.
int GameRunningData::GetTalentChangeVal(TalentType type) {
    const auto it = mTalentSkillDataMap_.find(type);
    if (it == mTalentSkillDataMap_.end() || !it->second || it->second->mLv_ == 0) return 0;
    TalentSkill& talent = *it->second;
    if (talent.mLv_ > talent.mMaxLv_) talent.mLv_ = talent.mMaxLv_;
    return talent.mBaseVal_ + talent.mChangeVal_ * (talent.mLv_ - 1);
}

int GameRunningData::GetPlayerBaseAttackValue() {
    const float inc = static_cast<float>(GetTalentChangeVal(TalentType::eRiseEquipment)) * 0.01f;
    int sum = 0;
    for (const auto& [pos, piece] : mEquipedGoodDic_) {
        // Wingmen add no attack here, although GetPlayerBaseMaxHp does count their hit points.
        if (piece && pos != EquipGoodPos::eLeftWingman && pos != EquipGoodPos::eRightWingman)
            sum += piece->GetAtkValue(inc);
    }
    sum += GetTalentChangeVal(TalentType::eRiseAttack);
    if (const auto plane = GetPlayerPlaneData()) sum += plane->GetAtkValue();
    const int percent =
        GetExtraAdditionChangeVal(ExtraSkillType::eExtraAttack) + GetPlaneAttributeVal(PlaneExtraABType::pabAttackPer);
    // The percentage applies to the whole flat sum and its share is rounded up: 205 with 10
    // percent gives 205 + 21 = 226.
    return sum + static_cast<int>(std::ceil(static_cast<float>(percent) * 0.01f * static_cast<float>(sum)));
}

int GameRunningData::GetPlayerBaseMaxHp() {
    const float inc = static_cast<float>(GetTalentChangeVal(TalentType::eRiseEquipment)) * 0.01f;
    int sum = 0;
    for (const auto& [pos, piece] : mEquipedGoodDic_) {
        if (piece) sum += piece->GetHpValue(inc);
    }
    sum += GetTalentChangeVal(TalentType::eRiseLife);
    if (const auto plane = GetPlayerPlaneData()) sum += plane->GetHpValue();
    const int percent =
        GetExtraAdditionChangeVal(ExtraSkillType::eExtraLife) + GetPlaneAttributeVal(PlaneExtraABType::pabHPPer);
    return sum + static_cast<int>(std::ceil(static_cast<float>(percent * sum) * 0.01f));
}

// Adds the owned planes' own hit points, without equipment, talents or percentages. Six planes
// totalling 1010 give 1060.5, rounded up to 1061.
int GameRunningData::GetAllUnLockPlayerBaseMaxHp() const {
    int sum = 0;
    int owned = 0;
    for (const auto& [index, plane] : mAllPlaneDataDic_) {
        if (!plane->mGotTag_) continue;
        sum += plane->GetHpValue();
        ++owned;
    }
    // Every plane flies in the world-boss battle; a full hangar gets 5 % more.
    return owned < 6 ? sum : static_cast<int>(std::ceil(static_cast<float>(sum) * 1.05f));
}

int GameRunningData::GetMasterHp() {
    return static_cast<int>(std::floor(GetPlayerBaseMaxHp() * 0.15));
}

// Whole percentages become one fraction: 5, 3 and 10 give 0.18. A missing plane adds nothing.
float GameRunningData::GetPlayerBaseCriValue() {
    const auto plane = GetPlayerPlaneData();
    return static_cast<float>(GetExtraAdditionChangeVal(ExtraSkillType::eExtraCrit)) * 0.01f +
           static_cast<float>(GetPlaneAttributeVal(PlaneExtraABType::pabCritRate)) * 0.01f +
           static_cast<float>(plane ? plane->mCriPercentVal_() : 0) * 0.01f;
}

float GameRunningData::GetPlayerBaseCriDmgValue() {
    const auto plane = GetPlayerPlaneData();
    return static_cast<float>(GetExtraAdditionChangeVal(ExtraSkillType::eExtraCritDamage)) * 0.01f +
           static_cast<float>(GetPlaneAttributeVal(PlaneExtraABType::pabCritAtk)) * 0.01f +
           static_cast<float>(plane ? plane->mCriDmgVal_() : 0) * 0.01f;
}

float GameRunningData::GetPlayerBaseDodgeValue() {
    return static_cast<float>(GetExtraAdditionChangeVal(ExtraSkillType::eExtraDodge)) * 0.01f +
           static_cast<float>(GetPlaneAttributeVal(PlaneExtraABType::pabDodge)) * 0.01f;
}

// The added 100 makes this a full multiplier: bonuses of 20 and 10 give 1.3, and no bonus gives
// 1.0.
float GameRunningData::GetPlayerNormalLevelGoldRiseValue() {
    return static_cast<float>(GetExtraAdditionChangeVal(ExtraSkillType::eExtraGold) +
                              GetPlaneAttributeVal(PlaneExtraABType::pabCoin) + 100) *
           0.01f;
}

// Unlike the gold multiplier this is the rise alone, 0 without bonuses. It includes the
// stage-skill share, so it can change during a battle.
float GameRunningData::GetPlayerBaseDropRecoveryRiseValue() {
    return static_cast<float>(GetPlayerHpRecoverRisePercentInBattleScene() +
                              GetExtraAdditionChangeVal(ExtraSkillType::eExtraRecovery) +
                              GetPlaneAttributeVal(PlaneExtraABType::pabRecover)) *
           0.01f;
}

// Bonuses are subtracted, so stronger ones give a smaller result: 10 and 5 percent plus a talent
// value of 20 give 0.8 - 0.15 - 0.2 = 0.45. The lower bound of 0.05 keeps large bonuses from
// reaching zero or below.
float GameRunningData::GetPlayerBaseAtkSpeed() {
    const float interval = 0.8f -
                           (static_cast<float>(GetExtraAdditionChangeVal(ExtraSkillType::eExtraSpeed)) * 0.01f +
                            static_cast<float>(GetPlaneAttributeVal(PlaneExtraABType::pabSpeed)) * 0.01f) -
                           static_cast<float>(GetTalentChangeVal(TalentType::eRiseSpeed)) * 0.01f;
    return std::max(interval, 0.05f);
}

// Adds the best weapon, best chip and best plane found separately, whatever is equipped or
// selected. The 0 passed to GetAtkValue leaves out the equipment talent.
int GameRunningData::GetPlayerMaxAtkInExpedition() {
    int weapon = 0;
    int chip = 0;
    for (const auto& piece : mAllEquipmentsList_) {
        if (std::dynamic_pointer_cast<WeaponGoodData>(piece)) weapon = std::max(weapon, piece->GetAtkValue(0));
        if (std::dynamic_pointer_cast<MicrochipGoodData>(piece)) chip = std::max(chip, piece->GetAtkValue(0));
    }
    int plane = 0;
    for (const auto& [index, p] : mAllPlaneDataDic_) plane = std::max(plane, p->GetAtkValue());
    return weapon + chip + plane + GetTalentChangeVal(TalentType::eRiseAttack);
}

std::shared_ptr<StageSkill> GameRunningData::GetGettedStageSkillByType(StageSkillType type) const {
    const auto it = mAllGettedStageSkillDic_.find(type);
    return it == mAllGettedStageSkillDic_.end() ? nullptr : it->second;
}

}  // namespace game

namespace game {

// The battle values below read the fighter of the running battle; without one they answer from the model.
// The honor-road events that also change the maximum hit points come with the honor-road records.

int GameRunningData::GetPlayerMaxHp() {
    // The skill, master and devil shares are all taken from this base, not from the running
    // result. Base 1000 with a skill value of 20, option 2 and two deals gives 1000 + 200 + 150 -
    // 400 = 950.
    const int base = GetPlayerBaseMaxHp();
    const GameRunState* run = IModelHost::State();
    if (!run || !run->mPlayer_) return base;
    const int a = base;
    int result = a;
    if (const auto maxHp = GetGettedStageSkillByType(StageSkillType::ePlayerMaxHpChange))
        result += static_cast<int>(static_cast<float>(maxHp->mValue_() * a) * 0.01f);
    if (mMasterOption_ == 2) result += GetMasterHp();
    if (mDevilSelectedTime_ >= 1) {
        // Each devil deal costs a fifth of the base; the plane keeps at least one hit point.
        result -= static_cast<int>(static_cast<float>(a * mDevilSelectedTime_ * 20) * 0.01f);
        result = std::max(result, 1);
    }
    return result;
}

// Reads the attack of the fighter in the run, not the model's own getter, and gives a tenth of it
// rounded down.
int GameRunningData::GetMasterAtk() const {
    const GameRunState* run = IModelHost::State();
    IPlayer* fighter = run ? run->mPlayer_.get() : nullptr;
    return fighter ? static_cast<int>(std::floor(fighter->GetPlayerBaseAttackValue() * 0.1)) : 0;
}

int GameRunningData::GetPlayerHpRecoverRisePercentInBattleScene() {
    float x = static_cast<float>(mHpRecoverRisePercent_);
    const GameRunState* run = IModelHost::State();
    IPlayer* fighter = run ? run->mPlayer_.get() : nullptr;
    if (!fighter) return static_cast<int>(std::floor(x));
    const auto enhance = [this](StageSkillType kind) {
        return static_cast<float>(GetSkillAdditionVal(kind, ExtraSkillType::eExtra_SkillEffectEnhance)) * 0.01f + 1.0f;
    };
    if (const auto lowHp = GetGettedStageSkillByType(StageSkillType::ePlayerHpChangeEffectHpRecover)) {
        const int maxHp = fighter->GetMaxHp();
        // Integer division counts full tenths of lost hit points: 650 of 1000 left gives 3. With a
        // skill value of 4 and a 50 percent enhancement that adds 3 * 1.5 * 4 = 18. The check on
        // maxHp avoids dividing by zero.
        const int missingTenths = maxHp > 0 ? (maxHp - fighter->GetHp()) * 10 / maxHp : 0;
        x += static_cast<float>(missingTenths) *
             (enhance(StageSkillType::ePlayerHpChangeEffectHpRecover) * static_cast<float>(lowHp->mValue_()));
    }
    if (const auto rise = GetGettedStageSkillByType(StageSkillType::ePlayerHpRecoverRise))
        x += enhance(StageSkillType::ePlayerHpRecoverRise) * static_cast<float>(rise->mValue_());
    // This skill is added as it stands, without the enhancement factor used for the two above.
    if (const auto more = GetGettedStageSkillByType(StageSkillType::ePlane_MoreRecover))
        x += static_cast<float>(more->mValue_());
    return static_cast<int>(std::floor(x));
}

}  // namespace game
