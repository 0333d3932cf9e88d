/*
 * Drives the endless-mode skill choice window from its opening to the landing of the chosen skills
 * on a fake player. Tests open the window through one helper, pick skills by toggling cells or by
 * tapping the screen, and step frames so that flights, closing delays and ad answers take effect
 * before state is read. Offers and slots are compared as lists of skill-type numbers, the form in
 * which the game manager saves the first offer and the re-roll. Those two saved lists outlive a
 * window, so a test can close one, open another and compare what is shown.
 */
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameEnums.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/StageSkill.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/GameObject.h"
#include "screens/modes/Bg_Endless_Skill_ItemSAComponent.h"
#include "screens/modes/UI_Endless_SelectSkill.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ScreensTest.h"
#include "tests/support/TapCentre.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

class UI_Endless_SelectSkillTest : public testsupport::ScreensTest {
protected:
    // The base fixture must be set up first, because the later lines already use `gm`. Both saved
    // lists are emptied so that the first window of a test makes and saves an offer of its own.
    void SetUp() override {
        ScreensTest::SetUp();
        GameProtoObjectsManager::InitWhenEngineStart();
        player = engine::GameObject::Create("Player")->AddComponent<testsupport::FakePlayer>();
        gm->mPlayer_ = player;
        gm->mGameModeType_ = GameModeType::eEndlessMode;
        gm->mEndlessRandSkillIndexList1_.clear();
        gm->mEndlessRandSkillIndexList2_.clear();
    }
    // With `resume` the saved offer is requested before any frame runs, so the caller never sees a
    // stepped window that is still on a fresh one. Returns null when the pop-up or its component
    // is missing, hence the ASSERT_NE in the callers.
    UI_Endless_SelectSkill* Open(bool resume = false) {
        engine::GameObject* window = gm->CreatePopUp(UI_Endless_SelectSkill::kName);
        auto* choice = window ? window->GetComponent<UI_Endless_SelectSkill>() : nullptr;
        if (choice && resume) choice->SetLocalSkill();
        RunFrames(2);
        return choice;
    }
    // Keeps the offer's order, so a result can be compared directly with a saved index list. No
    // entry may be null, since each one is dereferenced.
    static std::vector<int> Rows(const UI_Endless_SelectSkill::SkillList& skills) {
        std::vector<int> rows;
        for (const auto& s : skills) rows.push_back(static_cast<int>(s->mSkillType_));
        return rows;
    }
    // An empty slot gives -1 instead of being skipped, so the index in the result stays the slot's
    // index: picks in the first two slots read as {a, b, -1, -1}.
    static std::vector<int> SlotRows(const UI_Endless_SelectSkill& w) {
        std::vector<int> rows;
        for (auto* slot : w.Slots())
            rows.push_back(slot->SkillData() ? static_cast<int>(slot->SkillData()->mSkillType_) : -1);
        return rows;
    }
    // Gives an empty string when the tips window is not open or has no text widget, so a missing
    // tip shows up as a text mismatch and not as a crash.
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }
    // Raises the SDK's shared event as the platform would. Whoever is subscribed at that moment
    // gets it, which the last test uses to answer a window that has already closed.
    static void Ad(NimboSdk::AdEventType type) { NimboSdkListener::OnAdEvent.Invoke(type, 1, "freevideo", 2); }
    // Asks for the opposite of the cell's present state. It is only a request: the window can
    // refuse it while the skill is still flying. Screen position plays no part here, unlike with
    // TapCentre.
    static void Tap(Bg_Endless_Skill_ItemSAComponent* cell) { cell->SetSelect(!cell->IsSelected()); }

    testsupport::FakePlayer* player = nullptr;
};

