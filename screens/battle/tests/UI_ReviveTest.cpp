#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_Revive.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class UI_ReviveTest : public testsupport::ScreensTest {
protected:
    UI_Revive* Open() {
        engine::GameObject* window = gm->CreatePopUp("UI_Revive");
        auto* offer = window ? window->GetComponent<UI_Revive>() : nullptr;
        RunFrames(1);
        return offer;
    }
    bool Window(const char* name) const { return UI_Manager::GetInstance()->IsWindowExist(name); }
};

// The offer pauses the battle and counts down in real time; at 0 it stays open until the player chooses.
TEST_F(UI_ReviveTest, PausesTheBattleAndCountsDownToZeroThenWaits) {
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Text_Countdown);
    EXPECT_EQ(offer->Text_Countdown->text(), "5");
    RunSeconds(1.05);
    EXPECT_EQ(offer->totalTime, 4);
    EXPECT_EQ(offer->Text_Countdown->text(), "4");
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale()), 0.0f);
    RunSeconds(6);
    EXPECT_EQ(offer->totalTime, 0);
    EXPECT_EQ(offer->Text_Countdown->text(), "0");
    EXPECT_TRUE(Window("UI_Revive"));
}

// Closing gives the revive up once: the offer goes, the battle's time runs again, the results open.
TEST_F(UI_ReviveTest, TheCloseButtonEndsTheBattleWithTheResultsOnce) {
    UI_Revive* offer = Open();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Btn_Close);
    offer->Btn_Close->Press();
    offer->CloseAndShowResults(false);  // a second way out after the first does nothing
    EXPECT_TRUE(Window("UI_GameOver"));
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Revive"));
    EXPECT_EQ(engine::Object::FindObjectsOfType<UI_GameOver>().size(), 1u);
}

}  // namespace
}  // namespace game
