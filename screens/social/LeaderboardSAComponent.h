#pragma once

#include "ui_holders/LeaderboardSAComponent_Generated.h"

#include "screens/social/RankBoardView.h"
#include "ui/RefreshGroups.h"

namespace game {

// The illegal-zone board inside the illegal-zone map: the window's own row and list, fixed to the illegal zone's
// board, with at most 8 rows and no close controls.
class LeaderboardSAComponent : public LeaderboardSAComponent_Generated {
public:
    static constexpr int kRankIndex = 3;
    RankBoardView mBoard_;

    // The RefreshGroups::kRefreshSelfRank redraw of the own row.
    void RefreshSelfRank();
    static void Reflect(engine::TypeBuilder<LeaderboardSAComponent>& t);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
