/*
 * Fixed texts that tell one rewarded-video placement from another, in the form that
 * TrackEventHelper::TrackRewardVideo takes as its tag. None of them holds a comma, so CleanValue
 * leaves them as written here.
 */
#pragma once

namespace game {

// Rewarded-video placements, as analytics names them.
struct RewardVideoTag {
    // Name and text differ in places, as here and in LevelEndDoubleGold ("levelend_2x_gold"), so
    // pass the constant instead of building the text from its name.
    static constexpr const char* InlevelAllSkills = "inlevel_all_3_skills";
    static constexpr const char* InlevelFreshSkill = "inlevel_refresh_skills";
    static constexpr const char* InlevelRevive = "inlevel_revive";
    static constexpr const char* LevelEndDoubleGold = "levelend_2x_gold";
    static constexpr const char* ShopEnergy = "shop_5_energy";
    static constexpr const char* ShopCoins = "shop_free_coins";
    static constexpr const char* ShopGems = "shop_free_gems";
    static constexpr const char* ShopUncommonChest = "shop_uncommon_chest";
    static constexpr const char* TodayPack = "today_pack";
    static constexpr const char* Wheel = "wheel";
    static constexpr const char* ExpeditionRevive = "expedition_revive";
    static constexpr const char* UpgradeEquip = "upgrade_equip";
    static constexpr const char* EndlessSilverChest = "endless_silver_chest";
    static constexpr const char* EndlessGoldChest = "endless_gold_chest";
    static constexpr const char* EndlessRefreshSkills = "endless_refresh_skills";
};

}  // namespace game
