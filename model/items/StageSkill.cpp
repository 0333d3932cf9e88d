/*
 * Implements battle skills: the registration tables, loading from a row, levelling, cloning and
 * the rules for offering them. MakeForRow only constructs an object, so Init must follow before
 * its fields describe a skill. The improved state and the unlock checks read the player model and
 * current stage at call time, so one skill can change its name, value or validity between calls.
 * Offer checks run in layers: an unlock test on the skill, then IsLvUpVaildStatic, which ends in
 * PassesKindRules.
 */
#include "model/items/StageSkill.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/ItemEnums.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <map>
#include <typeinfo>

namespace game {

namespace {

// The map is built on first use, so registration works even from another file's static
// initialisation, where a plain global might not exist yet.
std::map<int, StageSkill::Factory>& Factories() {
    static std::map<int, StageSkill::Factory> factories;
    return factories;
}

std::map<StageSkillType, StageSkill::Effect>& Effects() {
    static std::map<StageSkillType, StageSkill::Effect> effects;
    return effects;
}

// Takes the old entry out before adding the new one, because emplace would leave an existing key
// unchanged. An empty value is not stored, so every function found in these maps can be called.
// The caller gets the old value back, or an empty one, and can restore it later.
template <class Map, class Key, class Value>
Value Replace(Map& map, const Key& key, Value value) {
    Value previous;
    if (auto it = map.find(key); it != map.end()) {
        previous = std::move(it->second);
        map.erase(it);
    }
    if (value) map.emplace(key, std::move(value));
    return previous;
}

}  // namespace

StageSkill::Factory StageSkill::SetFactory(int row, Factory factory) {
    return Replace(Factories(), row, std::move(factory));
}

StageSkill::Effect StageSkill::SetEffect(StageSkillType kind, Effect effect) {
    return Replace(Effects(), kind, std::move(effect));
}

std::shared_ptr<StageSkill> StageSkill::MakeForRow(int row) {
    if (const auto it = Factories().find(row); it != Factories().end()) return it->second();
    return std::make_shared<StageSkill>();
}

void StageSkill::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    BaseItemData::Init(typeIndex, dataIndex, consumeExpCount, sortIndex);
    mLv_ = 1;
    mBaseItemType_ = BaseItemType::eSkill;
    // The row number is the kind, so the enum values must stay in step with the table's rows.
    mSkillType_ = static_cast<StageSkillType>(dataIndex);
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_StageUpgrade;
    const auto kesh = GetKeshData();
    mNameKey_ = kesh.GetGameDataString(t, dataIndex, K::GD_ID_StageUpgrade_Name_String);
    mDescriptionKey_ = kesh.GetGameDataString(t, dataIndex, K::GD_ID_StageUpgrade_Description_String);
    mBaseVal_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_StageUpgrade_BaseVal_Int);
    mUnlockStage_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_StageUpgrade_UnlockStage_Int);
    mMaxLv_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_StageUpgrade_MaxLv_Int);
    mSpecialId_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_StageUpgrade_SpecialId_Int);
    mRecommendWeight_ = kesh.GetGameDataInt(t, dataIndex, K::GD_ID_StageUpgrade_RecommendWeight_Int);
    // Cleared so that a repeated Init on a row without an improved name does not keep the previous
    // row's improved version.
    mImprovedInfo.reset();
    if (const auto name = kesh.GetGameDataString(t, dataIndex, K::GD_ID_StageUpgrade_ImprovedName_String);
        !name.empty()) {
        mImprovedInfo = StageSkillImprovedInfo{
            std::string(name),
            std::string(kesh.GetGameDataString(t, dataIndex, K::GD_ID_StageUpgrade_ImprovedDesc_String)),
            kesh.GetGameDataInt(t, dataIndex, K::GD_ID_StageUpgrade_ImprovedBaseVal_Int),
            kesh.GetGameDataInt(t, dataIndex, K::GD_ID_StageUpgrade_ImprovedUnlockStage_Int)};
    }
    using V = VornGameDataId;
    mSkillSoundPath_ =
        GetVornData().GetGameDataString(V::GD_TYPE_StageUpgrade, dataIndex, V::GD_ID_StageUpgrade_Sound_String);
    ForEachLink(kesh, t, dataIndex, [&](int table, int row, const std::vector<int>& values) {
        // Recorded before the table test, so a link to another table sets it too; with several
        // links the last one visited stays. The remaining linked fields change only for links into
        // the skill type table.
        mLinkedEffectDataIndex_ = row;
        if (table != static_cast<int>(K::GD_TYPE_SkillType)) return;
        mLinkedValue1_ = LinkValue(values, 0);
        mLinkedValue2_ = LinkValue(values, 1);
        mLinkedEffectRadius_ = kesh.GetGameDataInt(K::GD_TYPE_SkillType, row, K::GD_ID_SkillType_Radius_Int);
        mLinkedDuration_ = kesh.GetGameDataInt(K::GD_TYPE_SkillType, row, K::GD_ID_SkillType_Duration_Int);
        mLinkedIntervalTime_ = kesh.GetGameDataInt(K::GD_TYPE_SkillType, row, K::GD_ID_SkillType_Interval_Int);
    });
    LoadIconInfo();
}

