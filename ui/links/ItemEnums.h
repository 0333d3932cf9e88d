#pragma once

#include <cstdint>

namespace game {

// Item enumerations of the player model that the widgets rely on; the model includes these.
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

// How an equipment card is marked.
enum class EquipState : std::int32_t { eNormal = 0, eNew = 1, eEquip = 2, eUpgrade = 3 };

// Config table ids of ownable things that the widgets name.
struct ConfigTable {
    static constexpr int kWingman = 2;
    static constexpr int kWeapon = 3;
    static constexpr int kArmor = 4;
    static constexpr int kMicrochip = 5;
    static constexpr int kSkillEquipment = 7;
    static constexpr int kItem = 11;
    static constexpr bool IsEquipment(int table) {
        return table == kWingman || table == kWeapon || table == kArmor || table == kMicrochip ||
               table == kSkillEquipment;
    }
};

}  // namespace game
