#include "controller/GameManager.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "screens/battle/UI_BossWarning.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class UI_BossWarningTest : public testsupport::ScreensTest {
protected:
    static bool Open() { return UI_Manager::GetInstance()->IsWindowExist(UI_BossWarning::kName); }
};

// The packaged warning plays its 2 s animation from 0.1 s in, sounds twice and then takes itself away, so the
// boss wave that waits for it goes on.
TEST_F(UI_BossWarningTest, SoundsTwiceAndRemovesItselfWhenItsAnimationEnds) {
    engine::AudioLog::Clear();
    ASSERT_NE(gm->CreatePopUp(UI_BossWarning::kName), nullptr);
    RunSeconds(1.5);
    EXPECT_TRUE(Open());
    EXPECT_EQ(engine::AudioLog::Count("PlayOneShot"), 2u) << "at 0.2 s and 1.2 s";
    RunSeconds(0.5);
    EXPECT_FALSE(Open()) << "gone once the animation completes at 1.9 s";
    EXPECT_EQ(engine::AudioLog::Count("PlayOneShot"), 2u);
}

// Without its animation the warning would never end: it goes at once with one line.
TEST_F(UI_BossWarningTest, WithoutItsAnimationItGoesAtOnce) {
    engine::LogCapture log;
    engine::GameObject* window = gm->CreatePopUp(UI_BossWarning::kName);
    ASSERT_NE(window, nullptr);
    engine::Object::DestroyImmediate(window->transform()->Find("Skelo_Warning")->gameObject());
    RunFrames(2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(log.Count("UI_BossWarning: no warning animation", engine::LogLevel::Warning), 1u) << log.Text();
}

}  // namespace
}  // namespace game
