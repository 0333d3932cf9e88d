#pragma once

#include "model/records/RankingShowData.h"
#include "platform/engine/Ref.h"
#include "screens/social/RankBoard.h"
#include "screens/social/RankList.h"
#include "ui/RefreshGroups.h"

#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// The own row's controls: the same children on the leaderboard window and on the illegal-zone board.
struct RankOwnRow {
    engine::Ref<engine::Text> rankNum, score, waveNum, waveTime, nameGold, nameSilver, nameNormal;
    engine::Ref<engine::Component> medal1, medal2, medal3, scoreBg, waveBg, trophy, frameSilver, frameGold;
    engine::Ref<engine::Image> avatar, country;

    template <class Holder>
    static RankOwnRow Of(const Holder& h) {
        RankOwnRow r;
        r.rankNum = h.Text_Rank_Num;
        r.score = h.Text_Score;
        r.waveNum = h.WaveNum;
        r.waveTime = h.WaveTime;
        r.nameGold = h.Text_Name_Gold;
        r.nameSilver = h.Text_Name_Silver;
        r.nameNormal = h.Text_Name_Normal;
        r.medal1 = h.Bg_Rank_1;
        r.medal2 = h.Bg_Rank_2;
        r.medal3 = h.Bg_Rank_3;
        r.scoreBg = h.Bg_ScoreMe;
        r.waveBg = h.Bg_WaveMe;
        r.trophy = h.Img_Trophy;
        r.frameSilver = h.Bg_Avatar_SilverMe;
        r.frameGold = h.Bg_Avatar_GoldMe;
        r.avatar = h.AvatarMe;
        r.country = h.Img_Country;
        return r;
    }
};

// What the leaderboard window and the illegal-zone board share: the own row (the rank record, else the local
// best), the player's identity on it, and the board's list from the model with the own record merged in, shown
// through recycled rows.
class RankBoardView {
public:
    std::vector<RankingShowData> mRankData_;
    bool isHaveSelfRank = false;
    bool mIsCheckAndAdd_ = false;
    int mRankIndex_ = 2;
    RankBoard::RankType mRankType_ = RankBoard::RT_IllegalZone;
    bool mWaves_ = false;            // the own record shows waves and time
    bool mCompareMonthCard_ = true;  // the merge also compares the month-card index
    std::string mWaveNumStr;
    RankList mList_;

    void Bind(const RankOwnRow& row) { own_ = row; }
    // The RefreshGroups::kRefreshSelfRank redraw; it leaves a row the merge or a list entry has drawn.
    void RefreshSelfRank();
    // The player's names, badge, flag and avatar; a rank other than -1 marks the own row drawn, and with an entry
    // rank and score are written.
    void refreshSelfInfo(int rank, const RankingShowData* entry);
    // Merges the own record into mRankData_ and draws the own row from the outcome.
    void checkData();
    // The board's list held by the model, when there is one: merged, then its first rows made from the packaged
    // row template `rowPath` in the place of `placeholder`; scrolling `scroll` recycles them.
    void ShowList(engine::GameObject* placeholder, const char* rowPath, engine::ScrollRect* scroll,
                  RankList::Fill fill);
    // The scroll handler.
    void ChangeValue();

    // The war-zone label: shown with the player's zone where the board allows it.
    static void ShowWarZone(const engine::Ref<engine::Text>& label, bool allowed);
    // The player's profile card ("UI_PlayerInfo"), with rank details for a rank tag of 1.
    static void OpenOwnProfile(int rankTag);

private:
    RankOwnRow own_;
    engine::Ref<engine::GameObject> rowTemplate_;
    engine::Ref<engine::ScrollRect> scroll_;
};

}  // namespace game