TEST_F(UI_Endless_SelectSkillTest, FourPicksFillSlotsInOrderThenFlyIntoThePlaneInChoiceOrder) {
    UI_Endless_SelectSkill* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Offer().size(), 6u);
    ASSERT_EQ(w->Slots().size(), 4u);
    const std::vector<int> offered = Rows(w->Offer());
    EXPECT_EQ(gm->mEndlessRandSkillIndexList1_, offered) << "the first offer is saved";
    // The picks are deliberately not in cell order, which tells the order of choice apart from the
    // order of the offer: slot 0 must get offer 3, slot 1 offer 0, and so on.
    const int order[] = {3, 0, 5, 1};
    for (int cell : order) Tap(w->Cells()[static_cast<std::size_t>(cell)]);
    EXPECT_EQ(SlotRows(*w), (std::vector<int>{offered[3], offered[0], offered[5], offered[1]}));
    EXPECT_FALSE(w->IsClosePending()) << "pending only once the flights end";
    RunFrames(31);  // 0.5 s of flight
    ASSERT_TRUE(w->IsClosePending());
    // The close has been pending for at most a few frames, so 25 more stay below the 0.5 s delay
    // and the window must still be there.
    RunFrames(25);
    EXPECT_TRUE(Window(UI_Endless_SelectSkill::kName)) << "0.5 s after the last flight, not sooner";
    ASSERT_TRUE(RunUntil([&] { return !Window(UI_Endless_SelectSkill::kName); }, 120));
}

// The four picks fly from their slots into the plane, which holds them in the order chosen (an HP refill is
// held but never listed); only the last flight brings the level-up particle.
TEST_F(UI_Endless_SelectSkillTest, TheChosenSkillsReachThePlaneInChoiceOrder) {
    // Both containers are emptied, or skills gained earlier would satisfy the lookups below and
    // lengthen the list compared at the end.
    Model().GetAllGettedStageSkillMap().clear();
    Model().GetAllGettedStageSkillTypeList().clear();
    UI_Endless_SelectSkill* w = Open();
    ASSERT_NE(w, nullptr);
    std::vector<StageSkillType> chosen;
    for (int cell : {4, 1, 2, 0}) {
        Tap(w->Cells()[static_cast<std::size_t>(cell)]);
        // Cell and offer share an index, so the type is read from the offer at the same position
        // as the tapped cell.
        chosen.push_back(w->Offer()[static_cast<std::size_t>(cell)]->mSkillType_);
    }
    ASSERT_TRUE(RunUntil([&] { return !Window(UI_Endless_SelectSkill::kName); }, 180));
    // The window is already gone here; the extra second lets what is still on its way arrive
    // before the model is read.
    RunSeconds(1);
    std::vector<StageSkillType> listed;
    for (const StageSkillType type : chosen) {
        EXPECT_TRUE(Model().GetAllGettedStageSkillMap().count(type)) << static_cast<int>(type);
        // If the second of four picks is the HP refill, the map must hold all four types while the
        // list holds the first, third and fourth in that order.
        if (type != StageSkillType::ePlayerHpChange) listed.push_back(type);
    }
    EXPECT_EQ(Model().GetAllGettedStageSkillTypeList(), listed);
    int particles = 0;
    // Counts by name prefix among the player's direct children, so a suffix added to the name does
    // not hide a particle.
    for (int i = 0; i < player->transform()->childCount(); ++i)
        if (player->transform()->GetChild(i)->gameObject()->name().starts_with("LvUpParticle")) ++particles;
    EXPECT_EQ(particles, 1);
}

