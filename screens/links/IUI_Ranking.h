#pragma once

namespace game {

// The leaderboard window ("UI_Ranking"), opened by the menu's leaderboard return on the board of that index. A
// window without this interface is just opened.
class IUI_Ranking {
public:
    virtual ~IUI_Ranking() = default;

    virtual void InitRankIndex(int index) = 0;
};

}  // namespace game
