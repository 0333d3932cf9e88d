#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/tests/ActivityScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using P = ActivityEntryPoint;

// The page an entry starts from: the routines of the sequence run on it.
class EntryPage : public engine::Behaviour {
public:
    static std::string FullTypeName() { return "ActivityEntryPage"; }
    static void Reflect(engine::TypeBuilder<EntryPage>&) {}
};

class ActivityEntrySequenceTest : public ActivityScreensTest {
protected:
    void SetUp() override {
        ActivityScreensTest::SetUp();
        entryObject = engine::GameObject::Create("Entry");
        entry = entryObject->AddComponent<EntryPage>();
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            entryObject.get(), [this](const std::string& p) { bus.push_back("ShieldAllInput " + p); },
            RefreshGroups::kShieldAllInput);
        sdk->ClearCalls();
    }
    Activity Make(std::uint32_t activityId, std::uint32_t maxNumber) {
        Activity a;
        a.set_id("act" + std::to_string(activityId));
        a.set_activityid(activityId);
        a.set_maxnumber(maxNumber);
        a.set_endtime(123456);
        return a;
    }
    void Vip(int medal, int vipTries, const Activity& a) {
        Model().mMedalGotTag_ = medal;
        gm->mVipActivityEnterTimesDic_[a.id()] = vipTries;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& call : sdk->CallsTo("trackEvent"))
            if (const auto* name = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]))
                out.push_back(*name);
        return out;
    }
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }

    engine::Ref<engine::GameObject> entryObject;
    EntryPage* entry = nullptr;
    std::vector<std::string> bus;
};

// Entry × VIP × (T, V) × stamina: what is refused with which tip, and which counter falls.
TEST_F(ActivityEntrySequenceTest, TriesAndStaminaTable) {
    struct Case {
        P point;
        int medal;
        std::uint32_t t;
        int v;
        int stamina;
        bool starts;
        bool energyWindow;  // tip 29 and the stamina window; otherwise a refusal is tip 50
        std::uint32_t tAfter;
        int vAfter;
        int staminaAfter;
    };
    const int cost = 5;
    const Case cases[] = {
        // gold VIP: the VIP try first, even with normal tries left
        {P::eLevelEntry, 2, 2, 1, 5, true, false, 2, 0, 0},
        {P::eLevelEntry, 2, 0, 1, 9, true, false, 0, 0, 4},
        {P::eLevelEntry, 2, 0, 0, 9, false, false, 0, 0, 9},
        // silver VIP: V is neither counted nor spent
        {P::eLevelEntry, 1, 0, 1, 9, false, false, 0, 1, 9},
        {P::eLevelEntry, 1, 1, 1, 9, true, false, 0, 1, 4},
        // no VIP
        {P::eBossEntry, 0, 1, 0, 5, true, false, 0, 0, 0},
        {P::eBossEntry, 0, 1, 0, 4, false, true, 1, 0, 4},
        {P::eIllegalEntry, 0, 1, 0, 4, false, true, 1, 0, 4},
        // windows that do not charge stamina pass with none
        {P::eReadyWindow, 0, 1, 0, 0, true, false, 0, 0, 0},
        {P::eWorldBossWindow, 2, 1, 1, 3, true, false, 1, 0, 3},
        {P::eIllegalLevelWindow, 0, 1, 0, 3, true, false, 0, 0, 3},
        {P::eReadyWindow, 0, 0, 0, 9, false, false, 0, 0, 9},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        ActivityEntrySequence::ResetForTests();
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        if (!entryObject) {  // the curtain of the case before went on to the loading scene
            entryObject = engine::GameObject::Create("Entry");
            entry = entryObject->AddComponent<EntryPage>();
        }
        Activity a = Make(2, c.t);
        gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
        Vip(c.medal, c.v, a);
        Model().SetmStamina(c.stamina);
        calls.clear();
        EXPECT_EQ(ActivityEntrySequence::Start(c.point, a, cost, entry), c.starts);
        // A spent try is written at once, not at the battle's save.
        const auto saved = std::find(calls.begin(), calls.end(), "SaveOtherInfo(true,true)");
        EXPECT_EQ(saved != calls.end() && std::find(saved, calls.end(), "Sync()") != calls.end(), c.starts);
        EXPECT_EQ(gm->GetActivityRemainingEnterTime(a), c.tAfter);
        EXPECT_EQ(gm->mVipActivityEnterTimesDic_[a.id()], c.vAfter);
        EXPECT_EQ(Model().mStamina(), c.staminaAfter);
        if (!c.starts) {
            EXPECT_EQ(Tip(), Model().GetShowText(c.energyWindow ? 29 : 50));
            RunSeconds(0.7);
            EXPECT_FALSE(Window("UI_BuyEnergy_Popup"));
            RunSeconds(0.2);
            EXPECT_EQ(Window("UI_BuyEnergy_Popup"), c.energyWindow);
        }
        RunSeconds(4);  // the curtain closes and the toast goes
    }
}