// Played by a finger: each control is tapped at its centre on screen and does what it says there.
TEST_F(UI_Endless_SelectSkillTest, TapsAtTheCentresOfCellsSlotsAndButtons) {
    using testsupport::TapCentre;
    // This single ticket pays for the re-roll further down, after which the ticket count must be
    // 0.
    Model().AddItemToStorage(ItemType::eMovieTicket, 1, false);
    UI_Endless_SelectSkill* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Cells().size(), 6u);
    // The skills leave for the plane from where the row put each slot, not from where the slots were made.
    ASSERT_EQ(w->IconPositions().size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(w->IconPositions()[i - 1].x, w->IconPositions()[i].x) << i;
    RunFrames(20);  // the window's entrance
    EXPECT_EQ(TapCentre(*w->Btn_MySkill), "");
    EXPECT_TRUE(Window("UI_Tips_MySkill"));
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Tips_MySkill", true);
    RunFrames(2);

    const std::vector<int> offered = Rows(w->Offer());
    for (int cell : {3, 0}) EXPECT_EQ(TapCentre(*w->Cells()[static_cast<std::size_t>(cell)]), "") << cell;
    EXPECT_EQ(SlotRows(*w), (std::vector<int>{offered[3], offered[0], -1, -1}));
    // A cell cannot be unselected during its flight, so the tap that frees a slot below would be
    // refused without this wait.
    RunFrames(31);  // the flights land
    EXPECT_EQ(TapCentre(*w->Slots()[0]), "") << "a filled slot shows its skill";
    EXPECT_EQ(SlotRows(*w), (std::vector<int>{offered[3], offered[0], -1, -1})) << "a slot is not a control";
    EXPECT_EQ(TapCentre(*w->Cells()[3]), "");
    // Freeing slot 0 leaves a gap: the skill in slot 1 does not move up.
    EXPECT_EQ(SlotRows(*w), (std::vector<int>{-1, offered[0], -1, -1})) << "a chosen cell frees its slot";

    EXPECT_EQ(TapCentre(*w->Btn_VideoTicket), "");
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(w->RerollsLeft(), 0);
    EXPECT_NE(Rows(w->Offer()), offered);
    EXPECT_EQ(SlotRows(*w)[1], offered[0]) << "a re-roll keeps the chosen";
    EXPECT_EQ(TapCentre(*w->Btn_Video), "");
    EXPECT_EQ(Tip(), Model().GetShowText(UI_Endless_SelectSkill::kNoRerollTip));

    // Read again after the re-roll, because the expected slots mix both offers: slot 1 still holds
    // a skill of the first one.
    const std::vector<int> rerolled = Rows(w->Offer());
    for (int cell : {5, 1, 2}) EXPECT_EQ(TapCentre(*w->Cells()[static_cast<std::size_t>(cell)]), "") << cell;
    // New picks go to the lowest empty slot. Slot 0 is free and takes cell 5, slot 1 is occupied
    // and skipped, then cells 1 and 2 take slots 2 and 3.
    EXPECT_EQ(SlotRows(*w), (std::vector<int>{rerolled[5], offered[0], rerolled[1], rerolled[2]}));
    ASSERT_TRUE(RunUntil([&] { return !Window(UI_Endless_SelectSkill::kName); }, 180));
}

TEST_F(UI_Endless_SelectSkillTest, UnselectWaitsForTheFlightAndCancelsAPendingClose) {
    UI_Endless_SelectSkill* w = Open();
    ASSERT_NE(w, nullptr);
    auto* first = w->Cells()[0];
    Tap(first);
    // The refusal must leave the cell selected and the choice at one skill; a half-done unselect
    // would show in either check.
    Tap(first);  // still flying: refused
    EXPECT_TRUE(first->IsSelected());
    EXPECT_EQ(w->Chosen().size(), 1u);
    RunFrames(31);
    // Together with cell 0 these make four, and once their flights end the close becomes pending.
    for (int cell : {1, 2, 3}) Tap(w->Cells()[static_cast<std::size_t>(cell)]);
    RunFrames(31);
    ASSERT_TRUE(w->IsClosePending());
    Tap(w->Cells()[1]);  // frees slot 1
    EXPECT_FALSE(w->Cells()[1]->IsSelected());
    EXPECT_FALSE(w->IsClosePending()) << "three skills must not start the battle";
    // Sixty frames are well beyond the closing delay, so a close that was only hidden and not
    // cancelled would show here.
    RunFrames(60);
    EXPECT_TRUE(Window(UI_Endless_SelectSkill::kName));
    // Slot order and choice order part here: the slots now hold cells 0, 4, 2, 3, but cell 4 is
    // the last entry of Chosen(), since it was picked last.
    Tap(w->Cells()[4]);  // takes the freed slot
    EXPECT_EQ(SlotRows(*w)[1], static_cast<int>(w->Offer()[4]->mSkillType_));
    EXPECT_EQ(w->Chosen().back(), w->Offer()[4]);
}