// An exception from the lookup is logged and goes no further, so Init still completes; the icon
// path then keeps its earlier value.
void StageSkill::LoadIconInfo() {
    try {
        using V = VornGameDataId;
        const auto icon =
            GetVornData().GetGameDataSprite(V::GD_TYPE_StageUpgrade, mDataIndex_, V::GD_ID_StageUpgrade_Icon_Sprite);
        mIconSpriteAAPath_ = icon.value_or("");
        mIconBackSpriteAAPath_.clear();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LoadIconAsync ") + e.what());
    }
}

// Goes through the factory, so the copy has the class registered for the kind. Init must come
// before the inner Clone, as it resets the level to 1 and the base value to the table's. Returns
// null when the factory made nothing.
std::shared_ptr<StageSkill> StageSkill::Clone() const {
    auto copy = CreateStageSkill<StageSkill>(static_cast<int>(mSkillType_));
    if (!copy) return nullptr;
    copy->Init(ItemTable::kStageSkill, static_cast<int>(mSkillType_), 0, 0);
    copy->Clone(this);
    return copy;
}

// Carries over only what can differ from the row. It is virtual, so a subclass with further battle
// state can copy that as well.
void StageSkill::Clone(const StageSkill* originSkill) {
    if (!originSkill) return;
    mBaseVal_ = originSkill->mBaseVal_;
    mLv_ = originSkill->mLv_;
}

void StageSkill::SetLinkValues(const std::vector<int>&) {}

// With a maximum of 5, level 4 becomes 5 and level 5 stays 5; with a maximum of 0, level 5 becomes
// 6.
void StageSkill::LevelUp() {
    // A maximum of 0 or less sets no cap, as in the offer rules.
    mLv_ = mMaxLv_ > 0 ? std::min(mLv_ + 1, mMaxLv_) : mLv_ + 1;
}

void StageSkill::Execute() {
    if (const auto it = Effects().find(mSkillType_); it != Effects().end()) it->second(*this);
}

// At level 3 with a base value of 20 this gives 60; with a valid improved value of 30 it gives 90.
int StageSkill::mValue_() {
    if (IsImprovedValid()) return mLv_ * mImprovedInfo->mImprovedBaseVal;
    if (mLv_ < 1) mLv_ = 1;
    return mLv_ * mBaseVal_;
}

int StageSkill::GetBaseVal() const {
    return IsImprovedValid() ? mImprovedInfo->mImprovedBaseVal : mBaseVal_;
}

