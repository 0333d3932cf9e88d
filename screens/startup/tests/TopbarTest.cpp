#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/startup/TopbarSAComponent.h"
#include "tests/support/ScreensTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace game {
namespace {

class TopbarTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::GameObject* menu = engine::GameObject::Find("UI_MainMenu");
        ASSERT_NE(menu, nullptr);
        bar = menu->GetComponentInChildren<TopbarSAComponent>();
        ASSERT_NE(bar, nullptr);
        Model().mStaminaRecoverTime_ = 720;
        gm->mStaminaRecoverControl = false;
    }
    std::int64_t Now() const { return static_cast<std::int64_t>(gm->GetTimeStamp(false)); }
    // Stamina `below` under the maximum, its stamp `elapsed` seconds ago; then one pass of the top bar.
    void Pass(int below, std::int64_t elapsed) {
        Model().SetmStamina(Model().mMaxStamina_() - below);
        Model().mStaminaTimeStamp_ = Now() - elapsed;
        bar->timeInterval = 0.99f;
        RunFrames(1);
    }

    TopbarSAComponent* bar = nullptr;
};

TEST_F(TopbarTest, TheStaminaPassAddsTheDuePointsAndShowsTheCountdown) {
    struct Case {
        int below;
        std::int64_t elapsed;
        int added;
        std::int64_t stampAgo;  // the stamp afterwards, seconds before now
        const char* countdown;  // null: hidden
    };
    const Case cases[] = {
        {0, 99999, 0, 99999, nullptr},  // full: nothing added, the stamp not moved
        {2, 2000, 2, 1280, nullptr},    // the stamp moves after the first point only
        {3, 2000, 2, 560, "02:40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        const int max = Model().mMaxStamina_();
        Pass(c.below, c.elapsed);
        EXPECT_EQ(Model().mStamina(), max - c.below + c.added);
        EXPECT_EQ(Now() - Model().mStaminaTimeStamp_, c.stampAgo);
        ASSERT_TRUE(bar->Text_TMP_Time);
        EXPECT_EQ(bar->Text_TMP_Time->gameObject()->activeSelf(), c.countdown != nullptr);
        if (c.countdown) {
            EXPECT_EQ(bar->Text_TMP_Time->text(), c.countdown);
        }
    }
}

// The first pass of a run plans the notice from the values 5 s later (17 of 20, 100 s into the point: the
// point's last 620 s and two whole points); later passes leave it alone.
TEST_F(TopbarTest, TheFirstPassPlansTheStaminaNoticeOnce) {
    Model().maxStamina_ = 20;
    Model().mMedalGotTag_ = 0;
    Model().mMedalGotTagNew_ = 0;
    Pass(3, 95);
    EXPECT_EQ(log.Count("cancelLocalMessage:OnStaminaRecover"), 1u);
    RunSeconds(5.2);
    EXPECT_EQ(log.Count("pushLocalMessage:OnStaminaRecover in 2060 s"), 1u);
    Pass(3, 100);
    RunSeconds(5.2);
    EXPECT_EQ(log.Count("cancelLocalMessage:OnStaminaRecover"), 1u);
    EXPECT_EQ(log.Count("pushLocalMessage:OnStaminaRecover"), 1u);
}

TEST_F(TopbarTest, AFullFirstPassOnlyCancelsTheNotice) {
    Pass(0, 100);
    RunSeconds(5.2);
    EXPECT_EQ(log.Count("cancelLocalMessage:OnStaminaRecover"), 1u);
    EXPECT_EQ(log.Count("pushLocalMessage:OnStaminaRecover"), 0u);
}

TEST_F(TopbarTest, CheckOpenShowsTheNewRankAndItsBar) {
    ASSERT_TRUE(bar->Bg_Exp && bar->Text_TMP_PlayerLevel);
    Model().mRankLevel_ = 2;
    const int need = Model().GetRankUpgradeExp(2);
    ASSERT_GT(need, 0);
    const int half = need / 2;
    Model().mRankExp_ = half;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", "CheckOpen");
    EXPECT_EQ(bar->Text_TMP_PlayerLevel->text(), "Lv.3");
    EXPECT_FLOAT_EQ(bar->Bg_Exp->value(), static_cast<float>(half) / static_cast<float>(need));
}

TEST_F(TopbarTest, TheCardAndThePlusOpenTheirWindows) {
    ASSERT_TRUE(bar->Bg_Player && bar->Btn_Sp_Add);
    bar->Bg_Player->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_PlayerInfo"));
    bar->Btn_Sp_Add->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_BuyEnergy_Popup"));
}

}  // namespace
}  // namespace game
