// The packaged main road to the menu it ends in, then a second battle that goes wrong: the plane is shot down,
// revived for 30 diamonds, shot down again; the results' reveal is tapped through, a movie ticket doubles the gold,
// and back in the menu the fly-in plays the battle gold out. A second process start finds every grant and cost.
#include "app/tests/InProcessBoot.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/IPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_Revive.h"
#include "screens/battle/UI_SelectSkill.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using game::GameManager;
using game::GameRunningData;
using game::ItemType;
using game::UI_Manager;

constexpr double kFrame = 1.0 / 60.0;
// The packaged road has left its results and is back on the play page; its quit comes at frame 8234.
constexpr int kRoadInMenu = 8179;

struct Wallet {
    int gold = 0;
    int diamonds = 0;
    int tickets = 0;
    int rankLevel = 0;
    int rankExp = 0;
    int achieveStage = 0;
};

Wallet Read(GameRunningData& m) {
    return {m.GoldCount(), m.DiamondCount(), m.GetMovieTicketCount(), m.mRankLevel_, m.mRankExp_, m.mAchieveStage_};
}

std::uint64_t Hash(const Wallet& w, int shownGold, testsupport::PinnedFields& fields) {
    std::uint64_t h = testsupport::BattleStateHash::Of(&fields);
    fields.Mix(h, "gold", w.gold);
    fields.Mix(h, "diamonds", w.diamonds);
    fields.Mix(h, "tickets", w.tickets);
    fields.Mix(h, "rank level", w.rankLevel);
    fields.Mix(h, "rank experience", w.rankExp);
    fields.Mix(h, "achieved stage", w.achieveStage);
    fields.Mix(h, "battle gold", shownGold);
    return h;
}

std::string ActiveScene() {
    const engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
}

class DeathRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (done()) return true;
            engine::Runtime::Step(kFrame);
            road.Observe();
        }
        return done();
    }
    void Wait(int frames) {
        for (int f = 0; f < frames; ++f) {
            engine::Runtime::Step(kFrame);
            road.Observe();
        }
    }
    static bool Window(const char* name) {
        return UI_Manager::IsInstantiated() && UI_Manager::GetInstance()->IsWindowExist(name);
    }
    // The battle runs with the plane in it.
    static bool Flying() {
        GameManager* gm = game::LiveGameManager();
        return gm && ActiveScene() == "Scene_Game" && Window("UI_InGame") && gm->mPlayer_.get() &&
               gm->GetRunningData() && gm->mGameState_() == game::GameState::ePlaying;
    }
    // Takes the middle card of a skill choice once its cards stand still; true while one is open.
    static bool TakeChoice() {
        auto* choice = UI_Manager::GetInstance()->GetWindow<game::UI_SelectSkill>("UI_SelectSkill");
        if (choice && !choice->IsRolling()) choice->selectedSkill(1);
        return choice != nullptr;
    }
    // Takes the middle card of any skill choice until the plane flies again, then shoots it down, again when
    // an extra life of its own brings it back at once.
    bool ShootDown() {
        for (int life = 0; life < 4; ++life) {
            const bool settled = StepUntil([] { return !TakeChoice() && Flying(); }, 60 * 20);
            if (!settled) return false;
            game::IPlayer* player = game::LiveGameManager()->mPlayer_.get();
            player->RecoveryHp(-10'000'000, false);
            Wait(1);
            if (player->GetHp() < 1) return true;
        }
        return false;
    }

    game::RoadLog road;
};

