/*
 * Checks the talent page and its reveal window together on a booted menu. A press on the page
 * draws a talent and opens the reveal; closing the reveal pays the gold, raises the talent and
 * flies a badge to its cell, so the tests walk that path in order and look at the state between
 * the steps. The second fixture opens the reveal alone, with the drawn type set by hand, to check
 * its timing.
 */
#include "model/items/TalentSkill.h"
#include "model/items/TalentUpgradeData.h"
#include "screens/hangar/Page_TalentSAComponent.h"
#include "screens/hangar/Talent_ItemSAComponent.h"
#include "screens/hangar/UI_TalentUpgraded.h"
#include "screens/hangar/tests/HangarScreensTest.h"
#include "screens/menu/UI_MainMenu.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class TalentPageTest : public hangartest::HangarScreensTest {
protected:
    void SetUp() override {
        HangarScreensTest::SetUp();
        page = engine::Object::FindObjectOfType<Page_TalentSAComponent>(true);
        // The pager shows the talent page, as the player sees it when pressing there.
        for (engine::Transform* t = page ? page->transform() : nullptr; t; t = t->parent())
            t->gameObject()->SetActive(true);
        // A known start for each test, whatever the returning player's save holds: no talent
        // raised, the upgrade step initialised from 0, and an early stage.
        for (auto& [type, talent] : Model().mTalentSkillDataMap_) talent->mLv_ = 0;
        Model().GetTalentUpgradeData().Init(0);
        Model().mAchieveStage_ = 1;
    }
    TalentSkill& Talent(TalentType type) { return *Model().mTalentSkillDataMap_.at(type); }
    UI_TalentUpgraded* Roulette() {
        return UI_Manager::GetInstance()->GetWindow<UI_TalentUpgraded>(UI_TalentUpgraded::kName, "PopUp");
    }
    // Presses the upgrade, lets the reveal end and closes it, and lets the badge land.
    void UpgradeOnce() {
        // A failed ASSERT in here ends this helper only, so the calling test still runs on.
        page->Btn_TalentUpgrade->onClick().Invoke();
        ASSERT_TRUE(RunUntil([&] { return Roulette() && Shown(Roulette()->Text_TMP_Talent_Name); }, 300));
        ASSERT_TRUE(RunUntil([&] { return Shown(Roulette()->Btn_Close); }, 300));
        Roulette()->Btn_Close->onClick().Invoke();
        ASSERT_TRUE(RunUntil([&] { return Shown(page->Talent_Act); }, 120));
        // The badge is hidden once it has landed, so shown and then hidden marks the end of one
        // upgrade.
        ASSERT_TRUE(RunUntil([&] { return !Shown(page->Talent_Act); }, 120));
    }

    Page_TalentSAComponent* page = nullptr;
};

TEST_F(TalentPageTest, TheButtonFollowsTheStepsLevelLimit) {
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mTanlentItemList.size(), 9u);
    TalentUpgradeData& step = Model().GetTalentUpgradeData();
    const int max = Model().mMaxTalentLevel_;
    struct Case {
        int limit, rank;
        bool button, notUpgrade, maxText;
    };
    // With limit 8 the button already shows at rank 7, one below it, while rank 6 shows the needed
    // level instead. A limit two above the talent maximum shows the maximum text, even at rank
    // 500.
    const Case cases[] = {{8, 7, true, false, false}, {8, 6, false, true, false}, {max + 2, 500, false, false, true}};
    for (const auto& c : cases) {
        step.mLvLimit_ = c.limit;
        Model().mRankLevel_ = c.rank;
        page->CheckUpgrade();
        EXPECT_EQ(Shown(page->Btn_TalentUpgrade), c.button) << c.limit << " at " << c.rank;
        EXPECT_EQ(Shown(page->NotUpgrade), c.notUpgrade) << c.limit << " at " << c.rank;
        EXPECT_EQ(Shown(page->Text_MaxLevel), c.maxText) << c.limit << " at " << c.rank;
        if (c.notUpgrade) {
            EXPECT_EQ(page->Text_TMP_NeedLevel->text(), std::to_string(c.limit));
        }
    }
}

