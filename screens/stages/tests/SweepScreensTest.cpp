#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/SweepData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/stages/UI_Sweep_Over.h"
#include "screens/stages/UI_Sweep_SelectPlane.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr std::int64_t kNow = 1'767'000'000;

// Durations: the full time at level 1, 1 % less a level, never below the minimum; halved with the card.
TEST(SweepDuration, LevelsAndTheMonthCard) {
    struct Case {
        SweepType type;
        int level;
        bool card;
        int seconds;
    };
    for (const Case& c : {Case{SweepType::ST_endless, 1, false, 1800}, Case{SweepType::ST_endless, 51, false, 900},
                          Case{SweepType::ST_endless, 100, false, 720}, Case{SweepType::ST_endless, 51, true, 450},
                          Case{SweepType::ST_endless, 100, true, 360}, Case{SweepType::ST_illegalZone, 1, false, 600},
                          Case{SweepType::ST_MainTrace, 1, false, 0}})
        EXPECT_EQ(UI_Sweep_SelectPlane::SweepSeconds(c.type, c.level, c.card), c.seconds)
            << static_cast<int>(c.type) << " " << c.level << " " << c.card;
}

TEST(SweepCountUp, StepsBySize) {
    for (const auto& [amount, step] :
         std::vector<std::pair<int, int>>{{1, 400}, {35999, 400}, {36000, 400}, {50000, 555}})
        EXPECT_EQ(UI_Sweep_Over::CountStep(amount), step) << amount;
}

class SweepScreensTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ServerClock::SetNetTime(static_cast<std::uint64_t>(kNow) * 1000);
        probe_ = engine::GameObject::Create("Probe");
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            probe_.get(), [this](const std::string&) { ++started; }, RefreshGroups::kRefreshSweepShowUI);
    }
    UI_Sweep_SelectPlane* Open(SweepType type) {
        engine::GameObject* go = gm->CreatePopUp("UI_Sweep_SelectPlane");
        auto* w = go ? go->GetComponent<UI_Sweep_SelectPlane>() : nullptr;
        if (w) w->SetSweepType(type, 0);
        RunFrames(1);
        return w;
    }
    void Sweep(SweepType type, int plane, std::int64_t secondsAgo, int total) {
        auto s = std::make_shared<SweepData>();
        s->Init(plane, kNow - secondsAgo, total, type, 0);
        Model().GetSweepData()[type] = s;
    }
    int started = 0;
    engine::Ref<engine::GameObject> probe_;
};

// Exactly 10 stamina starts an endless sweep and leaves 0; the type then sweeps, and a second start with
// another plane charges and announces nothing.
TEST_F(SweepScreensTest, AnEndlessStartChargesOnceAndOnlyWhenItStarts) {
    Model().SetmStamina(10);
    UI_Sweep_SelectPlane* w = Open(SweepType::ST_endless);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Shown(w->Btn_Select));
    EXPECT_TRUE(Shown(w->Text_Dialog_Comfirm));
    w->Btn_Select->Press();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Sweep_SelectPlane"));
    EXPECT_TRUE(Model().IsSweeping(SweepType::ST_endless));
    EXPECT_EQ(Model().mStamina(), 0);
    EXPECT_EQ(started, 1);

    Model().SetmStamina(20);
    w = Open(SweepType::ST_endless);
    ASSERT_NE(w, nullptr);
    w->mCurSweepData_ = nullptr;  // as if another, idle plane were chosen
    w->StartSweep();
    EXPECT_EQ(Model().mStamina(), 20);
    EXPECT_EQ(started, 1);
}

// 9 stamina: tip 29 and the energy window 0.8 s later; nothing starts.
TEST_F(SweepScreensTest, ShortOfStaminaOpensTheEnergyShop) {
    Model().SetmStamina(9);
    UI_Sweep_SelectPlane* w = Open(SweepType::ST_endless);
    ASSERT_NE(w, nullptr);
    w->Btn_Select->Press();
    EXPECT_EQ(Model().mStamina(), 9);
    RunSeconds(0.7);
    EXPECT_FALSE(Window("UI_BuyEnergy_Popup"));
    RunSeconds(0.2);
    EXPECT_TRUE(Window("UI_BuyEnergy_Popup"));
    EXPECT_FALSE(Model().GetSweepDataByType(SweepType::ST_endless));
    EXPECT_EQ(started, 0);
}

