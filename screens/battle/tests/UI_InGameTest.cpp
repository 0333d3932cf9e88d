/*
 * Drives the battle HUD as a running battle would: a test puts the controller and the model into a
 * known state, raises a refresh group through UI_Manager and reads the widgets back. The world
 * boss share and the timer text are static calculations, so they are checked without a window. In
 * the fixture tests the stage, mode and activity are set before Open, because the HUD settles what
 * it shows when it comes up. Effects that take time are followed by stepping frames or seconds, so
 * the step lengths are part of each expectation. Tests that open the HUD twice remove the first
 * window and run a frame in between.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/records/StageData.h"
#include "protocol/Plane.pb.h"
#include "screens/battle/UI_InGame.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// One day in milliseconds, the unit of the activity's start and end; the current time in the cases
// below counts seconds.
constexpr std::uint64_t kDayMs = 86'400'000;

TEST(UI_InGameBars, WorldBossBarEmptiesOverTheActivityAndStaysWithinZeroAndOne) {
    struct Case {
        const char* what;
        // Milliseconds, unlike now, which is in seconds; mixing the two shifts a case by a factor
        // of 1000.
        std::uint64_t startMs, endMs;
        std::int64_t now;
        float expected;
    };
    // The bar runs from the start to one day before the end. For 0 to 3 days that is a span of 2
    // days, so at 86'400 s one day has gone and 1 - 1/2 = 0.5 is left. At 3 days the raw result
    // would be -0.5 and is held at 0. With an activity of one day or less the span is zero or
    // negative, and the bar must be empty instead of dividing by it.
    const Case cases[] = {
        {"half way to a day before the end", 0, 3 * kDayMs, 86'400, 0.5f},
        {"at the start", 0, 3 * kDayMs, 0, 1.0f},
        {"before the start", 10 * kDayMs, 13 * kDayMs, 0, 1.0f},
        {"past a day before the end", 0, 3 * kDayMs, 3 * 86'400, 0.0f},
        {"an activity of exactly one day", 0, kDayMs, 100, 0.0f},
        {"an activity shorter than a day", 0, kDayMs / 2, 100, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UI_InGame::WorldBossPercent(c.startMs, c.endMs, c.now), c.expected) << c.what;
}

// The flag picks the layout: true gives minutes, seconds and milliseconds, false gives hours,
// minutes and seconds. 75.25 s is 1 min 15 s 250 ms, and a negative time reads as zero.
TEST(UI_InGameBars, BattleTimerByMode) {
    EXPECT_EQ(UI_InGame::BattleTimeText(75.25f, true), "01:15:250");
    EXPECT_EQ(UI_InGame::BattleTimeText(75.25f, false), "00:01:15");
    EXPECT_EQ(UI_InGame::BattleTimeText(-3.0f, true), "00:00:000");
    // 25 h plus 61 s: the hours wrap after a day, so 25 shows as 01, followed by 1 minute and 1
    // second.
    EXPECT_EQ(UI_InGame::BattleTimeText(3600.0f * 25 + 61, false), "01:01:01");
}

class UI_InGameTest : public testsupport::ScreensTest {
protected:
    // Adds a new HUD to the "Common" group and runs one frame before handing it out, so tests read
    // it after its first update. The pointer belongs to the window manager and is not to be used
    // after the window is removed.
    UI_InGame* Open() {
        auto* hud = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_InGame>(
            "UI_InGame", "Common", UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return hud;
    }
    // Takes the group first, while InvokeRefreshEvent takes the argument first; both are strings,
    // so a swap would still compile. Events that carry no value use the empty default.
    static void Fire(const std::string& group, const std::string& arg = {}) {
        UI_Manager::GetInstance()->InvokeRefreshEvent(arg, group);
    }
};

TEST_F(UI_InGameTest, TheTrailingBarClosesOnTheBossBarOverThirtyFrames) {
    gm->SetCurrentStageIndex(0);
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->BossHP_FillArea && hud->BossHP_FillAre2);
    EXPECT_TRUE(hud->IsExist());
    // Starts both bars at full, so the 1.0 expected of the trailing bar below has a known origin.
    hud->SetBossBloodPercent(1.0f, true);
    Fire(RefreshGroups::kUpdateBattleUI_BoosHP, "0.6");
    // The front bar jumps to the new fraction within the event, while the trailing bar has not
    // moved yet.
    EXPECT_FLOAT_EQ(hud->BossHP_FillArea->value(), 0.6f);
    EXPECT_FLOAT_EQ(hud->BossHP_FillAre2->value(), 1.0f);
    RunFrames(15);
    // Half of the thirty frames: 1.0 - 0.4 * 15 / 30 = 0.8. The tolerance allows for about a frame
    // and a half of drift.
    EXPECT_NEAR(hud->BossHP_FillAre2->value(), 0.8f, 0.02f);
    Fire(RefreshGroups::kUpdateBattleUI_BoosHP, "0.6");  // the same fraction again changes nothing
    // Completes the original thirty frames. Had the repeated event restarted the movement from
    // 0.8, the bar would still be on its way here and not at 0.6.
    RunFrames(15);
    EXPECT_FLOAT_EQ(hud->BossHP_FillAre2->value(), 0.6f);
    // Text that does not parse must leave the bar as it was, not drop it to zero.
    Fire(RefreshGroups::kUpdateBattleUI_BoosHP, "not a number");
    EXPECT_FLOAT_EQ(hud->BossHP_FillArea->value(), 0.6f);
}

TEST_F(UI_InGameTest, WaveAndGoldFollowTheBus) {
    gm->SetCurrentStageIndex(0);
    const int waves = Model().GetStageData(0)->mWaveCount_;
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->Text_TMP_Wave && hud->Text_TMP_Coin);
    // The label shows one less than this counter, so 4 reads as "3/" followed by the stage's wave
    // count.
    gm->mCurrentWave_ = 4;
    Fire(RefreshGroups::kUpdateBattleUI_Wave);
    EXPECT_EQ(hud->Text_TMP_Wave->text(), "3/" + std::to_string(waves));
    // Changing the model alone is not what the test relies on: the event follows without an
    // argument, so the HUD has to fetch the amount from the model.
    Model().SetPlayerGoldInBattleScene(321);
    Fire(RefreshGroups::kUpdateBattleUI_GoldAndExp);
    EXPECT_EQ(hud->Text_TMP_Coin->text(), "321");
}

TEST_F(UI_InGameTest, ACrystalThatCompletesTheLevelFillsTheLastSlotThenShowsTheNextLevel) {
    gm->SetCurrentStageIndex(0);  // three crystals a level on the first stage
    Model().mPlayerLevelInBattleScene_ = 1;
    // Two of the three crystals are held, so a single further one completes level 1.
    Model().mPlayerExpInBattleScene_ = 2;
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->Text_TMP_Lvel && hud->LevelExp_ItemList);
    // Turns the crystal strip into one character per slot: '-' for an inactive slot, 'x' for a
    // filled one, 'o' for an empty one. With 2 of 3 crystals and five slots this gives "xxo--".
    const auto slots = [&] {
        std::string shown;
        const engine::Transform* strip = hud->LevelExp_ItemList->transform();
        for (int i = 0; i < strip->childCount(); ++i) {
            const engine::Transform* child = strip->GetChild(i);
            const engine::GameObject* slot = child->gameObject();
            // The background and the level label are children of the same strip but are not slots;
            // counted in, they would add characters to the result.
            if (slot->name() == "Bg_ExpItem" || slot->name() == "Text_TMP_Lvel") continue;
            const engine::Transform* item = child->Find("ExpItem");
            // Inactivity is tested first, so a hidden slot reads '-' whatever its crystal's state.
            // A slot without an "ExpItem" child counts as empty.
            shown += !slot->activeSelf() ? '-' : item && item->gameObject()->activeSelf() ? 'x' : 'o';
        }
        return shown;
    };
    EXPECT_EQ(slots(), "xxo--");
    EXPECT_EQ(hud->Text_TMP_Lvel->text(), "Lv.1");
    // The test raises only the event and leaves the model's level and crystals alone; the third
    // slot must fill at once while the label still belongs to level 1.
    Fire(RefreshGroups::kUpdateBattleUI_ExpStatusChanged, "Add");
    EXPECT_EQ(slots(), "xxx--");
    // Together with the next 0.2 s this brackets the switch: the full strip still stands at 0.9 s
    // and has given way to level 2 by 1.1 s.
    RunSeconds(0.9);
    EXPECT_EQ(slots(), "xxx--");
    RunSeconds(0.2);
    EXPECT_EQ(slots(), "ooo--");
    EXPECT_EQ(hud->Text_TMP_Lvel->text(), "Lv.2");
}

// The pause button stays off for the battle's opening 2.8 s of game time; then it opens "UI_Pause" on "TopMost" and
// the pause on focus loss comes back. RefreshGroups::kActive_Btn switches it either way.
TEST_F(UI_InGameTest, ThePauseButtonWaitsOutTheOpeningThenOpensThePauseWindow) {
    gm->SetCurrentStageIndex(0);
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->BtnPause);
    EXPECT_FALSE(hud->BtnPause->interactable());
    EXPECT_FALSE(gm->mNeedShowPauseUIWhenLoseFocus_);
    // Stops just short of the 2.8 s, and the next step ends just after it, so a delay that is
    // clearly shorter or longer fails.
    RunSeconds(2.7);
    EXPECT_FALSE(hud->BtnPause->interactable());
    RunSeconds(0.2);
    EXPECT_TRUE(hud->BtnPause->interactable());
    EXPECT_TRUE(gm->mNeedShowPauseUIWhenLoseFocus_);
    // Shows that the window is absent beforehand, so its presence after the click can be put down
    // to the click.
    EXPECT_FALSE(UI_Manager::GetInstance()->GetWindow<engine::GameObject>("UI_Pause", "TopMost"));
    hud->BtnPause->onClick().Invoke();
    EXPECT_TRUE(UI_Manager::GetInstance()->GetWindow<engine::GameObject>("UI_Pause", "TopMost"));
    Fire(RefreshGroups::kActive_Btn, "Inactive");
    EXPECT_FALSE(hud->BtnPause->interactable());
    Fire(RefreshGroups::kActive_Btn, "Active");
    EXPECT_TRUE(hud->BtnPause->interactable());
}

// Score and combo show on scroll-map stages only; a normal-wave stage hides them and leaves their texts alone.
TEST_F(UI_InGameTest, TheScoreAndComboFollowTheControllerOnScrollMapStages) {
    for (const auto type : {GameManager::StageType::eScrollMap, GameManager::StageType::eNormalWave}) {
        const bool scroll = type == GameManager::StageType::eScrollMap;
        SCOPED_TRACE(scroll ? "scroll map" : "normal waves");
        gm->SetCurrentStageIndex(0);
        // Rewrites the stage record itself, and does so before Open, since the combo node's
        // visibility is checked right after opening.
        Model().GetStageData(0)->mStageType_ = type;
        gm->SetLevelScore(0);
        gm->mLevelCombo_ = 0;
        UI_InGame* hud = Open();
        ASSERT_TRUE(hud && hud->Combo && hud->Text_TMP_TotalScore && hud->Text_TMP_Combo);
        EXPECT_EQ(hud->Combo->activeSelf(), scroll);
        // Taken before the score changes; on the normal-wave pass the label must still hold
        // exactly this text after the event.
        const std::string designed = hud->Text_TMP_TotalScore->text();
        gm->SetLevelScore(1234);
        gm->mLevelCombo_ = 3;
        Fire(RefreshGroups::kRefreshScore);
        // The score is padded with zeros to nine digits: 1234 becomes 000001234.
        EXPECT_EQ(hud->Text_TMP_TotalScore->text(), scroll ? "000001234" : designed);
        if (scroll) {
            EXPECT_EQ(hud->Text_TMP_Combo->text(), "x3");
        }
        // Removal names the group first and the window second, the reverse of creation. Without it
        // the second pass would meet the HUD opened for the other stage type.
        UI_Manager::GetInstance()->RemoveWindowByName("Common", "UI_InGame", true);
        RunFrames(1);
    }
}

// The skill banner takes "name|description"; a text without the bar is logged and shows nothing.
TEST_F(UI_InGameTest, TheSkillBannerShowsTheGrantedSkillsNameAndDescription) {
    gm->SetCurrentStageIndex(0);
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->Bg_GetSkill && hud->Skill_Name && hud->Skill_Desc);
    // Switched off by hand, so an active banner later can only come from the event.
    hud->Bg_GetSkill->gameObject()->SetActive(false);
    Fire(RefreshGroups::kGetSkillShow, "no bar here");
    EXPECT_FALSE(hud->Bg_GetSkill->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("UI_InGame-ShowSelectSkillRlt_Err"));
    Fire(RefreshGroups::kGetSkillShow, "Fire Missile|Attack +20%");
    EXPECT_TRUE(hud->Bg_GetSkill->gameObject()->activeSelf());
    EXPECT_EQ(hud->Skill_Name->text(), "Fire Missile");
    EXPECT_EQ(hud->Skill_Desc->text(), "Attack +20%");
}

// The cover and its hole come up for the given seconds and go once the hole has shrunk back; nonsense does nothing.
TEST_F(UI_InGameTest, TheBlindEffectCoversTheScreenForItsSecondsThenShrinksAway) {
    gm->SetCurrentStageIndex(0);
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->BattleBlackBack && hud->BarttleBlindHole);
    engine::Transform* hole = hud->BarttleBlindHole->transform();
    // The hole's scale before the effect, which it has to return to at the end.
    const float designed = hole->localScale().x;
    // Zero, a negative number, a word and an empty string must neither start the effect nor raise
    // the cover.
    for (const char* nonsense : {"0", "-1", "soon", ""}) {
        Fire(RefreshGroups::kShowBlindEffect, nonsense);
        EXPECT_FALSE(hud->IsBlindRunning()) << nonsense;
        EXPECT_FALSE(hud->BattleBlackBack->gameObject()->activeSelf()) << nonsense;
    }
    Fire(RefreshGroups::kShowBlindEffect, "1");
    EXPECT_TRUE(hud->IsBlindRunning());
    EXPECT_TRUE(hud->BattleBlackBack->gameObject()->activeSelf());
    EXPECT_TRUE(hud->BarttleBlindHole->gameObject()->activeSelf());
    RunFrames(40);  // 0.5 s open, then held
    EXPECT_NEAR(hole->localScale().x, 3.0f, 1e-3f);
    EXPECT_TRUE(hud->IsBlindRunning());
    RunFrames(30);  // past 1 s: closing
    // Running ends when the closing begins, not when the cover is gone: the cover stays active
    // until the hole has shrunk back.
    EXPECT_FALSE(hud->IsBlindRunning());
    EXPECT_TRUE(hud->BattleBlackBack->gameObject()->activeSelf());
    RunFrames(65);
    EXPECT_NEAR(hole->localScale().x, designed, 1e-3f);
    EXPECT_FALSE(hud->BattleBlackBack->gameObject()->activeSelf());
    EXPECT_FALSE(hud->BarttleBlindHole->gameObject()->activeSelf());
}

// Endless battles show the bronze and gold chests dropped so far; other battles do not listen.
TEST_F(UI_InGameTest, TheEndlessChestCountSumsBronzeAndGoldChestDrops) {
    // Builds a drop from its row and count, with the type index fixed at 11, so row 5 below shares
    // the chests' type and is told apart by its row alone.
    auto chest = [](int row, int count) {
        auto item = std::make_shared<BaseItemData>();
        item->mDataTypeIndex_ = 11;
        item->mDataIndex_ = row;
        item->SetmCount_(count);
        return item;
    };
    gm->SetCurrentStageIndex(0);
    gm->mGameModeType_ = GameManager::GameModeType::eEndlessMode;
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->Text_ChestNum && hud->Chest);
    EXPECT_TRUE(hud->Chest->activeSelf());
    EXPECT_EQ(hud->Text_ChestNum->text(), "0");
    gm->AddDropItemInBattleScene(chest(21, 2), false);
    gm->AddDropItemInBattleScene(chest(22, 1), false);
    gm->AddDropItemInBattleScene(chest(5, 7), false);  // not a chest
    Fire(RefreshGroups::kRefreshDropInfo);
    // Rows 21 and 22 add up to 2 + 1 = 3; the 7 of row 5 stay out.
    EXPECT_EQ(hud->Text_ChestNum->text(), "3");
    UI_Manager::GetInstance()->RemoveWindowByName("Common", "UI_InGame", true);
    RunFrames(1);
    // Changed between the two windows, since the HUD decides on opening whether it follows the
    // drops.
    gm->mGameModeType_ = GameManager::GameModeType::eNormalMode;
    hud = Open();
    ASSERT_TRUE(hud && hud->Text_ChestNum);
    const std::string designed = hud->Text_ChestNum->text();
    gm->AddDropItemInBattleScene(chest(21, 4), false);
    Fire(RefreshGroups::kRefreshDropInfo);
    EXPECT_EQ(hud->Text_ChestNum->text(), designed);
}

// The stage is marked as a world boss stage but no activity is set up, so there is no boss share
// to show. The bar must be hidden, the query must test false, and a later boss HP event must not
// write its fraction into the bar.
TEST_F(UI_InGameTest, AWorldBossStageWithoutItsActivityHidesTheBossBar) {
    gm->SetCurrentStageIndex(0);
    StageData& stage = *Model().GetStageData(0);
    stage.mActivityType_ = GameManager::ActivityType::eWorldBoss;
    gm->mGameModeType_ = GameManager::GameModeType::eActivityMode;
    UI_InGame* hud = Open();
    ASSERT_TRUE(hud && hud->BossHP_FillArea);
    EXPECT_FALSE(hud->BossHP_FillArea->gameObject()->activeSelf());
    EXPECT_FALSE(hud->GetBossHpPercentByWorldBoss());
    Fire(RefreshGroups::kUpdateBattleUI_BoosHP, "0.3");
    EXPECT_NE(hud->BossHP_FillArea->value(), 0.3f);
}

}  // namespace
}  // namespace game
