/*
 * Covers the window that starts a cell's event, the roll that turns a random cell into a concrete
 * event, and the true-or-false quiz. Most tests prepare the start cell, set the stamina, click
 * start and step time until the event's window is open or the battle curtain has changed the game
 * state. A common rule runs through them: the price is paid once, at the click, even when start is
 * clicked twice or a roll comes in between. The drawn type is written into the cell record, so it
 * outlasts the window.
 */
#include "controller/GameManager.h"
#include "model/records/ExpeditionEventData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/modes/UI_Expedition_QA.h"
#include "screens/modes/UI_Expedition_Start.h"
#include "screens/modes/tests/ExpeditionScreensTest.h"
#include "ui/BackKeyControl.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Event = ExpeditionEventType;

class UI_Expedition_StartTest : public ExpeditionScreensTest {
protected:
    // The cells and the price have to exist before a window opens: OpenCell() takes its cell from
    // this array, and the expected stamina is worked out from the price of difficulty 0.
    void SetUp() override {
        ExpeditionScreensTest::SetUp();
        gm->SetCurrentActivityModeType(8, true);
        gm->CreateExpeditionModeDataArrayByRule();
        price = Model().GetExpeditionDifficultyData(0)->mEnergy_;
    }
    // The cell event window of the start cell, made a `type` cell.
    UI_Expedition_Start* OpenCell(Event type) {
        // Kept in the fixture, so that a test can read the type after a roll has replaced it and
        // after the window has closed.
        cell = gm->GetExpeditionDataByPos(2, 9);
        cell->mExpeditionEventType_ = type;
        gm->mCurrentExpeditionModeData_ = cell;
        auto* w = Open<UI_Expedition_Start>(UI_Expedition_Start::kName);
        if (w) w->SetExpeditionEventType(cell);
        RunFrames(3);
        return w;
    }

    // Shares ownership of the run's record, so reading it stays valid whatever happens to the
    // window.
    std::shared_ptr<ExpeditionModeData> cell;
    int price = 0;
};

