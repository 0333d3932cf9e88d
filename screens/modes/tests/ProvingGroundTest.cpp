/*
 * Checks the Proving Ground in two layers: the plain rules for floors, strength, bonuses and
 * events, then the tower and briefing windows that show them. The rule tests need no game and
 * compare small tables of numbers. The window tests set the next floor through the completed
 * count, often replace the floor records by one made for the test, and open a window over them.
 * The start tests follow a press through stamina, asset check, wave setup and the delayed change
 * to the ready state.
 */
#include "controller/GameManager.h"
#include "framework/ColorExtension.h"
#include "model/GameRunningData.h"
#include "model/records/BattleWaveData.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/StageData.h"
#include "platform/ui/Button.h"
#include "screens/links/AssetDelivery.h"
#include "screens/links/IAssetDelivery.h"
#include "screens/modes/ProvingGroundRules.h"
#include "screens/modes/ProvingGround_Level_ItemSAComponent.h"
#include "screens/modes/Text_Buff_DescSAComponent.h"
#include "screens/modes/UI_ProvingGround_LevelInfo.h"
#include "screens/modes/UI_ProvingGround_Main.h"
#include "tests/support/FakeAssetDelivery.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace game {

namespace {

namespace PG = ProvingGround;
using EventType = HonorRoadEventType;

// The eight floors run from the highest down to the lowest. An even floor has 4 floors above it
// and an odd one 5, but the top is never below 8: floor 6 gives 10 to 3, floor 7 gives 12 to 5,
// and floor 1 gives 8 to 1. The top is therefore even in each case, which the side lists and
// connectors of the tower build on.
TEST(ProvingGroundRules, TowerCellsAroundTheNextFloor) {
    struct Case {
        int floor;
        int top;
    };
    // Below 4 the tower starts at the ground; an even floor sits fourth from the bottom, an odd one third.
    const Case cases[] = {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 10}, {6, 10}, {7, 12}, {200, 204}};
    for (const Case& c : cases) {
        const auto floors = PG::TowerFloors(c.floor);
        EXPECT_EQ(floors.front(), c.top) << c.floor;
        EXPECT_EQ(floors.back(), c.top - 7) << c.floor;
    }
    // Index 4 of eight is fourth from the bottom, and index 5 below is third from the bottom.
    EXPECT_EQ(PG::TowerFloors(4)[4], 4);
    EXPECT_EQ(PG::TowerFloors(5)[5], 5);
}

// Attack grows by 16 a floor from 700 and hp by 13 a floor from 2500: floor 50 gives 800 + 700 =
// 1500 and 650 + 2500 = 3150. Falling short in either value is enough for type 1, however high the
// other one is.
TEST(ProvingGroundRules, RecommendationsStrengthAndWaveFactors) {
    EXPECT_EQ(PG::RecommendedAttack(1), 716);
    EXPECT_EQ(PG::RecommendedHp(1), 2513);
    EXPECT_EQ(PG::RecommendedAttack(50), 1500);
    EXPECT_EQ(PG::RecommendedHp(50), 3150);
    EXPECT_EQ(PG::StrengthBuffType(716, 2513, 1), 0) << "equal to the recommendation is strong enough";
    EXPECT_EQ(PG::StrengthBuffType(715, 9999, 1), 1);
    EXPECT_EQ(PG::StrengthBuffType(9999, 2512, 1), 1);
    // The same floor is harder for a weak player: attack goes from 200 to 400 and hp from 2800 to
    // 4000, so the two do not grow by the same ratio.
    const PG::WaveFactors strong = PG::WaveFactorsFor(20, 0);
    const PG::WaveFactors weak = PG::WaveFactorsFor(20, 1);
    EXPECT_EQ(std::tie(strong.attack, strong.hp), std::make_tuple(200, 2800));
    EXPECT_EQ(std::tie(weak.attack, weak.hp), std::make_tuple(400, 4000));
}

