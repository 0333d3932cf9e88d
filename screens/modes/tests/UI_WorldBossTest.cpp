#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/TypeRegistry.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/links/IWorldBossRedeem.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/UI_WorldBoss.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

constexpr std::uint64_t kDay = 86'400'000;

class RedeemMoreProbe : public engine::Behaviour, public IPanel_Redeem_More {
public:
    static std::string FullTypeName() { return "RedeemMoreProbe"; }
    static void Reflect(engine::TypeBuilder<RedeemMoreProbe>&) {}
    void RefreshExchangeMoreUI(int index) override { shown = index; }
    int shown = -1;
};

class UI_WorldBossTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ActivityEntrySequence::ResetForTests();
        gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
        gm->mVipActivityEnterTimesDic_.clear();
        ServerClock::SetNetTime(kStart);
    }
    void TearDown() override {
        ActivityEntrySequence::ResetForTests();
        ScreensTest::TearDown();
    }
    // The period: 11 days, so b (one day before the end) is 10 days after the start.
    UI_WorldBoss* Open(std::uint32_t tries = 1) {
        Activity a;
        a.set_id("boss");
        a.set_activityid(5);
        a.set_maxnumber(tries);
        a.set_starttime(kStart);
        a.set_endtime(kStart + 11 * kDay);
        auto* w = dynamic_cast<UI_WorldBoss*>(OpenActivityPopUp("UI_WorldBoss"));
        if (w) w->OnInit(a);
        RunFrames(1);
        return w;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }
    static constexpr std::uint64_t kStart = 1'719'835'200'000;
};

TEST_F(UI_WorldBossTest, HealthFallsFromFullToHalfAndTheClosedPhaseHoldsOnRedraws) {
    UI_WorldBoss* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text_BossHpNum->text(), "100.00%");
    EXPECT_TRUE(Shown(w->Btn_StartGame));
    ServerClock::SetNetTime(kStart + 5 * kDay);
    w->DrawTimeAndHealth();
    EXPECT_EQ(w->Text_BossHpNum->text(), "50.00%");
    // b = now: closed.
    ServerClock::SetNetTime(kStart + 10 * kDay);
    RunFrames(61);
    EXPECT_EQ(w->Text_BossHpNum->text(), "0.00%");
    EXPECT_TRUE(Shown(w->RT_WorldBoss_Death));
    EXPECT_FALSE(Shown(w->Btn_StartGame));
    EXPECT_TRUE(Shown(w->Btn_OverRedeem));
    UI_Manager::GetInstance()->InvokeRefreshEvent("", "WordBossRefreshUI");
    EXPECT_FALSE(Shown(w->Btn_StartGame));
    EXPECT_TRUE(Shown(w->Text_Atitvity_Over));
    // A press that still arrives spends no try on a defeated boss.
    w->OnStart();
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(*w->activity), 1u);
}

TEST_F(UI_WorldBossTest, HealthIsZeroForAPeriodOfADayOrLess) {
    EXPECT_EQ(UI_WorldBoss::BossHealth(kStart, kStart + kDay, kStart), 0.0);
    EXPECT_EQ(UI_WorldBoss::BossHealth(kStart, kStart + kDay / 2, kStart), 0.0);
    EXPECT_EQ(UI_WorldBoss::BossHealth(kStart, kStart + 3 * kDay, kStart - kDay), 1.0);
}

// The start uses the VIP try first, disables start and buy, spends no stamina and sends "start_WorldBoss".
TEST_F(UI_WorldBossTest, StartSpendsTheVipTryFirstAndNoStamina) {
    Model().mMedalGotTag_ = 2;
    gm->mVipActivityEnterTimesDic_["boss"] = 1;
    UI_WorldBoss* w = Open(0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Shown(w->Btn_StartGame));
    Model().SetmStamina(0);
    w->Btn_StartGame->onClick().Invoke();
    EXPECT_EQ(gm->mVipActivityEnterTimesDic_["boss"], 0);
    EXPECT_FALSE(w->Btn_StartGame->interactable());
    EXPECT_FALSE(w->Btn_BuyTime->interactable());
    EXPECT_EQ(Model().mStamina(), 0);
    const auto calls = sdk->CallsTo("trackEvent");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::get<std::string>(calls.back().args.at(0)), "start_WorldBoss");
}

// Back key: rules first, then the exchange, then the window; a non-number exchange entry shows entry 0.
TEST_F(UI_WorldBossTest, BackKeyOrderAndExchangeEntry) {
    UI_WorldBoss* w = Open();
    ASSERT_TRUE(w);
    auto* probe = w->Panel_Redeem_More->AddComponent<RedeemMoreProbe>();
    UI_Manager::GetInstance()->InvokeRefreshEvent("x", "WorldBossRedeemMore");
    EXPECT_EQ(probe->shown, 0);
    UI_Manager::GetInstance()->InvokeRefreshEvent("3", "WorldBossRedeemMore");
    EXPECT_EQ(probe->shown, 3);
    w->Btn_Info->onClick().Invoke();
    w->Btn_Redeem->onClick().Invoke();
    ASSERT_TRUE(Shown(w->Panel_Rule) && Shown(w->Panel_Redeem));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shown(w->Panel_Rule));
    EXPECT_TRUE(Shown(w->Panel_Redeem));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shown(w->Panel_Redeem));
    EXPECT_TRUE(Window("UI_WorldBoss"));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Window("UI_WorldBoss"));
}

}  // namespace
}  // namespace game

ENGINE_REGISTER_TYPE(game::RedeemMoreProbe)