// True only when improved data exists, which lets mName_ and mDescription_ read mImprovedInfo
// without a check of their own. A value set by SetIsImproved comes next and overrides the stage;
// without one, the answer is false outside a fight scene.
bool StageSkill::IsImproved() const {
    if (!mImprovedInfo) return false;
    if (mIsSet) return mIsImproved;
    const GameRunState* run = IModelHost::State();
    if (!run || !run->IsInFightScene) return false;
    const GameRunningData* model = run->GetRunningData();
    const StageData* stage = model ? model->GetCurrentStageData() : nullptr;
    if (stage && stage->mActivityType_ == ActivityType::eNormal &&
        run->GetGameModeType() != GameModeType::eActivityMode) {
        // On a normal stage the difficulty decides: simple is never improved, hard needs
        // IsImprovedValid, and the other difficulties are improved regardless of progress.
        return stage->mStageDf_ != StageDifficulty::eSimple &&
               (stage->mStageDf_ != StageDifficulty::eHard || IsImprovedValid());
    }
    return IsUnlockImproved();
}

// Passing false is also a fixed choice: from then on IsImproved stops looking at the stage and
// difficulty.
void StageSkill::SetIsImproved(bool isImproved) {
    mIsImproved = isImproved;
    mIsSet = true;
}

// Without a model the best stage counts as 0, so a skill with an unlock stage of 0 is still
// unlocked.
bool StageSkill::IsUnlockNormal() const {
    const GameRunningData* model = IModelHost::Model();
    return (model ? model->mAchieveStage_ : 0) >= mUnlockStage_;
}

bool StageSkill::IsUnlockImproved() const {
    const GameRunningData* model = IModelHost::Model();
    return mImprovedInfo && (model ? model->mAchieveStage_ : 0) >= mImprovedInfo->mImprovedUnlockStage;
}

// For unlock stage 10 the best stage must be at least 10 and the current sort id at least 9, so
// best 12 with sort id 8 fails.
bool StageSkill::StageValid(int unlockStage) {
    const GameRunningData* model = IModelHost::Model();
    if (!model) return false;
    const StageData* stage = model->GetCurrentStageData();
    const bool best = model->mAchieveStage_ >= unlockStage;
    // Without a current stage, or with a negative sort id, there is no position to compare and the
    // best stage alone decides.
    if (!stage || stage->mSortId_ < 0) return best;
    return best && stage->mSortId_ >= unlockStage - 1;
}

bool StageSkill::IsNormalValid() const {
    return StageValid(mUnlockStage_);
}

bool StageSkill::IsImprovedValid() const {
    return mImprovedInfo && StageValid(mImprovedInfo->mImprovedUnlockStage);
}

std::string StageSkill::mName_() const {
    if (!IsImproved()) return BaseItemData::mName_();
    // An improved skill without a name of its own shows the normal name with a plus sign.
    if (mImprovedInfo->mImprovedVersionName.empty()) return BaseItemData::mName_() + "+";
    return Localizer::Get(mImprovedInfo->mImprovedVersionName);
}

std::string StageSkill::mDescription_() const {
    return IsImproved() ? Localizer::Get(mImprovedInfo->mImprovedDesc) : BaseItemData::mDescription_();
}

bool StageSkill::Equals(const BaseItemData& other) const {
    if (this == &other) return true;
    // Comparing the exact classes first is what makes the cast below valid, and it keeps a
    // subclass from equalling a plain skill of the same row.
    if (typeid(*this) != typeid(other)) return false;
    const auto& skill = static_cast<const StageSkill&>(other);
    return mDataTypeIndex_ == skill.mDataTypeIndex_ && mDataIndex_ == skill.mDataIndex_ && mLv_ == skill.mLv_;
}

bool StageSkill::Same(const std::shared_ptr<StageSkill>& a, const std::shared_ptr<StageSkill>& b) {
    // Two nulls are equal; a null and a skill are not.
    if (!a || !b) return a == b;
    return a->Equals(*b);
}

bool StageSkill::IsShowGetEffectInfoWhenInGame() const {
    const int row = static_cast<int>(mSkillType_);
    return row < 58 || row > 65;
}

