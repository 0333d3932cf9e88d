#pragma once

#include "GameDataId.h"

#include "ui/links/ItemEnums.h"

#include <cstdint>

namespace game {

// Kinds of equipment extra abilities; the value is the row of table 9.
enum class ExtraSkillType : std::int32_t {
    eExtraLife = 0,
    eExtraAttack = 1,
    eExtraCrit = 2,
    eExtraCritDamage = 3,
    eExtraRecovery = 4,
    eExtraSelfCrit = 5,
    eExtraSelfAttack = 6,
    eExtraLimitedSpeed = 7,
    eExtraSeckill = 8,
    eExtraBounceDamage = 9,
    eExtraFire = 10,
    eExtraSpatter = 11,
    eExtraSeal = 12,
    eExtraSeeThrough = 13,
    eExtraGold = 14,
    eExtraSpeed = 15,
    eExtraDodge = 16,
    eExtraReduceHurt = 17,
    eExtraBulletReduceHurt = 18,
    eExtraObjectReduceHurt = 19,
    eExtra_SkillHurt = 20,
    eExtra_SkillEffectTime = 21,
    eExtra_SkillEffectRange = 22,
    eExtra_SkillChance = 23,
    eExtra_SkillEffectEnhance = 24,
    eExtra_CumulativeDamage = 25,
    eExtraIce = 26,
    eExtraBossDmgReduce = 27,
    eExtraMoveSpeed = 28,
    eExtraEmitterAtkUp = 29,
    eExtraKnifeLight = 30,
    eExtraDmgReduceByHpPercent = 31,
    eExtraLimitSpeedUpgrade = 32,
    eExtraFullOfBlood = 33,
    eExtraRayLaserAttackIntervalDecrease = 34,
    eExtraPlaceHolder = 35,
    eExtraFreezeTimeReduce = 40,
    eExtraGenXing = 41,
    eExtraInheritPlayerAttack = 42,
    eExtraWingmanCriDmgUpgrade = 43,
    eExtraPlaceHolder1 = 44,
    eExtraWingmanCumulativeDamage = 46,
};

// Kinds 20 to 24 improve stage skills rather than the player.
constexpr bool IsSkillBoostingExtra(ExtraSkillType t) {
    return t >= ExtraSkillType::eExtra_SkillHurt && t <= ExtraSkillType::eExtra_SkillEffectEnhance;
}

// Kinds of plane extra abilities.
enum class PlaneExtraABType : std::int32_t {
    pabNone = -1,
    pabAttack = 0,
    pabHP = 1,
    pabCritRate = 2,
    pabCritAtk = 3,
    pabDodge = 4,
    pabElement = 5,
    pabMissile = 6,
    pabRecover = 7,
    pabCoin = 8,
    pabSpeed = 9,
    pabAttackPer = 10,
    pabHPPer = 11,
};

// Config table ids of ownable things, as row links and saved items name them.
namespace ItemTable {
constexpr int kPlane = static_cast<int>(GameDataId::GD_TYPE_Planes);
constexpr int kWingman = static_cast<int>(GameDataId::GD_TYPE_Drones);
constexpr int kWeapon = static_cast<int>(GameDataId::GD_TYPE_EquitmentWeapon);
constexpr int kArmor = static_cast<int>(GameDataId::GD_TYPE_EquitmentArmor);
constexpr int kMicrochip = static_cast<int>(GameDataId::GD_TYPE_Chip);
constexpr int kSkillEquipment = static_cast<int>(GameDataId::GD_TYPE_EquitmentSkill);
constexpr int kItem = static_cast<int>(GameDataId::GD_TYPE_Item);
constexpr int kStageSkill = static_cast<int>(GameDataId::GD_TYPE_StageUpgrade);
constexpr int kTimeLimitBox = static_cast<int>(GameDataId::GD_TYPE_TimeLimitBox);
}  // namespace ItemTable

// The widgets name the same tables without the generated ids; a renumbered table must not leave them behind.
static_assert(ConfigTable::kWingman == ItemTable::kWingman && ConfigTable::kWeapon == ItemTable::kWeapon &&
              ConfigTable::kArmor == ItemTable::kArmor && ConfigTable::kMicrochip == ItemTable::kMicrochip &&
              ConfigTable::kSkillEquipment == ItemTable::kSkillEquipment && ConfigTable::kItem == ItemTable::kItem);

}  // namespace game
