#pragma once

#include <cstdint>

namespace game {

// Item enumerations of the player model whose values the widgets rely on. The model uses these definitions.
enum class BaseItemType : std::int32_t {
    eNone = -1,
    eItem = 0,
    eEquipment = 1,
    eSkill = 2,
    eTimeLimitBox = 3,
    ePlaneItem = 4
};
enum class GoodType : std::int32_t { eNone = 0, eWeapon = 1, eAmor = 2, eMicrochip = 3, eWingman = 4, eSkillEq = 5 };
enum class QualityType : std::int32_t {
    eNone = -1,
    eWhite = 0,
    eGreen = 1,
    eBlue = 2,
    ePurple = 3,
    eYellow = 4,
    eOrange = 5,
    eRed = 6
};
enum class EquipState : std::int32_t { eNormal = 0, eNew = 1, eEquip = 2, eUpgrade = 3 };
enum class EquipGoodPos : std::int32_t {
    eWeapon = 0,
    eArmor = 1,
    eLeftMicrochip = 2,
    eRightMicrochip = 3,
    eLeftWingman = 4,
    eRightWingman = 5,
    eLeftSkill = 6,
    eRightSkill = 7
};
// Rows of the item table; the widgets name only these, the model adds the rest.
enum class ItemType : std::int32_t { eGold = 4, eDiamond = 5, ePower = 6, eExp = 17, eLottoTicket = 24 };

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