TEST_F(TalentPageTest, GoldEqualToThePriceRaisesTheDrawnTalentPaysOnceAndFliesItIn) {
    ASSERT_NE(page, nullptr);
    Model().mRankLevel_ = 10;
    const int price = Model().GetTalentUpgradeData().mCostGold_;
    // Exactly the price, the smallest sum that is enough, so the gold must end at 0.
    SetOwned(ItemType::eGold, price);
    page->CheckUpgrade();
    EXPECT_TRUE(Shown(page->Text_TMP_NeedCoinNum));
    EXPECT_TRUE(Shown(page->Mark_Hint_TalentUpgrade));
    EXPECT_EQ(page->Text_TMP_NeedCoinNum->text(), "x" + std::to_string(price));
    Listen(RefreshGroups::kUpGradeTalent);
    Listen(RefreshGroups::kPage_Play_CheckTimeReward);

    page->Btn_TalentUpgrade->onClick().Invoke();
    ASSERT_NE(Roulette(), nullptr);
    // The draw is random, so the test takes whichever type came and derives its later expectations
    // from it.
    const int drawn = gm->mTalentRandResult;
    EXPECT_EQ(drawn, page->resultIndex);
    EXPECT_FALSE(page->Btn_TalentUpgrade->interactable());
    EXPECT_EQ(Model().GoldCount(), price) << "nothing is paid while the roulette runs";
    EXPECT_EQ(TrackedCount("tutorial_talent_menu"), 1);
    ASSERT_TRUE(RunUntil([&] { return Shown(Roulette()->Text_TMP_Talent_Name); }, 300));
    ASSERT_TRUE(RunUntil([&] { return Shown(Roulette()->Btn_Close); }, 300));
    Roulette()->Btn_Close->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return Shown(page->Talent_Act); }, 120));
    EXPECT_EQ(Model().GoldCount(), 0);
    EXPECT_EQ(Talent(static_cast<TalentType>(drawn)).mLv_, 1);
    EXPECT_EQ(TrackedValue("talent_coins"), "value," + std::to_string(price));
    // The badge grows to 1.2 in 0.4 s, and from 0.7 s shrinks back and flies to the cell in 0.2 s.
    RunSeconds(0.4);
    EXPECT_NEAR(page->Talent_Act->transform()->localScale().x, 1.2f, 0.02f);
    // This makes 1.0 s in all, past the 0.9 s at which the badge lands.
    RunSeconds(0.6);
    EXPECT_FALSE(Shown(page->Talent_Act));
    EXPECT_EQ(page->Talent_Act->transform()->localPosition(), page->ActItemOriginPos);
    EXPECT_EQ(Raised(RefreshGroups::kUpGradeTalent), 1);
    // Only the idle-gold talent touches the time reward, so its event is expected for that draw
    // alone.
    EXPECT_EQ(Raised(RefreshGroups::kPage_Play_CheckTimeReward),
              drawn == static_cast<int>(TalentType::eTimeCollect) ? 1 : 0);
    // The cells are indexed by talent type, so the drawn number finds its cell directly.
    EXPECT_TRUE(Shown(page->mTanlentItemList[static_cast<std::size_t>(drawn)]->Text_TMP_Level));
    EXPECT_TRUE(page->Btn_TalentUpgrade->interactable());
}

TEST_F(TalentPageTest, TimeCollectRestartsTheIdleClockAndTheStepFlagsAreSetOnce) {
    ASSERT_NE(page, nullptr);
    Model().mRankLevel_ = 10;
    Model().mAchieveStage_ = GameRunState::UL_Tanlent_TimeCollect;  // the draw now forces the idle-gold talent
    SetOwned(ItemType::eGold, 100000);
    // A stale value, so that the clock's restart at the current time can be seen.
    gm->mOfflineRewardSeconds_ = 5;
    gm->mTalentTimeCollectTeachTag_ = false;
    gm->mTalentMenuTipsTag_ = false;
    Listen(RefreshGroups::kPage_Play_CheckTimeReward);
    UpgradeOnce();
    EXPECT_EQ(page->resultIndex, static_cast<int>(TalentType::eTimeCollect));
    EXPECT_EQ(gm->mOfflineRewardSeconds_, static_cast<std::int64_t>(gm->GetTimeStamp(false)));
    EXPECT_EQ(Raised(RefreshGroups::kPage_Play_CheckTimeReward), 1);
    EXPECT_EQ(Model().GetTalentUpgradeData().mNextLv_, 2);
    EXPECT_TRUE(gm->mTalentTimeCollectTeachTag_);
    // The teach flag comes with the first upgrade, while the tips flag waits for the second.
    EXPECT_FALSE(gm->mTalentMenuTipsTag_);
    UpgradeOnce();
    EXPECT_TRUE(gm->mTalentMenuTipsTag_);
    EXPECT_EQ(TrackedCount("tutorial_talent_menu"), 1) << "the first press only";
    EXPECT_EQ(TrackedCount("talent_coins"), 2);
}