TEST_F(DeathRoadTest, DeathReviveDeathRevealTicketDoubleAndTheMenuFlyInOutliveARestart) {
    testsupport::TempPersistentRoot data;
    ASSERT_TRUE(apptest::StartInProcess(true, road));
    for (int f = 0; f < kRoadInMenu && !engine::Application::IsQuitRequested(); ++f) {
        engine::Runtime::Step(kFrame);
        road.Observe();
    }
    ASSERT_FALSE(road.screens().empty());
    ASSERT_EQ(road.screens().back(), "play page");
    engine::InputScript::Internal_Reset();  // from here on the test plays
    GameManager* gm = game::LiveGameManager();
    ASSERT_NE(gm, nullptr);
    GameRunningData& m = *gm->GetRunningData();
    m.ChangeGoldOrDiamondWithEventName(ItemType::eDiamond, 30, false, "");
    m.AddItemToStorage(ItemType::eMovieTicket, 2, false);
    const Wallet before = Read(m);

    auto* menu = UI_Manager::GetInstance()->GetWindow<game::UI_MainMenu>("UI_MainMenu");
    ASSERT_NE(menu, nullptr);
    auto* play = menu->Page_Play ? menu->Page_Play->GetComponentInChildren<game::Page_PlaySAComponent>() : nullptr;
    ASSERT_NE(play, nullptr);
    play->OnStartGame();
    ASSERT_TRUE(StepUntil(Flying, 60 * 30)) << "the battle did not start";
    // The plane fires by itself: the first wave's kills drop coins before it is shot down (the counter is 2 once
    // the opening has started the battle afresh, and with it its gold).
    // The plane's own start choice is taken on the way.
    ASSERT_TRUE(StepUntil([&] { return !TakeChoice() && gm->mCurrentWave_ >= 2 && m.GetPlayerGoldInBattleScene() > 0; },
                          60 * 60))
        << "no gold picked up";

    // First death: the revive offer, 30 diamonds back into the battle.
    ASSERT_TRUE(ShootDown());
    ASSERT_TRUE(StepUntil([] { return Window("UI_Revive"); }, 60 * 5)) << "no revive offer";
    auto* revive = UI_Manager::GetInstance()->GetWindow<game::UI_Revive>("UI_Revive");
    ASSERT_NE(revive, nullptr);
    Wait(60);
    revive->OnGemRevive();
    ASSERT_TRUE(StepUntil([] { return !Window("UI_Revive") && Flying(); }, 60 * 5)) << "not revived";
    EXPECT_EQ(m.DiamondCount(), before.diamonds - 30);
    Wait(60 * 2);

    // Second death: no second offer, the results.
    ASSERT_TRUE(ShootDown());
    ASSERT_TRUE(StepUntil([] { return Window("UI_GameOver"); }, 60 * 5)) << "no results";
    EXPECT_FALSE(Window("UI_Revive"));
    auto* results = UI_Manager::GetInstance()->GetWindow<game::UI_GameOver>("UI_GameOver");
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(StepUntil([&] { return results->HasStarted(); }, 10));
    const int battleGold = m.mGoldInBattle_();
    ASSERT_GT(battleGold, 0);
    // The crystals picked up turn into gold with the rest; a ticket doubles the battle's gold only.
    const int crystalGold = results->mExchangedGold_;
    results->SkipStatAnim();  // the tap on the reveal
    ASSERT_TRUE(StepUntil([&] { return results->mRevealDone_; }, 60 * 10)) << "the reveal did not end";
    // A double tap on the ticket: one ticket, one doubling, and the way back to the menu.
    const int goldBeforeDouble = m.GoldCount();
    results->OnVideoTicket();
    results->OnVideoTicket();
    EXPECT_EQ(m.GetMovieTicketCount(), before.tickets - 1);
    EXPECT_EQ(m.GoldCount() - goldBeforeDouble, battleGold);

    // Back in the menu the fly-in plays the battle gold out, without crediting it again.
    const int goldBeforeMenu = m.GoldCount();
    ASSERT_TRUE(StepUntil([] { return Window("UI_CollectItem"); }, 60 * 30))
        << "no fly-in in the menu; battle gold " << m.mGoldInBattle_();
    EXPECT_EQ(ActiveScene(), "Scene_MainMenu");
    EXPECT_EQ(m.mGoldInBattle_(), 0);
    ASSERT_TRUE(StepUntil([] { return !Window("UI_CollectItem"); }, 60 * 5));
    EXPECT_EQ(m.GoldCount(), goldBeforeMenu);
    EXPECT_EQ(m.ItemChangeDict()[ItemType::eGold], 0) << "the bar shows the whole balance again";
    const Wallet after = Read(m);
    EXPECT_EQ(after.gold - before.gold, 2 * battleGold + crystalGold);
    EXPECT_EQ(after.diamonds, before.diamonds - 30);
    EXPECT_EQ(after.tickets, before.tickets - 1);
    testsupport::PinnedFields fields;
    const std::uint64_t hash = Hash(after, battleGold, fields);
    EXPECT_EQ(fields.Moved("DeathRoad.BackInTheMenu", hash, 16355072809623789214ull), "");
    engine::Runtime::Quit();

    // A second start finds them in the save.
    game::RoadLog again;
    ASSERT_TRUE(apptest::StartInProcess(false, again));
    bool menuUp = false;
    for (int f = 0; f < 60 * 120 && !menuUp; ++f) {
        engine::Runtime::Step(kFrame);
        again.Observe();
        menuUp = !again.screens().empty() && again.screens().back() == "play page";
    }
    ASSERT_TRUE(menuUp);
    const Wallet kept = Read(*game::LiveRunningData());
    EXPECT_EQ(kept.gold, after.gold);
    EXPECT_EQ(kept.diamonds, after.diamonds);
    EXPECT_EQ(kept.tickets, after.tickets);
    EXPECT_EQ(kept.rankLevel, after.rankLevel);
    EXPECT_EQ(kept.rankExp, after.rankExp);
    EXPECT_EQ(kept.achieveStage, after.achieveStage);
    engine::Runtime::Quit();
}

}  // namespace
