/*
 * Drives the lucky chest window from the choice of the grand prize over the board of nine boxes to
 * the reset, and compares what gm has saved with what is on screen. SetUp leaves a running event
 * without a choice or an opened box, so a window opened on it starts with the choice. A test that
 * wants a board writes the index and the record into gm before it opens the window. The record
 * maps a box's position to its reward and is written before the opening is animated, so tests
 * check it first and run frames afterwards.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/ScrollRect.h"
#include "screens/chests/UI_LuckyChest.h"
#include "screens/chests/UI_LuckyChest_Reset_Hint.h"
#include "screens/chests/UI_LuckyChest_RewardContent.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {
namespace {

using testsupport::ShopFixture;

class UI_LuckyChestTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        gm->mLuckyChestStartTime = kNow - 100;
        gm->mLuckyChestEndTime = kNow + 3600;
        // -1 means that no grand prize is confirmed. It cannot be 0, which is a real choice: group
        // 0, cell 0.
        gm->mLuckyChestIndex = -1;
        gm->mLuckyChestRecordIndexDic.clear();
    }
    // Sets the balance to exactly `count`; only the difference is added or consumed.
    void Diamonds(int count) {
        const int now = Model().DiamondCount();
        if (count > now) Model().AddItemToStorage(ItemType::eDiamond, count - now, false);
        if (count < now) Model().ConsumeStorageItem(ItemType::eDiamond, now - count, false, "");
    }
    static bool BadgeShown(const Chest_ItemSAComponent* box, const char* badge) {
        // A null box or a missing badge counts as not shown, so a check for false also passes when
        // the badge does not exist. Checks for true need a real object that is switched on.
        engine::Transform* t = box ? box->transform()->Find(badge) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    // The box itself must not be null; a box without a button counts as locked.
    static bool Enabled(const Chest_ItemSAComponent* box) { return box->Btn_Open && box->Btn_Open->interactable(); }
    // Frames until the board is set up after the choice.
    void FinishSetUp(UI_LuckyChest* chest) {
        // The limit of 600 frames ends the wait if the set-up hangs, and the caller's next
        // assertion then reports the unfinished board.
        for (int i = 0; i < 600 && chest->mStage != UI_LuckyChest::Stage::eBoard; ++i) RunFrames(1);
    }
    static std::string GlowAt(UI_LuckyChest* chest, int position) {
        // The position is looked up with count first, because operator[] would add a null entry to
        // the window's own map. The result is the name of the glow, or an empty string when there
        // is none or it is switched off.
        engine::GameObject* fx = chest->mParticleDic.count(position) ? chest->mParticleDic[position] : nullptr;
        return fx && fx->activeSelf() ? fx->name() : std::string();
    }
};

TEST_F(UI_LuckyChestTest, TheFirstBoxIsRecordedGrantedAndSavedBeforeItsAnimation) {
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(Shown(chest->Img_Choice));
    EXPECT_EQ(gm->mLuckychestOpenTag_, gm->mLuckyChestEndTime) << "the new-mark is cleared";
    // The candidate's stat line: HP for armour, attack otherwise, the wingmen's own attack line.
    for (const auto& [group, line] : {std::pair{0, "Attack: "}, {1, "HP: "}, {3, "Wingman attack: "}}) {
        chest->RefreshGroupInfo(group);
        // With start position 0, rfind can match only at the very beginning, so this compares the
        // prefix and leaves the number after it open.
        EXPECT_EQ(chest->Text_EquipDesc->text().rfind(line, 0), 0u) << chest->Text_EquipDesc->text();
    }
    // Only the new tab is switched on; that the old one goes off and the group changes has to
    // follow from it.
    chest->Toggle_Tab2->SetIsOn(true);
    EXPECT_EQ(chest->mGroupIndex, 2) << "a tab switched on shows its group";
    EXPECT_FALSE(chest->Toggle_Tab0->isOn());
    ASSERT_EQ(chest->mEquipItemDic[2].size(), 2u);
    EXPECT_FALSE(chest->mEquipItemDic[0][0]->gameObject()->activeSelf()) << "only the shown group's cells";
    chest->mEquipItemDic[2][1]->GetComponent<engine::Button>()->onClick().Invoke();  // the cell's own tap
    // The group has two cells, so 7 is out of range, and the 1 chosen by the tap has to stay.
    chest->SelectEquip(7);
    EXPECT_EQ(chest->mSelectdIndex, 1) << "an index outside the shown group is ignored";
    EXPECT_FALSE(chest->Text_EquipDesc->text().empty());
    Click(chest->Btn_Select);
    // The choice is saved as group * 10 + cell, here 2 * 10 + 1. A reopened window reads group and
    // cell back from this one number.
    EXPECT_EQ(gm->mLuckyChestIndex, 21);
    FinishSetUp(chest);
    ASSERT_EQ(chest->mSkeloBoxDic.size(), 9u);
    // On an untouched board every box offers the video, and none asks for diamonds yet.
    for (const auto& [p, box] : chest->mSkeloBoxDic) {
        EXPECT_TRUE(BadgeShown(box, "Bg_Video")) << p;
        EXPECT_FALSE(BadgeShown(box, "Bg_Gem")) << p;
    }

    // For the first box PayBox only brings up the chooser; the box is drawn when the chooser
    // reports the payment.
    chest->PayBox(4);
    RunFrames(1);
    ASSERT_TRUE(Window("UI_Video_AdOrTickets")) << "the board's first box is paid by video or ticket";
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Video_AdOrTickets", true);
    RunSeconds(1);
    EXPECT_TRUE(gm->mLuckyChestRecordIndexDic.empty()) << "a chooser closed unpaid records nothing";

    // What the ad-or-ticket chooser fires once paid; r = 0 draws reward 1 (the grand prize weighs 0 at first).
    const int gold = Model().GoldCount();
    engine::Random::Script({0.0});
    // The box position travels as text, and the refresh group is fired directly in place of a paid
    // chooser.
    Fire(RefreshGroups::kLuckyChest_ReqReward, "4");
    // Position 4 holds reward 1.
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic, (std::map<int, int>{{4, 1}}));
    EXPECT_EQ(Model().GoldCount(), gold + 5000) << "granted with the record, not after the animation";
    Fire(RefreshGroups::kLuckyChest_ReqReward, "4");
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic.size(), 1u) << "an open box is not drawn twice";
    RunSeconds(1.5);
    // The chest window's order is capped; the dialog of its reward lies above it.
    auto* got = UI_Manager::GetInstance()->GetWindow<UI_WindowBase>("UI_GotItem", "PopUp");
    ASSERT_TRUE(got);
    EXPECT_LE(chest->GetComponent<engine::Canvas>()->sortingOrder(), 80);
    EXPECT_GE(got->GetComponent<engine::Canvas>()->sortingOrder(), 100);
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_LuckyChest::kName, true);
    // Time enough for a leftover step of the removed window to run, which would show as a second
    // grant.
    RunSeconds(2);
    EXPECT_EQ(Model().GoldCount(), gold + 5000) << "closing mid-opening keeps the reward once";
}

// The set-up after the choice, step by step: what is on the board when each step starts, and the board it ends on.
TEST_F(UI_LuckyChestTest, ConfirmingTheGrandPrizeSetsUpTheBoardInOrder) {
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    Click(chest->Btn_Select);
    // One snapshot of the board for each step. The defaulted comparison lets a whole row be
    // checked at once.
    struct Seen {
        int step;
        std::size_t rewards;  // live reward cells on the board
        std::size_t boxes;
        std::string firstBox;  // the clip box 0 shows
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 600 && chest->mStage == UI_LuckyChest::Stage::eSettingUp; ++i) {
        // A row is added only when the step number changes, so it holds the board as it was when
        // that step was first seen, however many frames the step lasts.
        if (seen.empty() || seen.back().step != chest->mSetUpStep) {
            // Looked up with find, because operator[] would insert a null box and falsify the
            // count taken next.
            const auto box0 = chest->mSkeloBoxDic.find(0);
            seen.push_back(
                {chest->mSetUpStep, chest->Img_Board->GetComponentsInChildren<RewardItemSAComponent>().size(),
                 chest->mSkeloBoxDic.size(), box0 == chest->mSkeloBoxDic.end() ? "" : box0->second->Animation()});
        }
        RunFrames(1);
    }
    // The grand prize lies alone at step 1 and among nine rewards at step 2. The first box comes
    // by step 3, the rewards are gone by step 5, and all nine boxes stand at step 6. Moving a
    // piece of work to another step changes a row here.
    const std::vector<Seen> expected = {{1, 1, 0, ""},     {2, 9, 0, ""},     {3, 9, 1, "box8"},
                                        {4, 9, 1, "box8"}, {5, 0, 1, "box9"}, {6, 0, 9, "box9"}};
    // Runs to the end of the longer list and asserts both sizes first, so a missing or additional
    // step fails the test instead of reading past the end.
    for (std::size_t i = 0; i < std::max(seen.size(), expected.size()); ++i) {
        ASSERT_LT(i, seen.size());
        ASSERT_LT(i, expected.size());
        EXPECT_EQ(seen[i], expected[i]) << "step " << seen[i].step << ": " << seen[i].rewards << " rewards, "
                                        << seen[i].boxes << " boxes, box 0 " << seen[i].firstBox;
    }
    ASSERT_EQ(chest->mStage, UI_LuckyChest::Stage::eBoard);
    EXPECT_FALSE(Shown(chest->Img_Choice));
    // The rewards laid out during the set-up must not stay behind as opened ones.
    EXPECT_TRUE(chest->mRewardItemDic.empty());
    for (int p = 0; p < UI_LuckyChest::kBoxes; ++p) {
        Chest_ItemSAComponent* box = chest->mSkeloBoxDic[p];
        ASSERT_TRUE(box) << p;
        EXPECT_EQ(box->transform()->parent()->name(), "ItemPos" + std::to_string(p));
        EXPECT_TRUE(BadgeShown(box, "Bg_Video") && !BadgeShown(box, "Bg_Gem")) << p;
        EXPECT_TRUE(Enabled(box)) << p;
        // A closed box glows golden whatever it will hold; the colour of the reward comes only
        // after the opening.
        EXPECT_NE(GlowAt(chest, p).find("Golden"), std::string::npos) << p;
    }
    // The button is visible from the start but stays locked, as a reset needs six opened boxes.
    EXPECT_TRUE(Shown(chest->Btn_Reset) && !chest->Btn_Reset->interactable());
    EXPECT_EQ(chest->Text_OpenCount->text(), "0/9");
    EXPECT_TRUE(Shown(chest->Btn_RewardContent));
}

// An opening: the boxes lock, the box plays its opening and idles, then turns into its reward with the glow of
// that reward; the first opening prices the rest in diamonds.
TEST_F(UI_LuckyChestTest, AnOpeningPlaysItsClipsThenShowsTheRewardAndItsGlow) {
    // A saved choice with an empty record skips both the choice and the set-up, so the nine boxes
    // stand after a single frame.
    gm->mLuckyChestIndex = 0;
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    RunFrames(1);
    ASSERT_EQ(chest->mSkeloBoxDic.size(), 9u);
    engine::Random::Script({0.0});  // reward 1
    Fire(RefreshGroups::kLuckyChest_ReqReward, "3");
    // Stage and locks change inside the Fire call, before a frame runs, which leaves no gap for a
    // second box.
    EXPECT_EQ(chest->mStage, UI_LuckyChest::Stage::eOpening);
    for (const auto& [p, box] : chest->mSkeloBoxDic) EXPECT_FALSE(Enabled(box)) << p;
    // Another box than the one opening: the stage has to refuse it, as nothing is recorded for
    // position 5 yet.
    chest->PayBox(5);
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic.size(), 1u) << "no second box while one opens";
    RunFrames(1);
    Chest_ItemSAComponent* opening = chest->mSkeloBoxDic[3];
    EXPECT_EQ(opening->Animation(), "box7");
    // The first clip has ended by now and the idle one plays; after 1.3 seconds in all the reward
    // stands in place of the box.
    RunSeconds(0.7);
    EXPECT_EQ(opening->Animation(), "box9");
    EXPECT_NE(GlowAt(chest, 3).find("Golden"), std::string::npos) << "still closed";
    RunSeconds(0.6);
    EXPECT_EQ(chest->mStage, UI_LuckyChest::Stage::eBoard);
    // A position moves from the box map to the reward map, so an opened place is no longer found
    // among the boxes.
    EXPECT_FALSE(chest->mSkeloBoxDic.count(3));
    ASSERT_TRUE(chest->mRewardItemDic.count(3));
    // The cell refers to the same data as entry 1 of the board's rewards, the one drawn with r =
    // 0.
    EXPECT_EQ(chest->mRewardItemDic[3]->mData, chest->mRewardDic[1]);
    EXPECT_NE(GlowAt(chest, 3).find("White"), std::string::npos);
    // The eight boxes left are unlocked again and have changed from the video badge to a price of
    // 400 diamonds.
    for (const auto& [p, box] : chest->mSkeloBoxDic) {
        EXPECT_TRUE(Enabled(box)) << p;
        EXPECT_TRUE(BadgeShown(box, "Bg_Gem") && !BadgeShown(box, "Bg_Video")) << p;
        EXPECT_EQ(box->mGemCost, 400) << p;
    }
    // The grand prize's box glows purple, reward 2's green.
    gm->mLuckyChestRecordIndexDic = {{0, 0}, {1, 2}, {2, 5}};
    // The new record has to be read by a fresh window, so the old one is removed and given two
    // frames to go.
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_LuckyChest::kName, true);
    RunFrames(2);
    UI_LuckyChest* again = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(again);
    EXPECT_NE(GlowAt(again, 0).find("Purple"), std::string::npos);
    EXPECT_NE(GlowAt(again, 1).find("Green"), std::string::npos);
    EXPECT_NE(GlowAt(again, 2).find("White"), std::string::npos);
    // Position 0 holds reward 0, the grand prize, and has the effect; position 1 with reward 2
    // goes without it.
    EXPECT_TRUE(Shown(again->mRewardItemDic[0]->Fx_Epic));
    EXPECT_FALSE(Shown(again->mRewardItemDic[1]->Fx_Epic));
}

// The choice takes over the scene's showroom holders and hides the main menu's object: a wingman's model shows at
// the origin on the model layer; a kind without a model leaves the last one; closing puts everything back.
TEST_F(UI_LuckyChestTest, TheChoiceShowsTheCandidateModelAndGivesTheShowroomBack) {
    engine::GameObject* equip = gm->GetRegisterGameObject("PlaneObj_equip");
    engine::GameObject* select = gm->GetRegisterGameObject("PlaneObj_select");
    engine::GameObject* show = gm->GetRegisterGameObject("PlaneObj_show");
    engine::GameObject* preview = gm->GetRegisterGameObject("EquipObj_show");
    ASSERT_TRUE(equip && select && show && preview);
    equip->transform()->SetLocalPosition({1, 2, 3});
    select->transform()->SetLocalPosition({4, 5, 6});
    show->transform()->SetLocalPosition({7, 8, 9});
    engine::GameObject* menu = engine::GameObject::Create("MainMenuObj");
    // The window reaches the menu through this registry, so an object registered under the name is
    // enough to see it hidden and shown again.
    gm->RegisterGameObject("UI_MainMenuObj", menu);
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_TRUE(chest->InitModelTag);
    // While the choice is open the three holders stand at the origin.
    for (engine::GameObject* holder : {equip, select, show})
        EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3::zero()) << holder->name();
    EXPECT_TRUE(preview->activeSelf());
    chest->RefreshGroupInfo(3);  // wingmen
    // The model is looked for a few frames after the group changes, not in the same call.
    RunFrames(5);
    // Exactly one child: a model left over from another candidate would be counted here as well.
    ASSERT_EQ(preview->transform()->childCount(), 1u);
    engine::GameObject* model = preview->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(model->layer(), UI_LuckyChest::kModelLayer);
    EXPECT_EQ(model->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(model->transform()->localEulerAngles(), engine::Vector3::zero());
    chest->RefreshGroupInfo(0);  // weapons name no model
    RunFrames(5);
    // The count alone shows that the wingman's model was neither removed nor joined by another.
    EXPECT_EQ(preview->transform()->childCount(), 1u);
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_LuckyChest::kName, true);
    // The clean-up gets two frames before the preview and the menu are read again.
    RunFrames(2);
    EXPECT_EQ(preview->transform()->childCount(), 0u);
    EXPECT_FALSE(preview->activeSelf());
    EXPECT_EQ(equip->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(select->transform()->localPosition(), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(show->transform()->localPosition(), (engine::Vector3{4, 5, 6}));
    EXPECT_TRUE(menu->activeSelf());
}

// What a player sees of the candidate list: it does not scroll on the frame it is built, and the selection marker
// reaches a tapped candidate on the next frame, once the cells are laid out.
TEST_F(UI_LuckyChestTest, TheCandidateListHoldsStillOnItsFirstFrameAndTheMarkerFollowsATapAFrameLater) {
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest && chest->Scroll_EquipList);
    const auto& cells = chest->mEquipItemDic[0];
    ASSERT_GE(cells.size(), 2u);
    // The x position of the content tells how far the list has scrolled; at rest it is 0.
    engine::RectTransform* content = engine::RectTransform::Of(chest->Img_EquipGroup.get());
    const auto scrollOver = [](engine::Component* cell) {
        engine::PointerEventData e;
        e.scrollDelta = {-3, 0};
        // The event climbs from the cell through its parents to the first scroll handler, as a
        // mouse wheel over that cell would, so the cell itself needs none.
        engine::ExecuteEvents::ExecuteHierarchy<engine::IScrollHandler>(
            cell->gameObject(), [&](engine::IScrollHandler& h) { h.OnScroll(e); });
    };
    scrollOver(cells[0]);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "locked on the frame the list is built";
    RunFrames(1);
    scrollOver(cells[0]);
    EXPECT_NE(content->anchoredPosition().x, 0) << "scrolls from the next frame";
    RunSeconds(1);  // springs back

    const auto markerOn = [&](std::size_t i) {
        // A squared distance below 0.01 means within 0.1 units, which spares the square root.
        const engine::Vector3 d = chest->Img_SelectMark->transform()->position() - cells[i]->transform()->position();
        return d.sqrMagnitude() < 0.01f;
    };
    ASSERT_TRUE(markerOn(0));
    // If both cells lay in one place, the marker would seem to be on either and the checks after
    // the tap would prove nothing.
    ASSERT_FALSE(markerOn(1)) << "the cells are laid out side by side";
    Click(cells[1]->GetComponent<engine::Button>());
    // The selected index changes with the tap itself; only the drawn marker waits for the next
    // frame.
    EXPECT_EQ(chest->mSelectdIndex, 1);
    EXPECT_TRUE(markerOn(0)) << "the marker stays on the frame of the tap";
    RunFrames(1);
    EXPECT_TRUE(markerOn(1));
}

// The timer reads the time left in at most two units, and the event's end closes the window.
TEST_F(UI_LuckyChestTest, TheTimerShowsTheTimeLeftAndTheEndClosesTheWindow) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The seconds would be a third unit and are
    // dropped, and the spare 5 keep the text at 2m while the test runs.
    gm->mLuckyChestEndTime = kNow + 3600 + 125;
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    RunSeconds(1.1);
    EXPECT_EQ(chest->Text_Time->text(), "Ends in 1h 2m");
    // Only the clock is moved to the end; the window has to notice this by its own timer within
    // the next second.
    SetNow(gm->mLuckyChestEndTime);
    RunSeconds(1.1);
    EXPECT_FALSE(IsOpenPopUp(UI_LuckyChest::kName));
}

TEST_F(UI_LuckyChestTest, AReopenedBoardKeepsItsRewardsAndPricesLaterBoxesInDiamonds) {
    // 23 reads back as group 2, cell 3.
    gm->mLuckyChestIndex = 23;
    // Position 0 gave reward 3 and position 5 gave reward 2, so seven of the nine boxes are still
    // closed.
    gm->mLuckyChestRecordIndexDic = {{0, 3}, {5, 2}};
    // The notch answer and the offset have to be in place before the window opens, since the
    // button's position is checked straight after.
    sdk->Answer("hasNotch", engine::SdkValue(true));
    gm->mNotchAdaptY_ = 40;
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    EXPECT_FLOAT_EQ(chest->Btn_RewardContent->transform()->localPosition().y, -520) << "below the notch";
    EXPECT_EQ(chest->mGroupIndex, 2);
    EXPECT_EQ(chest->mSelectdIndex, 3);
    EXPECT_FALSE(Shown(chest->Img_Choice));
    EXPECT_EQ(chest->mOpenCount, 2);
    EXPECT_EQ(chest->Text_OpenCount->text(), "2/9");
    EXPECT_EQ(chest->mRewardItemDic.size(), 2u);
    ASSERT_EQ(chest->mSkeloBoxDic.size(), 7u);
    EXPECT_TRUE(BadgeShown(chest->mSkeloBoxDic[1], "Bg_Gem"));
    EXPECT_FALSE(BadgeShown(chest->mSkeloBoxDic[1], "Bg_Video"));
    EXPECT_FALSE(chest->Btn_Reset->interactable()) << "reset only from six openings";

    // One diamond less than the price of 400.
    Diamonds(399);
    chest->PayBox(1);
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic.size(), 2u) << "too few diamonds: nothing recorded";
    EXPECT_EQ(Model().DiamondCount(), 399);
    Diamonds(1000);
    engine::Random::Script({0.0});
    // With a box already open there is no chooser: the price is taken and the box recorded in this
    // call, leaving 1000 - 400 = 600.
    chest->PayBox(1);
    EXPECT_EQ(Model().DiamondCount(), 600);
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic.size(), 3u);
    RunSeconds(1.5);
    // Read after the opening has played, whereas the record above had grown at once.
    EXPECT_EQ(chest->mOpenCount, 3);
    EXPECT_TRUE(Window("UI_GotItem"));
}

// The reward list shows the board's nine rewards as icons that take no taps, and a tap on its panel closes it
// once.
TEST_F(UI_LuckyChestTest, TheRewardListShowsTheNineRewardsAndClosesOnItsPanel) {
    gm->mLuckyChestIndex = 0;
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    Click(chest->Btn_RewardContent);
    RunFrames(1);
    auto* list =
        UI_Manager::GetInstance()->GetWindow<UI_LuckyChest_RewardContent>(UI_LuckyChest_RewardContent::kName, "PopUp");
    ASSERT_TRUE(list);
    EXPECT_FALSE(Shown(list->Text_Odds));
    ASSERT_EQ(list->mIcons.size(), 9u);
    for (engine::GameObject* icon : list->mIcons) {
        // Icons are checked by their parent, so one created in another place would be noticed even
        // though the number is right.
        EXPECT_EQ(icon->transform()->parent(), list->Img_List->transform());
        const auto* button = icon->GetComponent<engine::Button>();
        // An icon may have no button or a locked one; either way it takes no tap.
        EXPECT_TRUE(!button || !button->interactable());
    }
    Click(list->Img_Panel);
    EXPECT_FALSE(list->Img_Panel->interactable()) << "the panel takes no second tap while the list closes";
    RunSeconds(1);
    EXPECT_FALSE(IsOpenPopUp(UI_LuckyChest_RewardContent::kName));
    // The tap must close only the list and not reach the chest window under it.
    EXPECT_TRUE(IsOpenPopUp(UI_LuckyChest::kName));
}

TEST_F(UI_LuckyChestTest, ResetFromSixOpeningsReturnsToTheChoice) {
    gm->mLuckyChestIndex = 0;
    // Six opened boxes are the least that unlock the reset.
    gm->mLuckyChestRecordIndexDic = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->Btn_Reset->interactable());
    Click(chest->Btn_Reset);
    RunFrames(1);
    auto* hint = UI_Manager::GetInstance()->GetWindow<UI_LuckyChest_Reset_Hint>(UI_LuckyChest_Reset_Hint::kName);
    ASSERT_TRUE(hint);
    // The chest's own button only asks; record and choice are cleared after this second button is
    // pressed.
    Click(hint->Btn_Reset);
    RunSeconds(1);
    EXPECT_TRUE(gm->mLuckyChestRecordIndexDic.empty());
    // With the choice back at -1 and an empty record, the next window has to start at the choice.
    EXPECT_EQ(gm->mLuckyChestIndex, -1);
    RunSeconds(1);
    // The window is fetched anew by name, since `chest` refers to the one the reset has closed.
    auto* again = UI_Manager::GetInstance()->GetWindow<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(again) << "the chest reopens on the choice";
    EXPECT_TRUE(Shown(again->Img_Choice));
    // No box may be left from the old board before a new grand prize is confirmed.
    EXPECT_TRUE(again->mSkeloBoxDic.empty());
}

}  // namespace
}  // namespace game