// Works from the kind alone, so it also answers for a skill the player does not hold yet; the
// level cap is tested only on a held copy. Unlock state is not looked at here, which is why the
// instance methods test it first.
bool StageSkill::IsLvUpVaildStatic(StageSkillType type, SelectSkillType /*selectType*/) {
    const GameRunningData* model = IModelHost::Model();
    if (!model) return false;
    if (model->mExcludeStageSkillSet_.count(type)) return false;
    if (const auto skill = model->GetGettedStageSkillByType(type);
        skill && skill->mMaxLv_ > 0 && skill->mLv_ >= skill->mMaxLv_)
        return false;
    return PassesKindRules(type);
}

bool StageSkill::PassesKindRules(StageSkillType type) {
    const GameRunningData* model = IModelHost::Model();
    if (!model) return false;
    // Held means the model has a copy of that kind, whatever its level.
    const auto held = [model](StageSkillType t) { return model->GetGettedStageSkillByType(t) != nullptr; };
    switch (type) {
        case StageSkillType::eWingmanUpgrand:
        case StageSkillType::eWingmanQuickShot:
        case StageSkillType::eWingmanAtkUp:
        case StageSkillType::eWingmanAtkSpeedUp:
            return model->GetEquipmentByPos<BaseItemData>(EquipGoodPos::eLeftWingman) ||
                   model->GetEquipmentByPos<BaseItemData>(EquipGoodPos::eRightWingman);
        case StageSkillType::eAddRotateAttackerZone:
            return held(StageSkillType::eAddRotateAttackerFire) || held(StageSkillType::eAddRotateAttackerIce) ||
                   held(StageSkillType::eAddRotateAttackerElectric) || held(StageSkillType::eAddRotateAttackerPoison);
        // Each pair needs a case in both directions, so that whichever kind is gained first blocks
        // the other.
        case StageSkillType::ePlayerHpChangeEffectAtk:
            return !held(StageSkillType::ePlane_HpChangeEffectAtk);
        case StageSkillType::ePlane_HpChangeEffectAtk:
            return !held(StageSkillType::ePlayerHpChangeEffectAtk);
        case StageSkillType::ePlayerDodgeBullet:
            return !held(StageSkillType::ePlane_DodgeBullet);
        case StageSkillType::ePlane_DodgeBullet:
            return !held(StageSkillType::ePlayerDodgeBullet);
        case StageSkillType::ePlayerExpRise: {
            const StageData* stage = model->GetCurrentStageData();
            // Without a current stage there is nothing to rule the kind out, so it is allowed.
            return !stage ||
                   (stage->mStageType_ != StageType::eScrollMap && stage->mActivityType_ != ActivityType::eBossRush);
        }
        default:
            return true;
    }
}

bool StageSkill::IsLvUpVaild(SelectSkillType selectType) const {
    return IsUnlock() && IsLvUpVaildStatic(mSkillType_, selectType);
}

// On a normal stage the difficulty's answer replaces IsUnlock: simple needs normal validity, hard
// accepts normal or improved, and other difficulties skip the unlock test. With no stage, or on
// other activity types, IsUnlock stands. The static rules apply in each case.
bool StageSkill::IsLvUpCurrentStageValid(SelectSkillType selectType) const {
    const GameRunningData* model = IModelHost::Model();
    const StageData* stage = model ? model->GetCurrentStageData() : nullptr;
    bool unlocked = IsUnlock();
    if (stage && stage->mActivityType_ == ActivityType::eNormal) {
        switch (stage->mStageDf_) {
            case StageDifficulty::eSimple:
                unlocked = IsNormalValid();
                break;
            case StageDifficulty::eHard:
                unlocked = IsImprovedValid() || IsNormalValid();
                break;
            default:
                unlocked = true;
                break;
        }
    }
    return unlocked && IsLvUpVaildStatic(mSkillType_, selectType);
}

}  // namespace game