// The five materials take turns on the tenth floors, so a material gains 100 once in 50 floors:
// floor 10 takes the first from 0 to 100 and floor 60 from 100 to 200. The fifth material has row
// 19 and does not follow on from row 3, so the row cannot be counted up from the floor. Floor 0
// divides by ten too, but shows nothing.
TEST(ProvingGroundRules, BonusPreviewOnTenthFloors) {
    struct Case {
        int floor;
        bool shown;
        int row, before, after;
    };
    const Case cases[] = {
        {10, true, 0, 0, 100},   {11, false, 0, 0, 0},      {40, true, 3, 0, 100}, {50, true, 19, 0, 100},
        {60, true, 0, 100, 200}, {100, true, 19, 100, 200}, {0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const PG::BonusPreview b = PG::BonusPreviewAt(c.floor);
        EXPECT_EQ(b.shown, c.shown) << c.floor;
        // Without a preview the other fields carry no meaning and are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(std::tie(b.itemRow, b.before, b.after), std::tie(c.row, c.before, c.after)) << c.floor;
    }
}

// Each full ten of completed floors adds 100 to the next material in turn. With 60 floors there
// are 6 tens: five go round once and the sixth makes the first material 200. With 99 there are 9,
// so the fifth material still has 100, and 200 floors make four full rounds.
TEST(ProvingGroundRules, IdleBonusOfEachMaterialByCompletedFloors) {
    struct Case {
        int completed;
        std::array<int, 5> percent;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}},
        {9, {0, 0, 0, 0, 0}},
        {10, {100, 0, 0, 0, 0}},
        {49, {100, 100, 100, 100, 0}},
        {50, {100, 100, 100, 100, 100}},
        {60, {200, 100, 100, 100, 100}},
        {99, {200, 200, 200, 200, 100}},
        {200, {400, 400, 400, 400, 400}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(PG::IdleBonusPercent(c.completed, i), c.percent[static_cast<std::size_t>(i)])
                << c.completed << " floors, material " << i;
}

// In EventBuffType the first number is the event's kind and the second the result of the strength
// test; 0 means buff and 1 debuff. The direction word is text 95 when its two numbers are equal
// and 96 when they differ.
TEST(ProvingGroundRules, EventDirectionsAndWords) {
    EXPECT_EQ(PG::EventBuffType(0, 1), 1) << "kind 0 follows the strength test";
    EXPECT_EQ(PG::EventBuffType(0, 0), 0);
    EXPECT_EQ(PG::EventBuffType(1, 1), 0) << "kind 1 is always a buff";
    EXPECT_EQ(PG::EventBuffType(2, 0), 1);
    EXPECT_EQ(PG::EventBuffType(7, 0), 1) << "any other kind is a debuff";
    EXPECT_EQ(PG::DirectionWordText(0, 0), 95);
    EXPECT_EQ(PG::DirectionWordText(0, 1), 96);
    EXPECT_EQ(PG::DirectionWordText(1, 0), 96);
    EXPECT_EQ(PG::DirectionWordText(1, 1), 95);
}

// Runs the windows with a fake asset delivery, so that a test decides which bundles are missing.
class ProvingGroundTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        auto fake = std::make_unique<testsupport::FakeAssetDelivery>();
        // Install takes over the ownership, so this plain pointer is the test's way to the fake
        // and is valid only until TearDown.
        delivery = fake.get();
        previous = AssetDelivery::Install(std::move(fake));
    }
    void TearDown() override {
        // Puts the earlier delivery back before the base fixture is torn down, so that the fake
        // does not leak into other tests.
        AssetDelivery::Install(std::move(previous));
        ScreensTest::TearDown();
    }
    // The game stores how many floors are complete, so floor 1 is next when the count is 0.
    void NextFloor(int floor) { gm->mHonorRoadCompleteLevelNum_ = floor - 1; }
    template <class W>
    W* Open(const char* name) {
        W* w = UI_Manager::GetInstance()->CreateAndAddWindowByName<W>(name, "PopUp",
                                                                      UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        return w;
    }
    // One floor record for every floor, with the given events and one wave set.
    StageData& OneRecord(std::vector<std::tuple<int, int, int>> events) {
        // A copy of the packaged record, so that changing its events or waves leaves the original
        // object alone. It has to be taken before the list is replaced on the way out.
        auto record = std::make_shared<StageData>(*Model().GetHonorRoadStageData(0));
        record->mHREventDataTupleList_ = std::move(events);
        Model().mHonorRoadStageDataList_ = {record};
        // The model's list owns the record; the reference holds as long as that list is not
        // replaced again.
        return *record;
    }
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }

    testsupport::FakeAssetDelivery* delivery = nullptr;
    std::unique_ptr<IAssetDelivery> previous;
};

