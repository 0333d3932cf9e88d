/*
 * Compares the PvP menu and the battle pass window with passes built in the tests, and checks the
 * menu's buttons. Levels() builds a pass from the wins each level needs, and PvpPass::HeaderOf
 * turns such a pass and a win count into the level, progress and need on display. The window tests
 * put the pass, claims and wins into the shared game state, open a window and read its texts,
 * blocks and hint. Both windows must agree on the level in progress.
 */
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
#include "screens/social/LadderPass_HollowBlockSAComponent.h"
#include "screens/social/PvpPass.h"
#include "screens/social/UI_PvpBattlePass.h"
#include "screens/social/UI_PvpMenu.h"
#include "screens/social/tests/RulePanelCheck.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// Each level stores its own need and the running total up to it. Needs of {2, 5} give totals of 2
// and 7, under the keys 0 and 1. An empty list gives an empty pass.
std::map<int, PvpBattlePass> Levels(const std::vector<int>& needs) {
    std::map<int, PvpBattlePass> levels;
    int sum = 0;
    for (int k = 0; k < static_cast<int>(needs.size()); ++k) {
        sum += needs[static_cast<std::size_t>(k)];
        PvpBattlePass& l = levels[k];
        l.mNeedWins_ = needs[static_cast<std::size_t>(k)];
        l.mCurrentNeedAllWins_ = sum;
        // Awards are the same on every level, so the cases differ only in needs and wins.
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
    // A level is reached at exactly its total, so 3 wins on {3, 3, 3} already show level 2 at 0 of
    // 3. For {2, 5} and 4 wins, the first level uses up 2 and the second shows 2 of 5. With
    // everything reached the number stays at the last level, and progress and need are 0 however
    // many wins follow.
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
    // The shown copies of the block template, and how many of them are solid.
    static std::pair<int, int> Blocks(const engine::Ref<LadderPass_HollowBlockSAComponent>& templ) {
        int shown = 0, solid = 0;
        // The copies are siblings of the template, so they are found through its parent.
        engine::Transform* parent = templ->transform()->parent();
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* block = parent->GetChild(i)->GetComponent<LadderPass_HollowBlockSAComponent>();
            // Children of another kind and hidden blocks are skipped, so leftover or template
            // blocks that are not shown do not count.
            if (!block || !block->gameObject()->activeSelf()) continue;
            ++shown;
            solid += block->IsSolid();
        }
        return {shown, solid};
    }
};

TEST_F(PvpMenuTest, ShowsTheTierThePointsAndThePassInProgress) {
    gm->mPvpRankScore_ = 0;
    // 3 wins against totals of 2, 4 and 7 reach the first level and leave 1 of the 2 wins for the
    // second. That gives level 2, the text 1/2, and two blocks with one solid.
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
    EXPECT_EQ(Blocks(menu->LadderPass_HollowBlock), std::make_pair(2, 1));
    EXPECT_TRUE(menu->Mark_Hint_LadderPass->gameObject()->activeSelf()) << "level 0 is reached and unclaimed";
    // The claim is written straight into the model while the menu is open, and the refresh event
    // is what makes the menu look at it again.
    PvpPass::SetNormalClaimed(Model(), 0);
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kPvpMenu_RefreshPassTips);
    EXPECT_FALSE(menu->Mark_Hint_LadderPass->gameObject()->activeSelf()) << "a non-holder has nothing more";
}

