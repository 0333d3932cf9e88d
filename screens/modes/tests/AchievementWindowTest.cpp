/*
 * Checks the achievement window at two levels. The first tests call BuildList directly with
 * hand-made awards and unlock pairs, then compare its rows, turned into short text by Shape, and
 * its two indexes. The fixture tests fill the model before they call Open, so that the window's
 * list comes from that data, and judge the result by the window's fields, the model, the recorded
 * calls and the tracked events. The last test just opens the novice window and looks at its
 * controls.
 */
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/StageAward.h"
#include "platform/engine/Log.h"
#include "screens/modes/UI_TaskNovice.h"
#include "screens/modes/UI_Task_Achievement.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

// An award item is a tuple of kItems, a row and a count: {kItems, kGoldRow, 100} adds 100 to
// GoldCount().
constexpr int kItems = 11;
constexpr int kGoldRow = 4;
constexpr int kDiamondRow = 5;

// mLockIndex_ keeps its default here, which Shape relies on to print the record as an award and
// not as an unlock.
std::shared_ptr<StageAward> Award(int index, int stage, int wave, std::vector<std::tuple<int, int, int>> items = {},
                                  bool got = false) {
    auto a = std::make_shared<StageAward>();
    a->mIndex_ = index;
    a->mStage_ = stage;
    a->mWave_ = wave;
    a->mAwardList_ = std::move(items);
    a->mGotTag_ = got;
    return a;
}

// Each record as text: "H-11" a header, "L<row>" a feature unlock, else "<stage>.<wave>".
std::vector<std::string> Shape(const std::vector<std::shared_ptr<StageAward>>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) {
        // A negative stage marks a header, and it is tested first so that a header's lock index is
        // never looked at.
        if (r->mStage_ < 0)
            out.push_back("H" + std::to_string(r->mStage_));
        else if (r->mLockIndex_ >= 0)
            out.push_back("L" + std::to_string(r->mLockIndex_));
        else
            out.push_back(std::to_string(r->mStage_) + "." + std::to_string(r->mWave_));
    }
    return out;
}

TEST(AchievementListTest, HighestFirstWithTheHardHeaderAtStageFourteenAndOnlyShownUnlocks) {
    const std::vector<std::shared_ptr<StageAward>> awards = {Award(0, 0, 5), Award(1, 13, 10), Award(2, 14, 10),
                                                             Award(3, 15, 10)};
    // Rows 1, 2, 3, 6 and 7 match milestones but never show.
    const std::vector<std::pair<int, int>> locks = {{0, 5},   {0, 5},  {14, 10}, {13, 10},
                                                    {14, 10}, {99, 0}, {0, 5},   {15, 10}};
    // An unlock stands directly above the award of its milestone: row 4 {14, 10} comes before
    // "14.10" and row 0 {0, 5} before "0.5". Row 5 {99, 0} matches no award and gives no row. With
    // progress at stage 0, wave 0 even 0.5 is not reached, so both indexes are -1.
    const auto built = UI_Task_Achievement::BuildList(awards, locks, 0, 0);
    EXPECT_EQ(Shape(built.list),
              (std::vector<std::string>{"15.10", "H-11", "L4", "14.10", "13.10", "L0", "0.5", "H-10"}));
    EXPECT_EQ(built.achievedIndex, -1);
    EXPECT_EQ(built.autoScrollIndex, -1);

    // An award of stage 15 alone does not bring the "H-11" header, as there is none of stage 14
    // here.
    const auto noHard = UI_Task_Achievement::BuildList({Award(0, 0, 5), Award(1, 15, 1)}, {}, 0, 0);
    EXPECT_EQ(Shape(noHard.list), (std::vector<std::string>{"15.1", "0.5", "H-10"}));
    // Without awards even the "H-10" header is left out, whatever unlocks are passed.
    EXPECT_TRUE(UI_Task_Achievement::BuildList({}, locks, 3, 3).list.empty());
}

TEST(AchievementListTest, ScrollTargetIsTheLowestUnclaimedReachedElseTheHighestReached) {
    struct Case {
        std::vector<bool> got;
        int autoScroll;
    };
    // Reached: 0.5, 0.10, 1.5 (stage 1 wave 7); 2.5 not. List: 2.5, 1.5, 0.10, 0.5, H.
    for (const Case& c : {Case{{true, true, true, false}, 1}, Case{{false, true, false, false}, 3},
                          Case{{true, false, true, false}, 2}}) {
        // The marks follow this order, lowest award first, while the expected indexes count the
        // built list from the highest. In the second case 0.5 and 1.5 are unclaimed and the lower
        // one wins, at index 3; in the third just 0.10 is, at index 2; in the first all reached
        // ones are claimed, so the target falls back to 1.5 at index 1.
        std::vector<std::shared_ptr<StageAward>> awards = {Award(0, 0, 5), Award(1, 0, 10), Award(2, 1, 5),
                                                           Award(3, 2, 5)};
        for (std::size_t i = 0; i < awards.size(); ++i) awards[i]->mGotTag_ = c.got[i];
        const auto built = UI_Task_Achievement::BuildList(awards, {}, 1, 7);
        EXPECT_EQ(built.achievedIndex, 1);
        EXPECT_EQ(built.autoScrollIndex, c.autoScroll);
    }
}