TEST_F(UI_Endless_SelectSkillTest, TicketRerollKeepsTheChosenAndCountsOneWatchedAd) {
    Model().AddItemToStorage(ItemType::eMovieTicket, 1, false);
    UI_Endless_SelectSkill* w = Open();
    ASSERT_NE(w, nullptr);
    Tap(w->Cells()[2]);
    // A copy of the list entry, not a reference into the list, so it can still be compared after
    // the re-roll.
    const auto kept = w->Chosen().front();
    RunFrames(31);
    w->OnTicketClicked();
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(w->RerollsLeft(), 0);
    EXPECT_EQ(w->Slots()[0]->SkillData(), kept);
    for (const auto& s : w->Offer()) EXPECT_FALSE(s->Equals(*kept)) << "a chosen skill is not offered again";
    // The re-roll is saved in the second list; the first keeps the original offer, which a resumed
    // window needs.
    EXPECT_EQ(gm->mEndlessRandSkillIndexList2_, Rows(w->Offer()));
    // Tickets and re-rolls have both run out at this point. The ticket button reports the missing
    // ticket, so that check answers first.
    w->OnTicketClicked();
    EXPECT_EQ(Tip(), Model().GetShowText(UI_Endless_SelectSkill::kNoTicketTip));
    Model().AddItemToStorage(ItemType::eMovieTicket, 1, false);
    w->OnVideoClicked();
    EXPECT_EQ(Model().GetMovieTicketCount(), 1) << "nothing spent without a re-roll left";
}

TEST_F(UI_Endless_SelectSkillTest, ResumeShowsTheSavedOfferAndTheSavedReroll) {
    UI_Endless_SelectSkill* w = Open();
    ASSERT_NE(w, nullptr);
    const std::vector<int> first = Rows(w->Offer());
    w->Close(true);
    RunFrames(2);
    w = Open(true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rows(w->Offer()), first);
    // Each window starts with a re-roll of its own, but every ticket re-roll costs a ticket, so
    // one is added before each.
    Model().AddItemToStorage(ItemType::eMovieTicket, 1, false);
    w->OnTicketClicked();
    const std::vector<int> reroll = Rows(w->Offer());
    w->Close(true);
    RunFrames(2);
    w = Open(true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rows(w->Offer()), first);
    EXPECT_EQ(gm->mEndlessRandSkillIndexList1_, first) << "saved once, never overwritten";
    Model().AddItemToStorage(ItemType::eMovieTicket, 1, false);
    // The second list is filled by now, so the re-roll must bring back the saved skills instead of
    // drawing new ones. Otherwise closing and resuming would give another draw.
    w->OnTicketClicked();
    EXPECT_EQ(Rows(w->Offer()), reroll);
}

TEST_F(UI_Endless_SelectSkillTest, VideoRerollOnlyOnAFinishedVideoAndNotAfterTheWindowWent) {
    // With no ad available the click must end in the tip and leave the button usable, so the
    // player can try again later.
    sdk->Answer("hasRewardAd", false);
    {
        UI_Endless_SelectSkill* none = Open();
        ASSERT_NE(none, nullptr);
        none->OnVideoClicked();
        EXPECT_EQ(Tip(), Model().GetShowText(UI_Endless_SelectSkill::kNoVideoTip));
        EXPECT_TRUE(none->Btn_Video->interactable());
        none->Close(true);
        RunFrames(2);
    }
    sdk->Answer("hasRewardAd", true);
    UI_Endless_SelectSkill* w = Open();
    ASSERT_NE(w, nullptr);
    const std::vector<int> first = Rows(w->Offer());
    w->OnVideoClicked();
    // A video that fails to show must neither change the offer nor use up the re-roll; the second
    // click then proves that the button still works after the failure.
    Ad(NimboSdk::AdEventType::RewardAdShowFailed);
    RunFrames(2);
    EXPECT_EQ(Rows(w->Offer()), first);
    EXPECT_EQ(w->RerollsLeft(), 1);
    w->OnVideoClicked();
    Ad(NimboSdk::AdEventType::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(w->RerollsLeft(), 0);
    EXPECT_TRUE(gm->mNeedShowPauseUIWhenLoseFocus_);
    EXPECT_EQ(gm->mEndlessRandSkillIndexList2_, Rows(w->Offer()));

    // A second window's video answered after it went changes nothing.
    w->Close(true);
    RunFrames(2);
    w = Open();
    ASSERT_NE(w, nullptr);
    w->OnVideoClicked();
    w->Close(true);
    RunFrames(2);
    // Copied after the close and before the late answer, so the comparison covers just what that
    // answer does. The event outlives the window, and a handler still subscribed would change the
    // list.
    const auto saved = gm->mEndlessRandSkillIndexList2_;
    Ad(NimboSdk::AdEventType::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(gm->mEndlessRandSkillIndexList2_, saved);
}

}  // namespace
}  // namespace game
