#pragma once

#include "ui_holders/UI_Ranking_Generated.h"

#include "screens/links/IUI_Ranking.h"
#include "screens/social/RankBoard.h"
#include "screens/social/RankBoardView.h"
#include "ui/RefreshGroups.h"

namespace game {

// The leaderboard of one activity. The own row shows the stored rank record when there is one, else the local
// best with "1000+", or "-" and "-"; a list of the board held by the model is shown with the own record merged in.
class UI_Ranking : public UI_Ranking_Generated, public IUI_Ranking {
public:
    RankBoard::Choice mChoice_;
    RankBoardView mBoard_;

    void Init() override;
    void InitRankIndex(int index) override;
    // The RefreshGroups::kRefreshSelfRank redraw of the own row.
    void RefreshSelfRank();
    void CloseBoard();
    static void Reflect(engine::TypeBuilder<UI_Ranking>& t);

protected:
    void OnDestroy() override;

private:
    // 0.2 s after a board other than the world boss's and the boss rush's closes: the plane-upgrade lesson, once,
    // when the plane flown could be raised now.
    static void CheckPlaneUpgradeTutor();
    bool mClosed_ = false;
};

}  // namespace game
