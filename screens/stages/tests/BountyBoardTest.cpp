/*
 * Tests the bounty board from the saved mission list through to the buttons a player presses. The
 * fixture fixes the clock and replaces the packaged missions with six known ones; each test then
 * adds runtime missions, usually opens the board, and checks both what is shown and what changed
 * in the game manager and model. A start time below 1 means a mission is waiting, while a real one
 * makes it running or finished by comparison with the clock. Missions have to be added before the
 * board opens, or be followed by a BuildCards call, for the cards to show them.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/BountyConfig.h"
#include "model/records/BountyMissionRuntime.h"
#include "platform/engine/GameObject.h"
#include "screens/stages/Bg_Plane_1SAComponent.h"
#include "screens/stages/DelegateItemSAComponent.h"
#include "screens/stages/UI_FormationCruise.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace game {

namespace {

constexpr std::int64_t kNow = 1'767'000'000;
// Ascending qualities. They also serve as mission indices, because SetUp gives mission q the
// quality q.
constexpr int kC = 0, kB = 1, kA = 2, kS = 3, kSS = 4;

TEST(BountyCard, DurationText) {
    EXPECT_EQ(DelegateItemSAComponent::DurationText(90), "01:30:00");
    // The argument is in minutes, and hours do not wrap at a day: 1505 minutes give 25 hours and 5
    // minutes.
    EXPECT_EQ(DelegateItemSAComponent::DurationText(60 * 25 + 5), "25:05:00");
}

class BountyBoardTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The clock is set in milliseconds while mission times are in seconds, hence the factor of
        // 1000 after widening.
        ServerClock::SetNetTime(static_cast<std::uint64_t>(kNow) * 1000);
        Model().InitBountyConfig();
        config = Model().GetBountyBaseConfig();
        ASSERT_NE(config, nullptr);
        // Only the missions built below may remain, since the tests rely on index and quality
        // being equal.
        config->mAllMissionsStorage_.clear();
        // One mission of each quality, 90 minutes, 10 diamonds an hour, 500 gold; the S one needs three planes,
        // two of them S or better.
        for (int q = 0; q < 6; ++q) {
            BountyMission m;
            m.mIndex_ = q;
            m.mName_ = "BountyMission_Name_" + std::to_string(q);
            m.mCompleteTimes_ = 90;
            m.mNeedDiamondJumpOver1Hour_ = 10;
            m.mNeedAllPlanesCount_ = q == kS ? 3 : 1;
            m.mNeedPlaneMinQuality_ = q == kS ? kS : 0;
            m.mNeedMinQualityPlaneCount_ = q == kS ? 2 : 0;
            m.mQuality_ = q;
            m.mRewardItemsList_ = {
                Model().CreateBaseItem(ItemTable::kItem, static_cast<int>(ItemType::eGold), 500, 0, 0)};
            config->mAllMissionsStorage_.push_back(std::move(m));
        }
        gm->mBountyMissionRefreshTimestamp_ = kNow;  // today's redraw is done
        gm->GetRuntimeBountyMissionList().clear();
        gm->mBountyUsedPlaneIndex_.clear();
    }
    // Puts a mission straight into the runtime list, bypassing the board; a start of -1 leaves it
    // waiting. The planes are recorded twice, in the mission and in the manager's used set, and
    // the two have to agree for the checks on freed planes to mean anything.
    void Add(int mission, std::int64_t start, std::vector<int> planes = {}) {
        BountyMissionRuntime r;
        r.mIndex_ = mission;
        r.mStartTime_ = start;
        r.mSelectPlaneIndexList_ = std::move(planes);
        for (int p : r.mSelectPlaneIndexList_) gm->SetPlaneUsedInBounty(p);
        gm->GetRuntimeBountyMissionList().push_back(r);
    }
    // Exactly these planes owned, with these qualities.
    void Own(const std::map<int, int>& qualities) {
        // Ownership is rewritten for every plane in the model, so a plane missing from the map
        // becomes unowned whatever the boot gave the player.
        for (auto& [index, plane] : Model().GetAllPlaneDataDic()) {
            const auto it = qualities.find(index);
            plane->mGotTag_ = it != qualities.end();
            if (plane->mGotTag_) plane->mQuality_ = it->second;
        }
    }
    UI_FormationCruise* Open() {
        auto* board = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_FormationCruise>(
            "UI_FormationCruise", "PopUp", UI_Manager::UIAddType::eMonopolize);
        RunFrames(1);
        return board;
    }
    // Returns the cards in display order, which can differ from the order of the runtime list;
    // emptied references are skipped.
    static std::vector<DelegateItemSAComponent*> Cards(UI_FormationCruise* board) {
        std::vector<DelegateItemSAComponent*> cards;
        for (auto& go : board->mMissionItemList_)
            if (go) cards.push_back(go->GetComponent<DelegateItemSAComponent>());
        return cards;
    }
    BountyConfig* config = nullptr;
};

// Finished, then running, then waiting; by quality within each; the sent count counts running and finished.
TEST_F(BountyBoardTest, CardsComeFinishedRunningWaitingByQuality) {
    Add(kS, -1);
    Add(kC, kNow - 60);
    // Exactly 90 minutes have passed for a 90-minute mission, so this pins the boundary: it
    // already counts as finished.
    Add(kB, kNow - 90 * 60);
    Add(kSS, kNow - 100 * 60);
    Add(kA, -1);
    UI_FormationCruise* board = Open();
    ASSERT_NE(board, nullptr);
    std::vector<int> order;
    // Finished are SS and B, running is C, waiting are S and A. Those first three make up the 3 in
    // the sent count.
    for (auto* card : Cards(board)) order.push_back(card->mBountyMission_->mQuality_);
    EXPECT_EQ(order, (std::vector<int>{kSS, kB, kC, kS, kA}));
    EXPECT_EQ(board->Text_Num_of_Tasks->text(), "Sent 3/5");
    const auto cards = Cards(board);
    EXPECT_TRUE(Shown(cards[0]->Reward));
    EXPECT_TRUE(Shown(cards[2]->Cruiseing));
    EXPECT_TRUE(Shown(cards[3]->Send_Troops));
    // A waiting card shows the mission's full duration, here 90 minutes.
    EXPECT_EQ(cards[3]->Text_Send_Time->text(), "01:30:00");
}

// Three planes, two of them S: the S boards on slots 0 and 1; auto-fill puts the weakest plane in slot 2 and
// the S planes in 1 and 0; the send starts the mission, and a stop frees the planes at once.
TEST_F(BountyBoardTest, AutoFillRespectsTheRequiredQualityAndAStopFreesThePlanes) {
    Own({{0, kB}, {1, kS}, {2, kS}});
    Add(kS, -1);
    UI_FormationCruise* board = Open();
    ASSERT_NE(board, nullptr);
    DelegateItemSAComponent* card = Cards(board).front();
    card->Btn_Send->Press();
    ASSERT_EQ(card->mSelectItemArray_.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        auto* slot = card->mSelectItemArray_[k].mSlot_.get();
        ASSERT_NE(slot, nullptr);
        // Comparing with k < 2 also proves that slot 2, which takes any quality, does not show the
        // S board.
        EXPECT_EQ(Shown(slot->Image_Board[kS]), k < 2) << k;
        EXPECT_EQ(Shown(slot->Image_Plus[kS]), k < 2) << k;
    }
    EXPECT_FALSE(Shown(board->Btn_ConfirmSend));
    board->Btn_AutoSend->Press();
    EXPECT_EQ(card->mSelectItemArray_[2].mSelectPlaneIndex_, 0);
    // An empty slot holds -1 and would pass these two checks as well; the confirm button showing
    // below is what proves that the slots are filled. Which S plane goes to which slot is left
    // open.
    EXPECT_NE(card->mSelectItemArray_[0].mSelectPlaneIndex_, 0);
    EXPECT_NE(card->mSelectItemArray_[1].mSelectPlaneIndex_, 0);
    ASSERT_TRUE(Shown(board->Btn_ConfirmSend));
    board->Btn_ConfirmSend->Press();
    // This reference is read again after the stop, which resets the mission in place and leaves it
    // in the list.
    auto& mission = gm->GetRuntimeBountyMissionList().front();
    EXPECT_EQ(mission.mStartTime_, kNow);
    for (int p : {0, 1, 2}) EXPECT_TRUE(gm->IsPlaneUsedInBounty(p)) << p;
    EXPECT_TRUE(Shown(card->Cruiseing));

    card->Btn_Stop->Press();
    // The stop takes effect only after the board's own confirmation, so both presses are needed.
    board->Btn_Confirm->Press();
    EXPECT_LT(mission.mStartTime_, 1);
    for (int p : {0, 1, 2}) EXPECT_FALSE(gm->IsPlaneUsedInBounty(p)) << p;
    EXPECT_TRUE(Shown(card->Send_Troops));
}

// Without two S planes the third slot fills but a required one cannot: no confirm.
TEST_F(BountyBoardTest, WithoutTheRequiredPlanesTheSendCannotBeConfirmed) {
    Own({{0, kC}, {1, kB}, {2, kS}});
    Add(kS, -1);
    UI_FormationCruise* board = Open();
    ASSERT_NE(board, nullptr);
    DelegateItemSAComponent* card = Cards(board).front();
    card->Btn_Send->Press();
    board->Btn_AutoSend->Press();
    // Filling runs from the last slot to the first: slot 2 accepts any quality and takes the
    // weakest plane, 0; slot 1 needs S and takes plane 2; for slot 0 only the B plane is left, so
    // it stays at -1.
    EXPECT_EQ(card->mSelectItemArray_[2].mSelectPlaneIndex_, 0);
    EXPECT_EQ(card->mSelectItemArray_[1].mSelectPlaneIndex_, 2);
    EXPECT_EQ(card->mSelectItemArray_[0].mSelectPlaneIndex_, -1);
    EXPECT_FALSE(Shown(board->Btn_ConfirmSend));
}

// A claim removes the mission, frees its planes and grants in one step; a second tap finds nothing. The speed-up
// charges only a running mission.
TEST_F(BountyBoardTest, AClaimGrantsOnceAndOnlyARunningMissionIsHurried) {
    Own({{0, kC}, {1, kB}});
    // 91 minutes exceed the 90 needed, so this mission is finished. The three are added in display
    // order, which makes card and list positions match below.
    Add(kC, kNow - 91 * 60, {0});
    Add(kB, kNow - 60, {1});
    Add(kA, -1);
    Model().ChangeGoldOrDiamond(ItemType::eDiamond, 100, false);
    const int diamonds = Model().DiamondCount();
    UI_FormationCruise* board = Open();
    ASSERT_NE(board, nullptr);
    auto cards = Cards(board);
    ASSERT_EQ(cards.size(), 3u);
    cards[2]->SpeedUp();  // waiting
    EXPECT_EQ(Model().DiamondCount(), diamonds);
    cards[1]->SpeedUp();  // running
    EXPECT_EQ(Model().DiamondCount(), diamonds - 10);
    // The 10 diamonds buy one hour by moving the start back 3600 seconds. That makes 3660 of 5400
    // seconds, so the mission is still running.
    EXPECT_EQ(gm->GetRuntimeBountyMissionList()[1].mStartTime_, kNow - 60 - 3600);

    const int gold = Model().GoldCount();
    cards[0]->Btn_Claim->Press();
    EXPECT_EQ(Model().GoldCount(), gold + 500);
    EXPECT_EQ(gm->GetRuntimeBountyMissionList().size(), 2u);
    EXPECT_FALSE(gm->IsPlaneUsedInBounty(0));
    EXPECT_TRUE(Window("UI_GotItem"));
    // Further frames with the reward window open would reveal a second grant by the dialog.
    RunFrames(2);
    EXPECT_EQ(Model().GoldCount(), gold + 500) << "the dialog only shows";
    // Two missions are left and neither is number 5, so the claim has to come back empty instead
    // of granting anything.
    EXPECT_TRUE(gm->ClaimBountyMission(5).empty());
}

// Free refreshes first (used/max), then paid; short of diamonds nothing changes. Only waiting missions of A or
// better warn.
TEST_F(BountyBoardTest, RefreshAccountingAndTheQualityWarning) {
    // One free refresh, none used yet, so the first refresh is free and the second costs 20
    // diamonds; each draws two missions.
    config->mRefreshMissionMaxTimesForFree_ = 1;
    config->mRefreshMissionTimesForFree_ = 0;
    config->mRefreshMissionCount_ = 2;
    config->mRefreshMissionCostDiamond_ = 20;
    Add(kS, kNow - 60);
    Add(kB, -1);
    UI_FormationCruise* board = Open();
    ASSERT_NE(board, nullptr);
    board->Btn_RefreshAllMission->Press();
    EXPECT_FALSE(Shown(board->Text_MissionQuanlityHint)) << "a running S mission does not warn";
    EXPECT_TRUE(Shown(board->Btn_Refresh));
    EXPECT_EQ(board->Text_Refresh_Num->text(), "0/1");
    board->Btn_Refresh->Press();
    EXPECT_EQ(config->mRefreshMissionTimesForFree_, 1);
    // The waiting B mission is replaced by two new ones, and with the running S mission that makes
    // three.
    EXPECT_EQ(gm->GetRuntimeBountyMissionList().size(), 3u) << "the running one stays, two are drawn";
    EXPECT_EQ(gm->GetRuntimeBountyMissionList().front().mStartTime_, kNow - 60);

    board->Btn_RefreshAllMission->Press();
    EXPECT_FALSE(Shown(board->Btn_Refresh));
    ASSERT_TRUE(Shown(board->Btn_Refresh_Gem));
    // With no diamonds left the press must be refused, which the unchanged refresh counter shows.
    // With 25 added, the same press goes through and leaves 25 - 20 = 5.
    Model().ConsumeDiamond("none", Model().DiamondCount());
    const auto before = gm->mTE_BountyMissionRefreshInfo_;
    board->Btn_Refresh_Gem->Press();
    EXPECT_EQ(gm->mTE_BountyMissionRefreshInfo_, before);
    Model().ChangeGoldOrDiamond(ItemType::eDiamond, 25, false);
    board->Btn_Refresh_Gem->Press();
    EXPECT_EQ(Model().DiamondCount(), 5);
    EXPECT_EQ(gm->mTE_BountyMissionRefreshInfo_, before + 1);

    gm->GetRuntimeBountyMissionList().clear();
    Add(kA, -1);
    // The list was changed behind the open board's back, so the cards are rebuilt before the
    // warning is tested.
    board->BuildCards();
    board->Btn_RefreshAllMission->Press();
    EXPECT_TRUE(Shown(board->Text_MissionQuanlityHint));
    EXPECT_FALSE(Shown(board->Text_DeleteMission));
}

// A new local day on opening, also the same date a year on, gives back the free refreshes and draws the waiting
// missions again; running ones stay. A second opening the same day changes nothing.
TEST_F(BountyBoardTest, ANewDayRedrawsOnlyTheWaitingMissions) {
    constexpr std::int64_t kLateEvening = 1'767'052'790;  // 23:59:50
    config->mRefreshMissionCount_ = 2;
    // The first step crosses midnight to 00:00:05. The second lands on the same day and month a
    // year later, which a comparison without the year would take for the same day.
    for (const std::int64_t next : std::vector<std::int64_t>{kLateEvening + 15, kLateEvening + 365 * 86400}) {
        ServerClock::SetNetTime(static_cast<std::uint64_t>(kLateEvening) * 1000);
        gm->mBountyMissionRefreshTimestamp_ = kLateEvening;
        gm->GetRuntimeBountyMissionList().clear();
        Add(kS, kLateEvening - 60);
        Add(kC, -1);
        config->mRefreshMissionTimesForFree_ = 2;
        ServerClock::SetNetTime(static_cast<std::uint64_t>(next) * 1000);
        UI_FormationCruise* board = Open();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(config->mRefreshMissionTimesForFree_, 0) << next;
        const auto& list = gm->GetRuntimeBountyMissionList();
        ASSERT_EQ(list.size(), 3u) << next;
        // The sent mission keeps its place and its start time. After the one-year step it is long
        // finished, and it still must not be redrawn.
        EXPECT_EQ(list[0].mStartTime_, kLateEvening - 60);
        EXPECT_LT(list[1].mStartTime_, 1);
        // Destroyed at once, so that the next Open builds a new board and runs the day check
        // again.
        engine::Object::DestroyImmediate(board->gameObject());
        // A marker value: another redraw would set it back to 0, so finding 1 afterwards proves
        // that none took place.
        config->mRefreshMissionTimesForFree_ = 1;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(config->mRefreshMissionTimesForFree_, 1) << "the same day";
        EXPECT_EQ(gm->GetRuntimeBountyMissionList().size(), 3u);
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_FormationCruise", true);
        RunFrames(1);
    }
}

// A saved mission outside the catalogue goes with its planes; a plane not owned is freed.
TEST_F(BountyBoardTest, BadSavedMissionsAreDroppedAndUnownedPlanesFreed) {
    Own({{0, kC}});
    // The catalogue ends at index 5, so mission 40 has no entry and is dropped.
    Add(40, kNow - 60, {0});
    // Plane 7 is not owned and has to leave both the mission and the used set, while the owned
    // plane 0 stays in the mission.
    Add(kC, kNow - 60, {0, 7});
    gm->CheckBountyMissions();
    ASSERT_EQ(gm->GetRuntimeBountyMissionList().size(), 1u);
    EXPECT_EQ(gm->GetRuntimeBountyMissionList()[0].mSelectPlaneIndexList_, (std::vector<int>{0}));
    EXPECT_FALSE(gm->IsPlaneUsedInBounty(7));
}

}  // namespace
}  // namespace game