TEST_F(UI_Expedition_StartTest, StartPaysOnceAndRunsTheEventOfTheCell) {
    struct Case {
        Event type;
        const char* opens;  // the window the event opens; null for a battle
    };
    // The battle last: its curtain takes the game towards the battle scene.
    for (const Case c : {Case{Event::eAngel, "UI_Supply"}, Case{Event::eBusinessman, "UI_InGame_Shop_Exp"},
                         Case{Event::eFAQ, "UI_Expedition_QA"}, Case{Event::eNormalBattle, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The event window opened by the previous case is still there and would otherwise lie over
        // the next one.
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        RunFrames(2);
        gm->SetmGameState_(GameManager::GameState::eNormal);
        Model().SetmStamina(price);  // exactly the price is enough
        UI_Expedition_Start* w = OpenCell(c.type);
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->Text_SpNum->text().find(std::to_string(price)), std::string::npos);
        w->OnStartClicked();
        // The second click comes before any frame runs and must have no effect.
        w->OnStartClicked();
        EXPECT_EQ(Model().mStamina(), 0);
        // Time for the event to open its window or, for a battle, for the curtain to bring the
        // ready-play state.
        RunSeconds(1.1);
        if (c.opens) {
            EXPECT_TRUE(Window(c.opens));
            EXPECT_FALSE(Window(UI_Expedition_Start::kName));
        } else {
            EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
        }
    }
}

TEST_F(UI_Expedition_StartTest, ShortStaminaShowsTheTipAndSpendsNothing) {
    // One below the price is the closest value that must be refused; the test above shows that the
    // exact price is accepted.
    Model().SetmStamina(price - 1);
    UI_Expedition_Start* w = OpenCell(Event::eNormalBattle);
    ASSERT_NE(w, nullptr);
    w->OnStartClicked();
    EXPECT_EQ(Tip(), Model().GetShowText(ActivityEntrySequence::kNoStaminaTip));
    EXPECT_EQ(Model().mStamina(), price - 1);
    // The tip comes at once, while the offer to buy energy follows within this second.
    RunSeconds(1);
    EXPECT_TRUE(Window("UI_BuyEnergy_Popup"));
    // A refused start must not leave the button locked the way a paid one does, so the same window
    // is clicked again.
    Model().SetmStamina(price);
    w->OnStartClicked();
    EXPECT_EQ(Model().mStamina(), 0) << "the start can be tapped again";
}

// The roll: 31 steps 0.1 s apart ending on the drawn type, charged once, even with a candidate's picture missing.
TEST_F(UI_Expedition_StartTest, TheRollShowsThirtyOneStepsEndingOnTheDrawnTypeAndChargesOnce) {
    failing.insert(Model().GetExpeditionEventData(0)->mAngelLevelPath_);
    UI_Expedition_Start* w = OpenCell(Event::eRandom);
    ASSERT_NE(w, nullptr);
    w->OnStartClicked();
    // Read before any frame runs: the result is drawn and stored at the click, and the roll merely
    // leads up to it.
    const Event drawn = cell->mExpeditionEventType_;
    EXPECT_NE(drawn, Event::eRandom) << "the cell is the drawn event from the start of the roll";
    // Neither button may be used during the roll. The back key still works, which a later test
    // covers.
    EXPECT_FALSE(w->Btn_StartGame->gameObject()->activeSelf());
    EXPECT_FALSE(w->Btn_Close->gameObject()->activeSelf());
    // At one step each 0.1 s about 15 or 16 steps have been shown by now; the bounds leave room
    // for frame timing.
    RunSeconds(1.55);
    const std::size_t midway = w->RollShown().size();
    EXPECT_GE(midway, 14u);
    EXPECT_LE(midway, 17u);
    ASSERT_TRUE(RunUntil([&] { return w->RollShown().size() == 31u; }, 120));
    EXPECT_EQ(w->RollShown().back(), drawn);
    // The first 30 steps go through the six types in order five times, so step 7 shows type 7 % 6
    // = 1. Step 31 is the drawn one.
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(w->RollShown()[static_cast<std::size_t>(k)],
                  UI_Expedition_Start::kRandomEventTypes[static_cast<std::size_t>(k % 6)]);
    EXPECT_EQ(Model().mStamina(), 100 - price);
    ASSERT_TRUE(RunUntil([&] { return !Window(UI_Expedition_Start::kName); }, 200));
    EXPECT_EQ(Model().mStamina(), 100 - price) << "the drawn event is not charged again";
}

TEST_F(UI_Expedition_StartTest, TheDrawnEventRunsAfterTheRollWithoutASecondCharge) {
    struct Case {
        double draw;  // scripted value of the candidate draw
        Event drawn;
    };
    // The battle last: its curtain takes the game towards the battle scene.
    for (const Case c : {Case{0.9, Event::eFAQ}, Case{0.2, Event::eEliteBattle}}) {
        SCOPED_TRACE(static_cast<int>(c.drawn));
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        RunFrames(2);
        Model().SetmStamina(100);
        UI_Expedition_Start* w = OpenCell(Event::eRandom);
        ASSERT_NE(w, nullptr);
        // Scripted after the window is open and directly before the click, so that the candidate
        // draw takes the value.
        engine::Random::Script({c.draw});
        w->OnStartClicked();
        EXPECT_EQ(cell->mExpeditionEventType_, c.drawn);
        // Leaves time for the whole roll of about 3 s and for the window to close after it.
        ASSERT_TRUE(RunUntil([&] { return !Window(UI_Expedition_Start::kName); }, 360));
        EXPECT_EQ(Model().mStamina(), 100 - price);
        if (c.drawn == Event::eFAQ) {
            EXPECT_TRUE(Window(UI_Expedition_QA::kName));
        } else {
            RunSeconds(1.1);
            EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
        }
    }
}

TEST_F(UI_Expedition_StartTest, TheBackKeyMidRollKeepsThePriceAndTheDrawnType) {
    UI_Expedition_Start* w = OpenCell(Event::eRandom);
    ASSERT_NE(w, nullptr);
    w->OnStartClicked();
    const Event drawn = cell->mExpeditionEventType_;
    RunSeconds(1);
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    // Longer than the rest of the roll, so an event still due after the window's closing would
    // have started by now.
    RunSeconds(5);
    EXPECT_FALSE(Window(UI_Expedition_Start::kName));
    EXPECT_EQ(cell->mExpeditionEventType_, drawn);
    EXPECT_EQ(Model().mStamina(), 100 - price);
    // Leaving mid-roll does not complete the cell: it stays unpassed, with its drawn type and the
    // price already paid.
    EXPECT_FALSE(cell->mIsPass_);
    for (const char* event : {"UI_Supply", "UI_InGame_Shop_Exp", "UI_Expedition_QA"}) EXPECT_FALSE(Window(event));
    EXPECT_NE(gm->mGameState_(), GameManager::GameState::eReadyPlay);
}

// Adds nothing to the fixture; it gives the quiz tests a suite of their own with the same cells.
class UI_Expedition_QATest : public UI_Expedition_StartTest {};

TEST_F(UI_Expedition_QATest, TheFirstAnswerCountsRightPaysTenDiamondsWrongPlaysAnEliteBattle) {
    struct Case {
        bool statement;
        bool pressed;
    };
    // The wrong answers last: their curtain takes the game towards the battle scene.
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.statement << c.pressed);
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        RunFrames(2);
        gm->SetmGameState_(GameManager::GameState::eNormal);
        cell = gm->GetExpeditionDataByPos(2, 9);
        // All cases share one cell, and a right answer marks it as passed, so the mark is cleared
        // each time.
        cell->mIsPass_ = false;
        gm->mCurrentExpeditionModeData_ = cell;
        auto* w = Open<UI_Expedition_QA>(UI_Expedition_QA::kName);
        ASSERT_NE(w, nullptr);
        RunFrames(2);
        // The statement shown decides; draw until it is the one of the case.
        for (int i = 0; i < 50 && w->StatementIsTrue() != c.statement; ++i) {
            w->Close(true);
            RunFrames(2);
            w = Open<UI_Expedition_QA>(UI_Expedition_QA::kName);
            RunFrames(2);
        }
        ASSERT_EQ(w->StatementIsTrue(), c.statement);
        const int diamonds = Model().DiamondCount();
        // Right means that the pressed button agrees with the statement, so pressing false on a
        // false statement also wins.
        const bool right = c.statement == c.pressed;
        w->Answer(c.pressed);
        // Neither the opposite answer nor a repeated one may count: a second evaluation would pay
        // twice or turn the result around.
        w->Answer(!c.pressed);
        w->Answer(c.pressed);
        // The pressed button picks the pair of icons and the result picks one of the two: a true
        // statement answered with false must show Icon_WrongR.
        const auto& mark =
            c.pressed ? (right ? w->Icon_RightT : w->Icon_WrongT) : (right ? w->Icon_RightR : w->Icon_WrongR);
        EXPECT_TRUE(mark->gameObject()->activeSelf());
        RunSeconds(1.6);
        // A right answer can bring up the reward window, which is removed so that it does not
        // reach into the next case.
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GotItem", true);
        RunFrames(2);
        EXPECT_FALSE(Window(UI_Expedition_QA::kName));
        EXPECT_EQ(Model().DiamondCount(), diamonds + (right ? UI_Expedition_QA::kRewardDiamonds : 0));
        EXPECT_EQ(cell->mIsPass_, right);
        // A wrong answer starts the battle: the curtain's ready-play state or what the battle moved on to.
        EXPECT_EQ(gm->mGameState_() != GameManager::GameState::eNormal, !right);
    }
}

}  // namespace
}  // namespace game
