/*
 * Numbers the task kinds from 1 to 25, with 0 for none. Each value is written out, so a kind added
 * in between does not renumber the others, and the fixed 32-bit type lets a number without a name
 * be held too.
 */
#pragma once

#include <cstdint>

namespace game {

// The kinds of daily and weekly tasks.
enum class DailyTaskType : std::int32_t {
    eNone = 0,
    eOpenGoldBox = 1,
    eOpenLegendBox = 2,
    eKillEnemy = 3,
    eKillBoss = 4,
    eUpdataWeapon = 5,
    eUpdateArmor = 6,
    eUpdateWingman = 7,
    eUpdateChip = 8,
    eUpdateTalent = 9,
    eForgeEquip = 10,
    eDismateEquip = 11,
    ePlayActivityGame = 12,
    ePlayNormalGame = 13,
    eDealWithDevil = 14,
    eWatchAD = 15,
    eLogin = 16,
    eBuyGoodsByExpStone = 17,
    eCompletWeekTask = 18,
    ePlayScrollGame = 19,
    eUpgradeEquip = 20,
    eUpgradePlane = 21,
    eTimeReward = 22,
    ePlayEndlessGame = 23,
    eOpenEndlessBox = 24,
    eGetShopFreeGift = 25,
};

}  // namespace game
