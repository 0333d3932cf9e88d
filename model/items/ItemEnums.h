#pragma once

#include "GameDataId.h"

#include <cstdint>

namespace game {

// The kinds of table-11 items; the value is the item's row, and its storage key.
enum class ItemType : std::int32_t {
    eNone = -1,
    eMaterialWeapon = 0,
    eMaterialAmor = 1,
    eMaterialChip = 2,
    eMaterialWingman = 3,
    eGold = 4,
    eDiamond = 5,
    ePower = 6,
    eKeyGood = 7,
    eKeyEpic = 8,
    eRandEquip1 = 9,
    eRandEquip2 = 10,
    eRandEquip3 = 11,
    eRandEquip4 = 12,
    eRandEquip5 = 13,
    eRandEquip6 = 14,
    eRandMaterial = 15,
    eMoreLife = 16,
    eExp = 17,
    eMaterialPlane = 18,
    eMaterialSkillEq = 19,
    eWeekCoin = 20,
    eBronzeChest = 21,
    eGoldChest = 22,
    eWorldBossCoin = 23,
    eLottoTicket = 24,
    eRandEquipSkillWhite = 25,
    eRandEquipSkillGreen = 26,
    eRandEquipSkillBlue = 27,
    eRandEquipSkillPurple = 28,
    eRandEquipWeaponWhite = 29,
    eRandEquipWeaponGreen = 30,
    eRandEquipWeaponBlue = 31,
    eRandEquipWeaponPurple = 32,
    eRandEquipArmorWhite = 33,
    eRandEquipArmorGreen = 34,
    eRandEquipArmorBlue = 35,
    eRandEquipArmorPurple = 36,
    eRandEquipWingmanWhite = 37,
    eRandEquipWingmanGreen = 38,
    eRandEquipWingmanBlue = 39,
    eRandEquipWingmanPurple = 40,
    eRandEquipChipWhite = 41,
    eRandEquipChipGreen = 42,
    eRandEquipChipBlue = 43,
    eRandEquipChipPurple = 44,
    eMovieTicket = 45,
    eKeyEpicTen = 46,
    eRandEquipPurpleExceptWeapon = 47,
    eExpGem = 48,
    eEvolution = 49,
    eChristmasStocking = 50,
    eRandEquipSkillYellow = 51,
    eRandEquipSkillOrange = 52,
    eRandEquipStart = 53,
    // 54 to 59 have no names.
    eRandEquipEnd = 60,
    eLantern = 61,
};

// What an ownable object is.
enum class BaseItemType : std::int32_t {
    eNone = -1,
    eItem = 0,
    eEquipment = 1,
    eSkill = 2,
    eTimeLimitBox = 3,
    ePlaneItem = 4
};

// Equipment quality; the value is the row of the quality table 29.
enum class QualityType : std::int32_t {
    eNone = -1,
    eWhite = 0,
    eGreen = 1,
    eBlue = 2,
    ePurple = 3,
    eYellow = 4,
    eOrange = 5,
    eRed = 6,
};

// The kind of a piece of equipment.
enum class GoodType : std::int32_t { eNone = 0, eWeapon = 1, eAmor = 2, eMicrochip = 3, eWingman = 4, eSkillEq = 5 };

// The eight equipped slots.
enum class EquipGoodPos : std::int32_t {
    eNone = -1,
    eWeapon = 0,
    eArmor = 1,
    eLeftMicrochip = 2,
    eRightMicrochip = 3,
    eLeftWingman = 4,
    eRightWingman = 5,
    eLeftSkill = 6,
    eRightSkill = 7,
};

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

}  // namespace game