TEST_F(TalentPageTest, APressWithNothingToDrawIsRefusedAndPaysNothing) {
    ASSERT_NE(page, nullptr);
    Model().mRankLevel_ = 10;
    // With each talent at its maximum the draw has no candidate, although the gold would do.
    for (auto& [type, talent] : Model().mTalentSkillDataMap_) talent->mLv_ = talent->mMaxLv_;
    SetOwned(ItemType::eGold, 100000);
    page->Btn_TalentUpgrade->onClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Roulette(), nullptr);
    EXPECT_EQ(Model().GoldCount(), 100000);
    EXPECT_TRUE(page->Btn_TalentUpgrade->interactable());
    EXPECT_TRUE(log.Contains("the press is refused"));

    // Without gold the press ends in a toast, though the talents are still at their maximum.
    SetOwned(ItemType::eGold, 0);
    page->Btn_TalentUpgrade->onClick().Invoke();
    EXPECT_EQ(Roulette(), nullptr);
    EXPECT_EQ(Toast(), Model().GetShowText(4));
}

TEST_F(TalentPageTest, DescriptionsPickTheirPanelAndIgnoreAQuickSecondTap) {
    ASSERT_NE(page, nullptr);
    // Cells 6 and 7 lie on either side of the switch from the left panel to the right one.
    EXPECT_EQ(Page_TalentSAComponent::PanelOf(6), 0);
    EXPECT_EQ(Page_TalentSAComponent::PanelOf(7), 1);
    // Type 6 is raised and shows its name; type 7 stays at level 0 and gets show text 48 with an
    // empty description.
    Talent(TalentType::eRiseEquipment).mLv_ = 2;
    page->ShowTalentPopDes(6);
    EXPECT_TRUE(Shown(page->Talent_Desc_L));
    EXPECT_EQ(page->Text_TMP_Name_L->text(), Talent(TalentType::eRiseEquipment).mName_());
    page->ShowTalentPopDes(7);
    EXPECT_FALSE(Shown(page->Talent_Desc_R)) << "within 0.3 s";
    RunSeconds(0.35);
    UI_Manager::GetInstance()->InvokeRefreshEvent("7", RefreshGroups::kTalent_Des_Pop);
    EXPECT_TRUE(Shown(page->Talent_Desc_R));
    EXPECT_FALSE(Shown(page->Talent_Desc_L));
    EXPECT_EQ(page->Text_TMP_Name_R->text(), Model().GetShowText(48));
    EXPECT_EQ(page->Text_TMP_Desc_R->text(), "");
    // Waits out the 0.3 s again, so the bad values are turned down for what they are and not for
    // coming too soon.
    RunSeconds(0.35);
    // Not a number, below 0, and one past the last type, 8: the open panel must stay as it is.
    for (const char* bad : {"x", "-1", "9"})
        UI_Manager::GetInstance()->InvokeRefreshEvent(bad, RefreshGroups::kTalent_Des_Pop);
    EXPECT_TRUE(Shown(page->Talent_Desc_R));
}

class TalentRouletteTest : public TalentPageTest {
protected:
    void TearDown() override {
        // The flag is static and outlives the window; left set, it would keep the next reveal
        // flickering without end.
        UI_TalentUpgraded::sDrawPending = false;
        TalentPageTest::TearDown();
    }
    // The icon changes until the result shows: every step shows another talent than the one before.
    std::vector<int> Steps(UI_TalentUpgraded* roulette, double seconds) {
        std::vector<int> shown;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            RunFrames(1);
            if (Shown(roulette->Text_TMP_Talent_Name)) break;
            // A step of 0.07 s spans about four frames at 60 a second, so none is missed and a
            // type is added only when it changes. The value -1 means no step has run yet.
            if (roulette->lastRandIndex >= 0 && (shown.empty() || shown.back() != roulette->lastRandIndex))
                shown.push_back(roulette->lastRandIndex);
        }
        return shown;
    }
};