// With floor 5 next the cells run from 10 down to 3: two complete, one current and five locked.
TEST_F(ProvingGroundTest, TowerShowsEightCellsAroundTheNextFloor) {
    NextFloor(5);
    auto* w = Open<UI_ProvingGround_Main>(UI_ProvingGround_Main::kName);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Cells().size(), 8u);
    EXPECT_EQ(w->Text->text(), "Floor 5");
    for (const ProvingGround_Level_ItemSAComponent* cell : w->Cells()) {
        const int floor = cell->Floor();
        SCOPED_TRACE(floor);
        EXPECT_EQ(cell->gameObject()->name(), "item_" + std::to_string(floor));
        // Odd floors hang in the right list and even floors in the left one, so neighbouring
        // floors lie on opposite sides.
        EXPECT_EQ(cell->transform()->parent(), (floor % 2 ? w->Level_List_R : w->Level_List_L)->transform());
        EXPECT_EQ(Shown(cell->Img_Glow_Now), floor == 5);
        EXPECT_EQ(Shown(cell->Bg_Level_Complete), floor < 5);
        EXPECT_EQ(Shown(cell->Img_Level_Lock), floor > 5);
        // Within these eight floors only 10 is a boss floor, and it shows the boss look in place
        // of the normal number plate.
        EXPECT_EQ(Shown(cell->Img_Glow_Boss), floor == 10);
        EXPECT_EQ(Shown(cell->Bg_LevelNormal_Num), floor != 10);
        EXPECT_EQ(Shown(cell->LineL_1), floor % 2 == 1);
        // The top floor is even, so the exception concerns the connector of the even cells and not
        // that of the odd ones.
        EXPECT_EQ(Shown(cell->LineR_2), floor % 2 == 0 && floor != 10) << "the top cell has no connector";
        EXPECT_EQ(cell->Text_LevelNormal_Num->text(), std::to_string(floor));
        EXPECT_FALSE(Shown(cell->Text_ComingSoon));
    }
    EXPECT_EQ(w->Cells().front()->Floor(), 10);
    w->Btn_Start->onClick().Invoke();
    RunFrames(2);
    EXPECT_TRUE(Window(UI_ProvingGround_LevelInfo::kName));
}

// With 200 floors complete the next would be 201, which does not exist. The title stays at 200,
// the start button gives way to a text, and the cells above 200 are marked as coming soon.
TEST_F(ProvingGroundTest, PastTheLastFloorTheTowerHoldsAtTheTopWithoutAStart) {
    NextFloor(201);
    auto* w = Open<UI_ProvingGround_Main>(UI_ProvingGround_Main::kName);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->mIsExceed_);
    EXPECT_EQ(w->Text->text(), "Floor 200");
    EXPECT_FALSE(Shown(w->Btn_Start));
    EXPECT_TRUE(Shown(w->Text_ComingSoon2));
    for (const ProvingGround_Level_ItemSAComponent* cell : w->Cells())
        EXPECT_EQ(Shown(cell->Text_ComingSoon), cell->Floor() > 200) << cell->Floor();
}