// Every owned plane out: the no-plane text and neither button; once the sweep is done the claim grants through
// the result window once, and the row turns idle.
TEST_F(SweepScreensTest, BusyPlanesThenAClaimThatGrantsOnce) {
    // The player owns as many planes as there are sweep kinds (0 to 4) at most, so that every one can be out.
    auto owned = Model().GetAllUnLockPlaneDataDic();
    ASSERT_FALSE(owned.empty());
    while (owned.size() > 5) {
        std::prev(owned.end())->second->mGotTag_ = false;
        owned.erase(std::prev(owned.end()));
    }
    ASSERT_EQ(Model().GetAllUnLockPlaneDataDic().size(), owned.size());
    int plane = 0;
    for (const auto& [index, data] : owned) Sweep(static_cast<SweepType>(plane++), index, 10, 600);
    UI_Sweep_SelectPlane* w = Open(SweepType::ST_chase);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Text_NoPlane));
    EXPECT_FALSE(Shown(w->Btn_Select));
    EXPECT_FALSE(Shown(w->Btn_ClaimReward));
    engine::Object::DestroyImmediate(w->gameObject());

    const int first = owned.begin()->first;
    Model().GetSweepData().clear();
    Sweep(SweepType::ST_endless, first, 900, 600);
    gm->mEndlessMaxWave_ = 25;  // four bronze chests and a gold one
    const auto chests = [&] {
        auto item = Model().GetStorageItemByType(ItemType::eBronzeChest);
        return item ? item->mCount_() : 0;
    };
    const int before = chests();
    w = Open(SweepType::ST_endless);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Shown(w->Btn_ClaimReward));
    EXPECT_TRUE(Shown(w->Text_Dialog_Complete));
    w->Btn_ClaimReward->Press();
    EXPECT_TRUE(Window("UI_Sweep_Over"));
    EXPECT_FALSE(Model().GetSweepDataByType(SweepType::ST_endless));
    EXPECT_EQ(chests(), before + 4) << "granted in the claim's own call";
    w->Btn_ClaimReward->Press();  // nothing left to claim
    EXPECT_EQ(chests(), before + 4);
    EXPECT_TRUE(Shown(w->Btn_Select));
    EXPECT_FALSE(Shown(w->Btn_ClaimReward));
}

// The result window: the back key before OK only hurries the show; OK closes it and the game's time scale comes
// back as it was found.
TEST_F(SweepScreensTest, ResultsHurryOnTheBackKeyAndRestoreTheTimeScale) {
    engine::Time::SetTimeScale(0.5);
    gm->GetSweepRewardsByType(SweepType::ST_endless, 0, false);
    auto* over = UI_Manager::GetInstance()->GetWindow<UI_Sweep_Over>("UI_Sweep_Over");
    ASSERT_NE(over, nullptr);
    RunFrames(1);
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_Sweep_Over"));
    EXPECT_TRUE(over->mIsSkipStatAnim());
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 3);
    // Each rank-up window is waited for.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Window("UI_LevelUp_Reward"))
                UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_LevelUp_Reward", true);
            return over->mCanQuit_;
        },
        600));
    EXPECT_TRUE(Shown(over->Btn_Ok));
    over->Btn_Ok->Press();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Sweep_Over"));
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.5);
    engine::Time::SetTimeScale(1);
}

// No experience: the count-up is skipped and the title follows the first wait.
TEST_F(SweepScreensTest, NoExperienceSkipsTheCountUp) {
    engine::GameObject* go = gm->CreatePopUp("UI_Sweep_Over");
    auto* over = go ? go->GetComponent<UI_Sweep_Over>() : nullptr;
    ASSERT_NE(over, nullptr);
    over->InitData(0, {}, 0, 0);
    RunFrames(1);
    RunSeconds(0.35);
    EXPECT_TRUE(over->Title->activeSelf());
    EXPECT_EQ(over->mExpCount_, 0);
    EXPECT_FALSE(Window("UI_LevelUp_Reward"));
}

// The play page marks a running endless sweep every frame, and badges endless once it is done; the endless
// button then claims it.
TEST_F(SweepScreensTest, ThePlayPageMarksAndClaimsTheEndlessSweep) {
    auto pages = engine::Object::FindObjectsOfType<Page_PlaySAComponent>();
    ASSERT_FALSE(pages.empty());
    Page_PlaySAComponent* page = pages.front();
    Model().mAchieveStage_ = 4;
    page->RefreshEndlessUI();
    Sweep(SweepType::ST_endless, 0, 10, 600);
    page->Tick(1.0f, 1);
    EXPECT_TRUE(Shown(page->Mark_Sweep_Endless));
    Model().GetSweepData()[SweepType::ST_endless]->mStartSweepTime = kNow - 700;
    page->Tick(1.0f, 2);
    EXPECT_FALSE(Shown(page->Mark_Sweep_Endless));
    EXPECT_TRUE(Shown(page->Mark_Hint_Endless));
    page->StartEndless();
    EXPECT_FALSE(Model().GetSweepDataByType(SweepType::ST_endless));
    EXPECT_TRUE(Window("UI_Sweep_Over"));
    EXPECT_FALSE(Window("UI_Endless_Main"));
}

}  // namespace
}  // namespace game