// T + V is formed in 64 bits: the largest normal count plus a VIP try does not wrap.
TEST_F(ActivityEntrySequenceTest, TriesDoNotWrap) {
    Activity a = Make(2, 0xFFFFFFFFu);
    Vip(2, 1, a);
    EXPECT_EQ(ActivityEntrySequence::Tries(*gm, a), 0x100000000LL);
}

// The level entry: events, the stamina reports, mode 3, the shield at once and the curtain after 1 s.
TEST_F(ActivityEntrySequenceTest, LevelEntryStartsTheBattleAfterThePause) {
    Activity a = Make(0, 2);
    Model().SetmStamina(10);
    int refreshed = 0;
    ASSERT_TRUE(ActivityEntrySequence::Start(P::eLevelEntry, a, 5, entry, {[&] { ++refreshed; }, {}}));
    EXPECT_EQ(Events(), std::vector<std::string>{"start_Chase"});
    EXPECT_LT(At("doConsumeStaminaDot(5)"), At("doConsumeStaminaDot(activity_0,5)"));
    EXPECT_LT(At("doConsumeStaminaDot(activity_0,5)"), static_cast<long>(calls.size()));
    EXPECT_EQ(gm->mGameModeType_, GameManager::GameModeType::eActivityMode);
    EXPECT_EQ(bus, std::vector<std::string>{"ShieldAllInput Close"});
    EXPECT_EQ(refreshed, 1);
    // A second press during the pause spends nothing.
    EXPECT_FALSE(ActivityEntrySequence::Start(P::eLevelEntry, a, 5, entry));
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(a), 1u);
    EXPECT_EQ(Model().mStamina(), 5);
    RunSeconds(0.9);
    EXPECT_FALSE(Window("UI_LoadingSkelo"));
    EXPECT_NE(gm->mGameState_(), GameManager::GameState::eReadyPlay);
    RunSeconds(0.2);
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
}

// The illegal zone sends both its events whatever the id and syncs after a normal try; the world-boss window
// disables its buttons first, charges no stamina and sends its event.
TEST_F(ActivityEntrySequenceTest, StartEventOrder) {
    Activity illegal = Make(3, 1);
    Model().SetmStamina(10);
    ASSERT_TRUE(ActivityEntrySequence::Start(P::eIllegalEntry, illegal, 5, entry));
    EXPECT_EQ(Events(), (std::vector<std::string>{"start_Illegal", "start_IllegalZone"}));
    EXPECT_EQ(Model().mStamina(), 5);
    EXPECT_LT(At("Sync()"), static_cast<long>(calls.size()));
    RunSeconds(1.1);

    sdk->ClearCalls();
    Activity boss = Make(5, 1);
    int disabled = 0;
    ASSERT_TRUE(ActivityEntrySequence::Start(P::eWorldBossWindow, boss, 5, entry, {{}, [&] { ++disabled; }}));
    EXPECT_EQ(Events(), std::vector<std::string>{"start_WorldBoss"});
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(Model().mStamina(), 5);
}

// The illegal-zone level window closes the curtain after 0.2 s.
TEST_F(ActivityEntrySequenceTest, IllegalLevelWindowPausesBriefly) {
    Activity a = Make(3, 1);
    ASSERT_TRUE(ActivityEntrySequence::Start(P::eIllegalLevelWindow, a, 5, entry));
    EXPECT_TRUE(Events().empty());
    RunSeconds(0.25);
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
}

// An entry destroyed during the pause still gets its curtain; its refresh is skipped.
TEST_F(ActivityEntrySequenceTest, TheCurtainClosesAfterTheEntryIsGone) {
    Activity a = Make(1, 1);
    Model().SetmStamina(10);
    ASSERT_TRUE(ActivityEntrySequence::Start(P::eBossEntry, a, 5, entry));
    engine::Object::DestroyImmediate(entryObject);
    RunSeconds(1.1);
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
}

// Expedition: the difficulty window at -1, else the map; the try and stamina are spent, no shield, no curtain.
TEST_F(ActivityEntrySequenceTest, ExpeditionOpensItsWindowsInstead) {
    for (const int difficulty : {-1, 1}) {
        SCOPED_TRACE(difficulty);
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("TopMost");
        bus.clear();
        gm->mCurrentDifficult_ = difficulty;
        Activity a = Make(8, 1);
        gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
        Model().SetmStamina(10);
        ASSERT_TRUE(ActivityEntrySequence::Start(P::eLevelEntry, a, 5, entry));
        EXPECT_EQ(Window("UI_Expedition_Difficulty"), difficulty == -1);
        EXPECT_EQ(Window("UI_Expedition_Main"), difficulty != -1);
        EXPECT_EQ(Model().mStamina(), 5);
        EXPECT_EQ(gm->GetActivityRemainingEnterTime(a), 0u);
        EXPECT_TRUE(bus.empty());
        EXPECT_FALSE(ActivityEntrySequence::IsStarting());
        RunSeconds(1.1);
        EXPECT_NE(gm->mGameState_(), GameManager::GameState::eReadyPlay);
    }
}

}  // namespace
}  // namespace game

ENGINE_REGISTER_TYPE(game::EntryPage)