TEST_F(PvpMenuTest, OneVersusOneWithoutAMatchServiceTellsAndLocksNothing) {
    UI_PvpMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    menu->Btn_1v1->onClick().Invoke();
    RunFrames(1);
    // The flag must stay false when no match can start, or the menu would remain locked after the
    // tip. The friendly match button further down still has to work.
    EXPECT_FALSE(menu->mIsClickMatch_);
    EXPECT_TRUE(Window("UI_Tips_Common"));
    menu->Btn_Help->onClick().Invoke();
    ASSERT_TRUE(menu->Panel_Rule_PvpMenu->gameObject()->activeSelf());
    menu->OnBackKey();
    EXPECT_FALSE(menu->Panel_Rule_PvpMenu->gameObject()->activeSelf()) << "the back key only hides the rules";
    ExpectRulesCloseThemselves(menu->Btn_Help, menu->Panel_Rule_PvpMenu, [] { RunFrames(1); });
    EXPECT_TRUE(Window("UI_PvpMenu"));
    menu->Btn_Friendly_Match->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_PvpFriendlyMatch"));
    // The friendly window is removed so that the menu is back on top before its own Back button is
    // pressed.
    UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpFriendlyMatch", true, 0);
    menu->Btn_Back->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_PvpMenu"));
}

// The menu and the pass window show the same level in progress from the same pass and wins.
TEST_F(PvpMenuTest, TheMenuAndThePassWindowShowTheSameLevelInProgress) {
    struct Case {
        const char* what;
        std::vector<int> needs;
        int wins;
        std::set<int> claimed;
        std::string level;
        std::string progress;        // "" when hidden
        std::pair<int, int> blocks;  // shown, solid
        bool claimable;              // the menu's hint, the window's claim-all
    };
    // 2 wins on {2, 3, 3} finish the first level exactly and show three hollow blocks. In the
    // third row the only reached level is already claimed, so no hint appears. 8 wins equal the
    // whole sum of 2, 3 and 3, so the progress text and the blocks disappear.
    const Case cases[] = {
        {"an empty pass", {}, 0, {}, "0", "", {0, 0}, false},
        {"a level at exactly its need", {2, 3, 3}, 2, {}, "2", "0/3", {3, 0}, true},
        {"unequal needs", {2, 5}, 4, {0}, "2", "2/5", {5, 2}, false},
        {"all reached and claimed", {2, 3, 3}, 8, {0, 1, 2}, "3", "", {0, 0}, false},
    };
    // A missing control counts as hidden, so the checks that use this never touch a null
    // reference.
    const auto shown = [](const auto& c) { return c && c->gameObject()->activeSelf(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pass, claims and wins are set before either window opens, so both draw from the same
        // state.
        Model().mPvpBattlePassDic_ = Levels(c.needs);
        Model().mNormalPvpPassBit_ = c.claimed;
        gm->mPvpWins_ = c.wins;
        UI_PvpMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Text_TMP_Pass_Level_Num->text(), c.level);
        EXPECT_EQ(shown(menu->Text_TMP_LadderPassNum), !c.progress.empty());
        if (!c.progress.empty()) {
            EXPECT_EQ(menu->Text_TMP_LadderPassNum->text(), c.progress);
        }
        EXPECT_EQ(Blocks(menu->LadderPass_HollowBlock), c.blocks);
        EXPECT_EQ(shown(menu->Mark_Hint_LadderPass), c.claimable);
        // The menu is gone before the pass window opens, and the pass window is closed before the
        // next case, so each window is built anew from the new data.
        UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpMenu", true, 0);

        auto* pass = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpBattlePass>(
            "UI_PvpBattlePass", "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->Text_TMP_Level->text(), c.level);
        EXPECT_EQ(shown(pass->Text_TMP_LadderPassNum), !c.progress.empty());
        EXPECT_EQ(shown(pass->Text_WinTimes), !c.progress.empty());
        if (!c.progress.empty()) {
            EXPECT_EQ(pass->Text_TMP_LadderPassNum->text(), c.progress);
        }
        EXPECT_EQ(Blocks(pass->PB_LadderPass_HollowBlock), c.blocks);
        EXPECT_EQ(shown(pass->Btn_ClaimAll), c.claimable);
        EXPECT_EQ(pass->mPassItemList_.size(), c.needs.size());
        pass->CloseWindow();
        RunFrames(2);
    }
    // The log is not cleared between cases, so this covers each opening of both windows above.
    EXPECT_EQ(log.ErrorCount(), 0u) << "both templates bind whole: " << log.Text();
}

}  // namespace
}  // namespace game
