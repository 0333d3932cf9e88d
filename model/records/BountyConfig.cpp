/*
 * Reads the bounty board's settings, one number per mission quality and the whole mission
 * catalogue in a single Init, then serves missions by row. Init may run again: the map and the
 * list are emptied first, while the count of free redraws used is left alone. Missions are handed
 * out as pointers into the list, so another Init makes earlier pointers invalid.
 */
#include "model/records/BountyConfig.h"

#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"
#include "model/items/TableLinks.h"

#include <array>

namespace game {

void BountyConfig::Init(const GameDataContainer* container) {
    if (!container) return;
    using V = VornGameDataId;
    const GameDataContainer& vorn = *container;
    const auto cell = [&vorn](V column) { return vorn.GetGameDataInt(Num(V::GD_TYPE_Bounty_Config), 0, Num(column)); };
    mRefreshMissionMaxTimesForFree_ = cell(V::GD_ID_Bounty_Config_FreeRefreshTimes_Int);
    mRefreshMissionCount_ = cell(V::GD_ID_Bounty_Config_RefreshCount_Int);
    mRefreshMissionCostDiamond_ = cell(V::GD_ID_Bounty_Config_CostDiamond_Int);
    // The order must follow MissionQuality, because the position is cast to it below: position 3
    // holds the RareS column and S is 3.
    constexpr std::array<V, 6> rares{V::GD_ID_Bounty_Config_RareC_Int,  V::GD_ID_Bounty_Config_RareB_Int,
                                     V::GD_ID_Bounty_Config_RareA_Int,  V::GD_ID_Bounty_Config_RareS_Int,
                                     V::GD_ID_Bounty_Config_RareSS_Int, V::GD_ID_Bounty_Config_RareSSS_Int};
    mMissionRareDic_.clear();
    for (std::size_t q = 0; q < rares.size(); ++q) mMissionRareDic_[static_cast<MissionQuality>(q)] = cell(rares[q]);
    mAllMissionsStorage_.clear();
    const int rows = vorn.GetGameDataCount(Num(V::GD_TYPE_Bounty_Mission));
    // Row r lands at position r, which lets GetBountyMissionByIndex use the row as a plain index.
    // Skipping a row here would shift all later ones.
    for (int r = 0; r < rows; ++r) {
        BountyMission mission;
        mission.Init(vorn, r);
        mAllMissionsStorage_.push_back(std::move(mission));
    }
}

const BountyMission* BountyConfig::GetBountyMissionByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(mAllMissionsStorage_.size())) return nullptr;
    return &mAllMissionsStorage_[static_cast<std::size_t>(index)];
}

std::string BountyConfig::GetMissionQualityColorStr(int quality) {
    static constexpr std::array<const char*, 6> kTexts{"<color=#909DBE>C</color>",  "<color=#459B51>B</color>",
                                                       "<color=#5163B0>A</color>",  "<color=#9B64CA>S</color>",
                                                       "<color=#EBAD4C>SS</color>", "<color=#EB8333>SSS</color>"};
    // The texts stand in MissionQuality order, so 4 gives SS; -1 and 6 give the empty string.
    if (quality < 0 || quality >= static_cast<int>(kTexts.size())) return {};
    return kTexts[static_cast<std::size_t>(quality)];
}

}  // namespace game