// A floor far above the player's strength: kind-0 events turn to debuffs; fixed kinds keep theirs.
TEST_F(ProvingGroundTest, BriefingLinesFollowTheStrengthTestAndWriteTheSharedRecords) {
    // Each event is a type, a kind and a third number that picks the word together with the buff
    // side. Attack has kind 0 and turns to a debuff here, so 0 and 1 differ and it reads down;
    // move speed is a debuff with 1 and 1 and reads up. Type 99 has no record.
    OneRecord({{static_cast<int>(EventType::eAttack), 0, 0},
               {static_cast<int>(EventType::eAttackSpeed), 1, 1},
               {static_cast<int>(EventType::eMoveSpeed), 2, 1},
               {static_cast<int>(EventType::eCritRate), 1, 0},
               {99, 0, 0}});
    // Prepares the fourth expected line: without a value to show it keeps the bare label and hides
    // its percent.
    Model().GetHonorRoadEventData(EventType::eCritRate)->mDebuffValue_ = 0;
    // The recommendation reaches 1,600,716 attack and 1,302,513 hp here, out of the player's
    // reach, so the strength test fails. The number is no multiple of ten, so the bonus panel
    // stays hidden as well.
    const int floor = 100001;
    NextFloor(floor);
    auto* w = Open<UI_ProvingGround_LevelInfo>(UI_ProvingGround_LevelInfo::kName);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->mBuffType_, 1);
    EXPECT_EQ(w->Text_AtkNum_Recommend->text(), std::to_string(16 * floor + 700));
    EXPECT_EQ(w->Text_HpNum_Recommend->text(), std::to_string(13 * floor + 2500));
    EXPECT_EQ(w->Text_AtkNum_Now->text(), std::to_string(Model().GetPlayerBaseAttackValue()));
    // Same colour as the debuff lines, because the player's attack is below the recommendation.
    EXPECT_EQ(w->Text_AtkNum_Now->color(), ColorExtension::GetNewColorWithIntValue(0x80E0FF, 1));
    struct Line {
        const char* label;
        const char* percent;  // null: hidden
        bool debuff;
    };
    const Line lines[] = {{"Attack down", "5%", true},
                          {"Attack speed down", "11%", false},
                          {"Move speed up", "7%", true},
                          {"Critical rate", nullptr, false}};
    ASSERT_EQ(w->Lines().size(), 4u) << "an event without a record gets no line";
    for (std::size_t i = 0; i < 4; ++i) {
        const Text_Buff_DescSAComponent* line = w->Lines()[i];
        SCOPED_TRACE(lines[i].label);
        EXPECT_TRUE(line->gameObject()->activeSelf());
        EXPECT_EQ(line->SrcType->text(), lines[i].label);
        EXPECT_EQ(Shown(line->Text_Buff_Num), lines[i].percent != nullptr);
        if (lines[i].percent) {
            EXPECT_EQ(line->Text_Buff_Num->text(), lines[i].percent);
        }
        EXPECT_EQ(line->Text_Buff_Num->color(),
                  ColorExtension::GetNewColorWithIntValue(lines[i].debuff ? 0x80E0FF : 0x6FFF28, 1));
    }
    // The records belong to the model, so what the window writes stays after it closes. Kind 0 is
    // marked as changeable and takes the side of the strength test, while a fixed kind is marked
    // as not changeable.
    const HonorRoadEventData& attack = *Model().GetHonorRoadEventData(EventType::eAttack);
    EXPECT_TRUE(attack.mIsChangeBuff_);
    EXPECT_EQ(attack.mBuffType_, HonorRoadEventData::BuffType::eDebuff);
    const HonorRoadEventData& speed = *Model().GetHonorRoadEventData(EventType::eAttackSpeed);
    EXPECT_FALSE(speed.mIsChangeBuff_);
    EXPECT_EQ(speed.mBuffType_, HonorRoadEventData::BuffType::eBuff);
    EXPECT_FALSE(Shown(w->Bg_TimeReward_Bonus));
}