TEST_F(TalentRouletteTest, NoTypeShowsTwiceInARow) {
    // 0 has no type below it and moves up to 1, while 5 moves down to 4; with one entry there is
    // nothing to move to.
    EXPECT_EQ(UI_TalentUpgraded::NoRepeat(0, 0, 9), 1);
    EXPECT_EQ(UI_TalentUpgraded::NoRepeat(5, 5, 9), 4);
    EXPECT_EQ(UI_TalentUpgraded::NoRepeat(5, 4, 9), 5);
    EXPECT_EQ(UI_TalentUpgraded::NoRepeat(0, 0, 1), 0);
}

TEST_F(TalentRouletteTest, ElevenStepsThenTheResultAndTheCloseAfterTheValues) {
    gm->mTalentRandResult = static_cast<int>(TalentType::eRiseSpeed);
    Talent(TalentType::eRiseSpeed).mLv_ = 0;
    // These two flags let OnDestroy track the close: not yet recorded, and the daily reward
    // already closed.
    gm->mCloseTalentUpdate_ = false;
    gm->mCloseDailyReward_ = true;
    auto* roulette = Open<UI_TalentUpgraded>(UI_TalentUpgraded::kName);
    ASSERT_NE(roulette, nullptr);
    RunSeconds(0.15);
    EXPECT_EQ(roulette->lastRandIndex, -1) << "the first step after 0.2 s";
    const auto steps = Steps(roulette, 2);
    // The count runs from 10 to 0, eleven steps in about 0.77 s after the first wait, well inside
    // the 2 s.
    EXPECT_GE(steps.size(), 10u);
    EXPECT_LE(steps.size(), 11u);  // two alike in a row never show, so a step may repeat the one before last
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NE(steps[i], steps[i - 1]);
    ASSERT_TRUE(Shown(roulette->Text_TMP_Talent_Name));
    const TalentSkill& speed = Talent(TalentType::eRiseSpeed);
    // At level 0 the value before is 0 and the one after is the base value alone.
    EXPECT_EQ(roulette->Text_TMP_Befor->text(), "0%");
    EXPECT_EQ(roulette->Text_TMP_After->text(), std::to_string(speed.mBaseVal_) + "%");
    // The close comes 0.5 + 0.2 + 0.2 + 0.8 = 1.7 s after the result, so it is hidden at 1.6 s and
    // shown at 1.8 s.
    RunSeconds(1.6);
    EXPECT_FALSE(Shown(roulette->Btn_Close));
    RunSeconds(0.2);
    ASSERT_TRUE(Shown(roulette->Btn_Close));
    roulette->Btn_Close->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_TalentUpgraded::kName));
    EXPECT_EQ(TrackedCount("tutorial_talent_close"), 1);
    EXPECT_TRUE(gm->mCloseTalentUpdate_);
}

TEST_F(TalentRouletteTest, APendingDrawKeepsTheFlickerGoingAndTimeCollectClosesEarlier) {
    gm->mTalentRandResult = static_cast<int>(TalentType::eTimeCollect);
    gm->mCloseDailyReward_ = false;
    UI_TalentUpgraded::sDrawPending = true;
    auto* roulette = Open<UI_TalentUpgraded>(UI_TalentUpgraded::kName);
    ASSERT_NE(roulette, nullptr);
    // Without the pending draw the result would show after about 1 s.
    RunSeconds(2);
    EXPECT_FALSE(Shown(roulette->Text_TMP_Talent_Name));
    UI_TalentUpgraded::sDrawPending = false;
    // The wait in progress and one last step take at most about 0.14 s.
    RunSeconds(0.2);
    ASSERT_TRUE(Shown(roulette->Text_TMP_Talent_Name));
    EXPECT_FALSE(Shown(roulette->Text_TMP_Befor));
    // This talent has no values to fade in, so the close follows 0.5 s after the result.
    RunSeconds(0.55);
    EXPECT_TRUE(Shown(roulette->Btn_Close));
    roulette->Btn_Close->onClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(TrackedCount("tutorial_talent_close"), 0) << "only after the daily reward was closed";
}

}  // namespace
}  // namespace game
