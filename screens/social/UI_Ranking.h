#pragma once

#include "ui_holders/UI_Ranking_BossRush_Generated.h"
#include "ui_holders/UI_Ranking_Generated.h"

#include "screens/links/IUI_Ranking.h"
#include "screens/social/RankBoard.h"

namespace game {

// The leaderboard of one activity. There is no leaderboard server: the own row shows the stored rank record
// when there is one, else the local best with "1000+", or "-" and "-"; the list stays empty.
class UI_Ranking : public UI_Ranking_Generated, public IUI_Ranking {
public:
    int mRankIndex_ = 2;
    RankBoard::Choice mChoice_;

    void Init() override;
    void InitRankIndex(int index) override;
    // The "RefreshSelfRank" redraw of the own row.
    void RefreshSelfRank();
    void CloseBoard();
    static void Reflect(engine::TypeBuilder<UI_Ranking>& t);

protected:
    void OnDestroy() override;

private:
    bool mClosed_ = false;
};

// The boss-rush board's layout: no screen opens it; it shows only the war-zone label.
class UI_Ranking_BossRush : public UI_Ranking_BossRush_Generated {
public:
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_Ranking_BossRush>& t);
};

}  // namespace game