TEST_F(ProvingGroundTest, LinesHiddenBelowFloorSixAndTheBonusOnTenthFloors) {
    OneRecord({{static_cast<int>(EventType::eAttack), 0, 0}});
    struct Case {
        int floor;
        bool lines;
        const char* before;  // null: no bonus panel
        const char* after;
    };
    const Case cases[] = {{5, false, nullptr, nullptr},
                          {6, true, nullptr, nullptr},
                          {10, true, "+0%", "+100%"},
                          {60, true, "+100%", "+200%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        NextFloor(c.floor);
        auto* w = Open<UI_ProvingGround_LevelInfo>(UI_ProvingGround_LevelInfo::kName);
        ASSERT_TRUE(w);
        // The line exists at floor 5 too; it is only inactive, so its count does not depend on the
        // floor.
        ASSERT_EQ(w->Lines().size(), 1u);
        EXPECT_EQ(w->Lines()[0]->gameObject()->activeSelf(), c.lines);
        EXPECT_EQ(Shown(w->Bg_TimeReward_Bonus), c.before != nullptr);
        if (c.before) {
            EXPECT_EQ(w->Text_BonusNum_Before->text(), c.before);
            EXPECT_EQ(w->Text_BonusNum_After->text(), c.after);
        }
        EXPECT_EQ(w->Text->text(), "Floor " + std::to_string(c.floor));
        // Closes the window and lets it go before the next case, which needs a fresh one built for
        // its own floor.
        w->Close(true);
        RunFrames(2);
    }
}

// The last stamina point starts the floor once; an input shield lifted during the pause does not offer a
// second start.
TEST_F(ProvingGroundTest, StartSpendsOneStaminaOnceAndSetsUpTheFloor) {
    StageData& record = OneRecord({});
    // Emptied so that waves found later must have been set up by the start itself.
    record.mBattleWaveDataList_.clear();
    const int floor = 7;
    NextFloor(floor);
    Model().SetmStamina(1);
    auto* w = Open<UI_ProvingGround_LevelInfo>(UI_ProvingGround_LevelInfo::kName);
    ASSERT_TRUE(w);
    sdk->ClearCalls();
    // Recalls may have been logged before, so the end of the test compares with this number and
    // not with zero.
    const std::size_t recalls = log.Count("pushLocalMessage:OnStaminaRecover");
    w->Btn_Start->onClick().Invoke();
    EXPECT_EQ(Model().mStamina(), 0);
    EXPECT_FALSE(w->Btn_Start->interactable());
    // Lifting the shield normally makes the button usable again. After a start it has to stay off,
    // because the floor begins only after a pause.
    UI_Manager::GetInstance()->InvokeRefreshEvent("Open", RefreshGroups::kShieldAllInput);
    EXPECT_FALSE(w->Btn_Start->interactable()) << "a second press would spend again";
    // Invoke runs the click handler even on a button that is not interactable, so the handler has
    // to refuse the second press by itself. The single join_proving counted below shows that it
    // does.
    w->Btn_Start->onClick().Invoke();
    EXPECT_EQ(gm->mGameModeType_, GameManager::GameModeType::eHonorRoadMode);
    EXPECT_EQ(Model().GetCurrentStageData(), &record);
    ASSERT_FALSE(record.mBattleWaveDataList_.empty());
    // Uses the window's own strength result, so the waves must match what the briefing showed to
    // the player.
    const PG::WaveFactors factors = PG::WaveFactorsFor(floor, w->mBuffType_);
    for (const BattleWaveData& wave : record.mBattleWaveDataList_) {
        EXPECT_EQ(wave.mWaveEnemyAttackChangeValue_, factors.attack);
        EXPECT_EQ(wave.mWaveEnemyHpChangeValue_, factors.hp);
    }
    const auto events = sdk->CallsTo("trackEvent");
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const auto& e) { return std::get<std::string>(e.args.at(0)) == "join_proving"; }),
              1);
    // The state changes about one second after the press: not yet at 0.9 seconds, but by 1.1.
    RunSeconds(0.9);
    EXPECT_NE(gm->mGameState_(), GameManager::GameState::eReadyPlay);
    RunSeconds(0.2);
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
    EXPECT_EQ(Model().mStamina(), 0);
    RunSeconds(4);
    EXPECT_GT(log.Count("pushLocalMessage:OnStaminaRecover"), recalls) << "the stamina recall is planned";
}

// Two refusals on the same window. Without stamina there is a tip and, a moment later, the offer
// to buy energy; with stamina but a missing bundle there is the download dialog. Neither may touch
// the stamina.
TEST_F(ProvingGroundTest, NoStaminaOrMissingBundlesSpendNothing) {
    NextFloor(3);
    Model().SetmStamina(0);
    auto* w = Open<UI_ProvingGround_LevelInfo>(UI_ProvingGround_LevelInfo::kName);
    ASSERT_TRUE(w);
    w->Btn_Start->onClick().Invoke();
    EXPECT_EQ(Tip(), Model().GetShowText(29));
    RunSeconds(0.9);
    EXPECT_TRUE(Window("UI_BuyEnergy_Popup"));
    // The mode must not change on a refused start, or the game would be set up for a floor that
    // was never paid for.
    EXPECT_NE(gm->mGameModeType_, GameManager::GameModeType::eHonorRoadMode);
    UI_Manager::GetInstance()->RemoveWindowByName("UI_BuyEnergy_Popup", true, 0);
    RunFrames(2);

    Model().SetmStamina(3);
    delivery->honorRoadMissing = {"tower_0"};
    w->Btn_Start->onClick().Invoke();
    RunFrames(2);
    EXPECT_TRUE(Window("UI_Tips_StartGame_Download"));
    EXPECT_EQ(Model().mStamina(), 3);
    EXPECT_FALSE(w->Btn_Start->interactable()) << "shielded while the dialog is up";
    UI_Manager::GetInstance()->RemoveWindowByName("UI_Tips_StartGame_Download", true, 0);
    RunFrames(2);
    // A refused start differs from a real one here: once the dialog is gone the button works again
    // and the player can retry.
    EXPECT_TRUE(w->Btn_Start->interactable()) << "nothing was started";
    EXPECT_EQ(Model().mStamina(), 3);
}

}  // namespace
}  // namespace game
