#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/records/PvpBattlePass.h"
#include "model/records/PvpRankScoreData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/social/PvpPass.h"
#include "screens/social/UI_PvpMenu.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

std::map<int, PvpBattlePass> Levels(const std::vector<int>& needs) {
    std::map<int, PvpBattlePass> levels;
    int sum = 0;
    for (int k = 0; k < static_cast<int>(needs.size()); ++k) {
        sum += needs[static_cast<std::size_t>(k)];
        PvpBattlePass& l = levels[k];
        l.mNeedWins_ = needs[static_cast<std::size_t>(k)];
        l.mCurrentNeedAllWins_ = sum;
        l.mNormalAward_ = std::array<int, 3>{11, 4, 100};
        l.mTokenAward_ = std::array<int, 3>{11, 5, 10};
    }
    return levels;
}

TEST(PvpPassHeader, TheFirstUnreachedLevelShowsTheWinsPastTheLevelBefore) {
    struct Case {
        std::vector<int> needs;
        int wins;
        bool all;
        int level, progress, need;
    };
    const Case cases[] = {
        {{3, 3, 3}, 0, false, 1, 0, 3}, {{3, 3, 3}, 4, false, 2, 1, 3}, {{3, 3, 3}, 3, false, 2, 0, 3},
        {{3, 3, 3}, 9, true, 3, 0, 0},  {{3, 3, 3}, 12, true, 3, 0, 0}, {{2, 5}, 4, false, 2, 2, 5},
        {{2, 5, 1}, 6, false, 2, 4, 5},
    };
    for (const Case& c : cases) {
        const PvpPass::Header h = PvpPass::HeaderOf(Levels(c.needs), c.wins);
        EXPECT_EQ(h.allReached, c.all) << c.wins;
        EXPECT_EQ(h.levelNumber, c.level) << c.wins;
        EXPECT_EQ(h.progress, c.progress) << c.wins;
        EXPECT_EQ(h.need, c.need) << c.wins;
    }
}

class PvpMenuTest : public testsupport::ScreensTest {
protected:
    UI_PvpMenu* Open() {
        auto* menu = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpMenu>(
            "UI_PvpMenu", "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        return menu;
    }
    int SolidBlocks(UI_PvpMenu* menu) const {
        int solid = 0;
        engine::Transform* parent = menu->LadderPass_HollowBlock->transform()->parent();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* block = parent->GetChild(i);
            if (!block->gameObject()->activeSelf()) continue;
            if (engine::Transform* s = block->Find("LadderPass_SolidBlock"); s && s->gameObject()->activeSelf())
                ++solid;
        }
        return solid;
    }
    int ShownBlocks(UI_PvpMenu* menu) const {
        int shown = 0;
        engine::Transform* parent = menu->LadderPass_HollowBlock->transform()->parent();
        for (int i = 0; i < parent->childCount(); ++i) shown += parent->GetChild(i)->gameObject()->activeSelf();
        return shown;
    }
};

TEST_F(PvpMenuTest, ShowsTheTierThePointsAndThePassInProgress) {
    gm->mPvpRankScore_ = 0;
    gm->mPvpWins_ = 3;
    Model().mPvpBattlePassDic_ = Levels({2, 2, 3});
    UI_PvpMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    const PvpRankScoreData* first = Model().GetPvpRankScoreDataByScore(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mIndex_, 0) << "0 points: the first tier";
    EXPECT_EQ(menu->Text_Rank->text(), Localizer::Get(first->mName_()));
    EXPECT_EQ(menu->Text_Ladderpoints->text(), "Ladder points: 0");
    EXPECT_EQ(menu->Text_TMP_Pass_Level_Num->text(), "2");
    EXPECT_EQ(menu->Text_TMP_LadderPassNum->text(), "1/2");
    EXPECT_EQ(ShownBlocks(menu), 2);
    EXPECT_EQ(SolidBlocks(menu), 1);
    EXPECT_TRUE(menu->Mark_Hint_LadderPass->gameObject()->activeSelf()) << "level 0 is reached and unclaimed";
    PvpPass::SetNormalClaimed(Model(), 0);
    UI_Manager::GetInstance()->InvokeRefreshEvent("", "PvpMenu_RefreshPassTips");
    EXPECT_FALSE(menu->Mark_Hint_LadderPass->gameObject()->activeSelf()) << "a non-holder has nothing more";
}

TEST_F(PvpMenuTest, OneVersusOneWithoutAMatchServiceTellsAndLocksNothing) {
    UI_PvpMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    menu->Btn_1v1->onClick().Invoke();
    RunFrames(1);
    EXPECT_FALSE(menu->mIsClickMatch_);
    EXPECT_TRUE(Window("UI_Tips_Common"));
    menu->Btn_Help->onClick().Invoke();
    ASSERT_TRUE(menu->Panel_Rule_PvpMenu->gameObject()->activeSelf());
    menu->OnBackKey();
    EXPECT_FALSE(menu->Panel_Rule_PvpMenu->gameObject()->activeSelf()) << "the back key only hides the rules";
    EXPECT_TRUE(Window("UI_PvpMenu"));
    menu->Btn_Friendly_Match->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_PvpFriendlyMatch"));
    UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpFriendlyMatch", true, 0);
    menu->Btn_Back->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_PvpMenu"));
}

TEST_F(PvpMenuTest, AllLevelsReachedHidesTheProgress) {
    gm->mPvpWins_ = 50;
    Model().mPvpBattlePassDic_ = Levels({2, 2, 3});
    UI_PvpMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Text_TMP_Pass_Level_Num->text(), "3");
    EXPECT_FALSE(menu->Text_TMP_LadderPassNum->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
