/*
 * Sums up the extra abilities of the equipped pieces, answers the wingman values and builds buff
 * creators from skill rows. The totals by ability kind sit in a cache that GetExtraAdditionInfo
 * rebuilds on the first query after the equipped slots were marked dirty. The wingman getters go
 * round that cache and ask the piece in the left or right slot directly, with an empty slot
 * counting as 0. Abilities that boost skills are left out of the totals.
 */
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/StageSkill.h"
#include "model/items/WingmanGoodData.h"

namespace game {

// Rebuilds the totals from nothing, wingmen included. Two pieces with the same kind and base
// values 5 and 3 give 8; the link is taken from the first piece met and is not summed.
void GameRunningData::UpdateExtraAdditionValue() {
    if (!mEquipExtraAdditionAttribute_) mEquipExtraAdditionAttribute_.emplace();
    auto& totals = *mEquipExtraAdditionAttribute_;
    totals.clear();
    for (const auto& [pos, piece] : mEquipedGoodDic_) {
        if (!piece) continue;
        for (const auto& extra : piece->mExtraSkillList_) {
            if (IsSkillBoostingExtra(extra.mABTtype_)) continue;
            const int kind = static_cast<int>(extra.mABTtype_);
            if (auto it = totals.find(kind); it != totals.end()) {
                auto& [first, second, link] = it->second;
                first += extra.mBaseVal_;
                second += extra.mBaseVal2_;
            } else {
                totals.emplace(kind, std::make_tuple(extra.mBaseVal_, extra.mBaseVal2_, extra.mLinkIndex_));
            }
        }
    }
    // Cleared last, once the totals match the slots; left set, it would make each query rebuild
    // them.
    mEquipedEquipmentDirty_ = false;
}

// The pointer leads into the cache, and a rebuild clears the map, so read it before the slots
// change and do not keep it. Null means that no equipped piece has the kind. Code that alters the
// abilities of an equipped piece must set the dirty flag, or old totals are answered.
const std::tuple<int, int, int>* GameRunningData::GetExtraAdditionInfo(ExtraSkillType type) {
    if (!mEquipExtraAdditionAttribute_ || mEquipedEquipmentDirty_) UpdateExtraAdditionValue();
    const auto it = mEquipExtraAdditionAttribute_->find(static_cast<int>(type));
    return it == mEquipExtraAdditionAttribute_->end() ? nullptr : &it->second;
}

int GameRunningData::GetExtraAdditionChangeVal(ExtraSkillType type) {
    const auto* info = GetExtraAdditionInfo(type);
    return info ? std::get<0>(*info) : 0;
}

// Builds a new list on each call and neither reads nor refreshes the cache. Kinds appear in the
// order in which the slot map first meets them.
std::vector<ExtraSkill> GameRunningData::GetExtraAdditionStatisticsExceptWingman() const {
    std::vector<ExtraSkill> out;
    for (const auto& [pos, piece] : mEquipedGoodDic_) {
        if (!piece || pos == EquipGoodPos::eLeftWingman || pos == EquipGoodPos::eRightWingman) continue;
        for (const auto& extra : piece->mExtraSkillList_) {
            if (IsSkillBoostingExtra(extra.mABTtype_)) continue;
            auto it = std::find_if(out.begin(), out.end(),
                                   [&](const ExtraSkill& e) { return e.mABTtype_ == extra.mABTtype_; });
            if (it == out.end()) {
                ExtraSkill total;
                // Init reads the row of the kind, so the total also has its description and value
                // type. The lock index is that of the first piece with the kind.
                total.Init(static_cast<int>(extra.mABTtype_), extra.mLockIndex_, extra.mBaseVal_, extra.mBaseVal2_);
                out.push_back(std::move(total));
            } else {
                it->mBaseVal_ += extra.mBaseVal_;
                it->mBaseVal2_ += extra.mBaseVal2_;
            }
        }
    }
    return out;
}

bool GameRunningData::IsEquipmentSkill(StageSkillType type) const {
    for (const EquipGoodPos pos : {EquipGoodPos::eLeftSkill, EquipGoodPos::eRightSkill}) {
        const auto piece = GetEquipmentByPos<BaseEquipmentData>(pos);
        if (piece && piece->mAtachSkill_ && piece->mAtachSkill_->mSkillType_ == type) return true;
    }
    return false;
}

// Both bonuses are whole percentages and are added before use: a talent value of 10 and an
// own-attack ability of 5 give an increase of 0.15.
int GameRunningData::WingmanAttackValue(EquipGoodPos pos) {
    const auto piece = GetEquipmentByPos<BaseEquipmentData>(pos);
    if (!piece) return 0;
    const float inc = static_cast<float>(GetTalentChangeVal(TalentType::eRiseEquipment)) * 0.01f +
                      static_cast<float>(piece->GetExtraSkillValue(ExtraSkillType::eExtraSelfAttack)) * 0.01f;
    return piece->GetAtkValue(inc);
}

// Asks the piece itself, so the answer does not depend on the dirty flag.
int GameRunningData::WingmanExtraValue(EquipGoodPos pos, ExtraSkillType type) const {
    const auto piece = GetEquipmentByPos<BaseEquipmentData>(pos);
    return piece ? piece->GetExtraSkillValue(type) : 0;
}

int GameRunningData::GetPlayerLeftWingmanAttackValue() {
    return WingmanAttackValue(EquipGoodPos::eLeftWingman);
}
int GameRunningData::GetPlayerRightWingmanAttackValue() {
    return WingmanAttackValue(EquipGoodPos::eRightWingman);
}
int GameRunningData::GetPlayerLeftWingmanCriValue() const {
    return WingmanExtraValue(EquipGoodPos::eLeftWingman, ExtraSkillType::eExtraSelfCrit);
}
int GameRunningData::GetPlayerRightWingmanCriValue() const {
    return WingmanExtraValue(EquipGoodPos::eRightWingman, ExtraSkillType::eExtraSelfCrit);
}
int GameRunningData::GetPlayerLeftWingmanCriDmgValue() const {
    return WingmanExtraValue(EquipGoodPos::eLeftWingman, ExtraSkillType::eExtraWingmanCriDmgUpgrade);
}
int GameRunningData::GetPlayerRightWingmanCriDmgValue() const {
    return WingmanExtraValue(EquipGoodPos::eRightWingman, ExtraSkillType::eExtraWingmanCriDmgUpgrade);
}
// The ability holds a percentage and the result is a fraction, 50 giving 0.5, whereas the crit
// getters above pass the stored whole number on unchanged.
float GameRunningData::GetPlayerLeftWingmanAtkInheritRate() const {
    return static_cast<float>(
               WingmanExtraValue(EquipGoodPos::eLeftWingman, ExtraSkillType::eExtraInheritPlayerAttack)) /
           100.0f;
}
float GameRunningData::GetPlayerRightWingmanAtkInheritRate() const {
    return static_cast<float>(
               WingmanExtraValue(EquipGoodPos::eRightWingman, ExtraSkillType::eExtraInheritPlayerAttack)) /
           100.0f;
}
float GameRunningData::GetPlayerLeftWingmanCumulativeValue() const {
    return static_cast<float>(
               WingmanExtraValue(EquipGoodPos::eLeftWingman, ExtraSkillType::eExtraWingmanCumulativeDamage)) /
           100.0f;
}
float GameRunningData::GetPlayerRightWingmanCumulativeValue() const {
    return static_cast<float>(
               WingmanExtraValue(EquipGoodPos::eRightWingman, ExtraSkillType::eExtraWingmanCumulativeDamage)) /
           100.0f;
}

BufCreator GameRunningData::CreateBufCreatorFrom(int bufType, const StageSkill& skill) {
    return CreateBufCreatorFrom(bufType, skill.mLinkedEffectDataIndex_, skill.mLinkedValue1_, skill.mLinkedValue2_);
}

BufCreator GameRunningData::CreateBufCreatorFrom(int bufType, int index, int value1, int) {
    using K = GameDataId;
    const auto kesh = BaseItemData::GetKeshData();
    BufCreator bc;
    bc.mType_ = bufType;
    bc.mAttackValue_ = 1.0f;
    // The value is in thousandths: 1500 becomes 1.5.
    bc.mAttackChangeValue_ = static_cast<float>(value1) * 0.001f;
    // Duration and interval are stored in hundredths, so 250 becomes 2.5. The index must be a row
    // of the SkillType table.
    bc.mEffectHoldTime_ =
        static_cast<float>(kesh.GetGameDataInt(K::GD_TYPE_SkillType, index, K::GD_ID_SkillType_Duration_Int)) * 0.01f;
    bc.mEffectTriggerDamageInterval_ =
        static_cast<float>(kesh.GetGameDataInt(K::GD_TYPE_SkillType, index, K::GD_ID_SkillType_Interval_Int)) * 0.01f;
    bc.mExIndex_ = index;
    return bc;
}

}  // namespace game