class AchievementWindowTest : public testsupport::ScreensTest {
protected:
    // Returns the window handed to the callback, or null if the callback never ran, so callers
    // assert on it before use. Fill the model before calling this.
    UI_Task_Achievement* Open() {
        UI_Task_Achievement* window = nullptr;
        OpenWindow<UI_Task_Achievement>(UI_Task_Achievement::kName, "PopUp",
                                        [&](UI_Task_Achievement& w) { window = &w; });
        RunFrames(3);
        return window;
    }
};

TEST_F(AchievementWindowTest, NothingReachedOpensAtTheEndWithTheSliderAtTheBottom) {
    Model().GetStageAwardList() = {Award(0, 2, 5), Award(1, 3, 5), Award(2, 4, 5), Award(3, 5, 5), Award(4, 6, 5)};
    Model().mAchieveStage_ = 0;
    Model().mAchieveWave_ = 0;
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    // Where BuildList reports -1 for nothing reached, the open window holds usable positions: the
    // last row to scroll to, and one past the end as the achieved index. Both are taken from the
    // list's size because it holds header rows besides the five awards.
    EXPECT_EQ(w->mAutoScrollIndex, static_cast<int>(w->mAchievementDataList.size()) - 1);
    EXPECT_EQ(w->mAchievedIndex, static_cast<int>(w->mAchievementDataList.size()));
    EXPECT_FALSE(w->Btn_ClaimAll->gameObject()->activeSelf());
    EXPECT_TRUE(w->updateTag);
    EXPECT_FLOAT_EQ(w->Slider_Achievement->value(), 0.0f);
}

// The packaged awards run past stage 14 (counted from 0): the hard header stands between the two hard awards.
TEST_F(AchievementWindowTest, ThePackagedListHasTheHardHeaderAboveStageFourteensAward) {
    Model().mAchieveStage_ = 1;
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> shape = Shape(w->mAchievementDataList);
    // The check below builds a range up to begin() + 3, which is undefined on a shorter list, so
    // the size has to be asserted first.
    ASSERT_GE(shape.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shape.begin(), shape.begin() + 3),
              (std::vector<std::string>{"15.2", "H-11", "14.2"}));
    EXPECT_EQ(std::count(shape.begin(), shape.end(), "H-11"), 1);
    EXPECT_EQ(shape.back(), "H-10");
}

TEST_F(AchievementWindowTest, ClaimAllMergesTheSameItemAndStoresItWithTheMarksInOneSave) {
    // Progress is set to stage 1, so the three awards of stage 0 are reached and the one of stage
    // 5 is not. The third is already claimed, and its 1000 gold would show in the total if it were
    // paid again.
    Model().GetStageAwardList() = {Award(0, 0, 5, {{kItems, kGoldRow, 100}}),
                                   Award(1, 0, 10, {{kItems, kGoldRow, 50}, {kItems, kDiamondRow, 7}}),
                                   Award(2, 0, 20, {{kItems, kGoldRow, 1000}}, true), Award(3, 5, 5)};
    Model().mAchieveStage_ = 1;
    const int gold = Model().GoldCount();
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Btn_ClaimAll->gameObject()->activeSelf());
    w->ClaimAll();
    // The second call must change nothing: the gold stays at 100 + 50 = 150 above the start, and
    // there is still one save and one gem event.
    w->ClaimAll();
    EXPECT_EQ(Model().GoldCount(), gold + 150);
    EXPECT_TRUE(Model().GetStageAwardList()[0]->mGotTag_);
    EXPECT_TRUE(Model().GetStageAwardList()[1]->mGotTag_);
    EXPECT_FALSE(Model().GetStageAwardList()[3]->mGotTag_);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SaveIfDirty()"), 1);
    EXPECT_FALSE(w->Btn_ClaimAll->gameObject()->activeSelf());
    int gems = 0;
    // Other events may be tracked too, so they are filtered by name. The 7 comes from the second
    // award, the only one with a diamond item.
    for (const auto& c : sdk->CallsTo("trackEvent"))
        if (std::get<std::string>(c.args.at(0)) == "pathway_gems") {
            ++gems;
            EXPECT_EQ(std::get<std::string>(c.args.at(1)), "value,7");
        }
    EXPECT_EQ(gems, 1);
}

TEST_F(AchievementWindowTest, TheNoviceWindowOpensByNameWithEveryControlAndDoesNothing) {
    // The capture is made before the window opens so that lines logged during its opening are
    // caught as well.
    engine::LogCapture log;
    UI_TaskNovice* w = nullptr;
    OpenWindow<UI_TaskNovice>(UI_TaskNovice::kName, "PopUp", [&](UI_TaskNovice& n) { w = &n; });
    RunFrames(2);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Btn_Back && w->Btn_Info && w->Slider_TaskNovice && w->Bg_TaskNovic && w->Btn_Close_Rule);
    EXPECT_FALSE(log.Contains("[UI_TaskNovice")) << log.Text();
}

}  // namespace
}  // namespace game
