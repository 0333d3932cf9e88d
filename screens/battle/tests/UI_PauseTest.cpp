#include "controller/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "screens/battle/UI_Dialog.h"
#include "screens/battle/UI_Pause.h"
#include "screens/battle/UI_Tips_QuitStage.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace game {
namespace {

class UI_PauseTest : public testsupport::ScreensTest {
protected:
    template <class T>
    T* Open(const char* name, const char* layer) {
        auto* go = UI_Manager::GetInstance()->CreateAndAddWindowByName<engine::GameObject>(
            name, layer, UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return go ? go->GetComponent<T>() : nullptr;
    }
    std::vector<std::string> Sent(const std::string& event) const {
        std::vector<std::string> params;
        for (const auto& call : sdk->CallsTo("trackEvent")) {
            const auto* name = call.args.size() > 1 ? std::get_if<std::string>(&call.args[0]) : nullptr;
            const auto* value = call.args.size() > 1 ? std::get_if<std::string>(&call.args[1]) : nullptr;
            if (name && value && *name == event) params.push_back(*value);
        }
        return params;
    }
};

// The focus-loss flag is off while pause and then the quit confirmation are open, and comes back after; the
// menu button leads through the confirmation to the results.
TEST_F(UI_PauseTest, PauseThenQuitKeepsTheFocusFlagOffAndEndsInTheResults) {
    gm->mNeedShowPauseUIWhenLoseFocus_ = true;
    gm->mGameModeType_ = GameManager::GameModeType::eNormalMode;
    gm->mFirstPlayTag_ = false;
    gm->mCurrentStageIndex_ = 4;
    gm->mCurrentWave_ = 6;
    UI_Pause* pause = Open<UI_Pause>("UI_Pause", "TopMost");
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(gm->mNeedShowPauseUIWhenLoseFocus_);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale()), 0.0f);
    pause->Btn_Menu->Press();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Pause"));
    ASSERT_TRUE(Window("UI_Tips_QuitStage"));
    EXPECT_FALSE(gm->mNeedShowPauseUIWhenLoseFocus_);
    auto* quit = UI_Manager::GetInstance()->GetWindow<UI_Tips_QuitStage>("UI_Tips_QuitStage");
    ASSERT_NE(quit, nullptr);
    quit->Btn_Quit->Press();
    RunFrames(2);
    EXPECT_TRUE(Window("UI_GameOver"));
    EXPECT_EQ(Sent("quitnumber"), (std::vector<std::string>{"level,4-5"}));
}

// "quitnumber": the stage, -1 in the first play, none in an activity.
TEST_F(UI_PauseTest, QuitNumberByMode) {
    struct Case {
        GameManager::GameModeType mode;
        bool firstPlay;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {GameManager::GameModeType::eNormalMode, false, {"level,2-2"}},
        {GameManager::GameModeType::eNormalMode, true, {"level,-1-2"}},
        {GameManager::GameModeType::eActivityMode, false, {}},
    };
    for (const Case& c : cases) {
        sdk->ClearCalls();
        gm->mGameModeType_ = c.mode;
        gm->mFirstPlayTag_ = c.firstPlay;
        gm->mCurrentStageIndex_ = 2;
        gm->mCurrentWave_ = 3;
        UI_Tips_QuitStage::QuitSteps(*gm);
        EXPECT_EQ(Sent("quitnumber"), c.sent) << static_cast<int>(c.mode) << " first " << c.firstPlay;
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GameOver", true);
        RunFrames(1);
    }
}

// The quality pair moves the setting and the checkmarks; the crossed sound toggles mute what their labels say;
// a skill-info argument outside the list does nothing.
TEST_F(UI_PauseTest, TogglesDriveTheSettings) {
    Model().mUseHighQuality_ = true;
    gm->mNeedShowPauseUIWhenLoseFocus_ = true;
    UI_Pause* pause = Open<UI_Pause>("UI_Pause", "TopMost");
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->Btn_Quality_High && pause->Btn_Quality_Normal && pause->Btn_Sound && pause->Btn_Music);
    EXPECT_TRUE(pause->Btn_Quality_High->isOn());
    pause->Btn_Quality_Normal->SetIsOn(true);
    EXPECT_FALSE(Model().mUseHighQuality_);
    EXPECT_FALSE(pause->Btn_Quality_High->isOn());
    pause->Btn_Quality_High->SetIsOn(true);
    EXPECT_TRUE(Model().mUseHighQuality_);
    pause->Btn_Sound->SetIsOn(true);
    EXPECT_TRUE(SoundManager::GetInstance()->IsMusicMute());
    EXPECT_FALSE(SoundManager::GetInstance()->IsSoundMute());
    pause->Btn_Sound->SetIsOn(false);
    EXPECT_FALSE(SoundManager::GetInstance()->IsMusicMute());
    EXPECT_TRUE(pause->Text_NoSkill->gameObject()->activeSelf());
    for (const char* bad : {"x", "-1", "0", "1 "}) pause->OnSkillInfoEvent(bad);
    pause->Btn_Continue->Press();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Pause"));
    EXPECT_TRUE(gm->mNeedShowPauseUIWhenLoseFocus_) << "restored on close";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale()), 1.0f);
}

// Of three taps within 0.25 s the first two wait for the line to be typed, the third shows the next at once and
// the taps of the next 2 s are ignored; after the last line the window goes.
TEST_F(UI_PauseTest, DialogFastTapsSkipTheTypingOnTheThird) {
    auto* go = gm->CreatePopUp("UI_Dialog");
    ASSERT_NE(go, nullptr);
    auto* dialog = go->GetComponent<UI_Dialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Init("DialogMsg/0_0");
    RunFrames(1);
    ASSERT_TRUE(dialog->Loader()->IsTextActionPlaying());
    const int first = dialog->Loader()->mIndex_;
    dialog->OnTap();
    dialog->OnTap();
    EXPECT_EQ(dialog->Loader()->mIndex_, first) << "typing: the first two taps wait";
    dialog->OnTap();
    EXPECT_EQ(dialog->Loader()->mIndex_, first + 1);
    dialog->OnTap();
    EXPECT_EQ(dialog->Loader()->mIndex_, first + 1) << "blocked for 2 s";
    RunSeconds(2.1);
    dialog->OnTap();
    EXPECT_EQ(dialog->Loader()->mIndex_, first + 2);
    RunSeconds(2.1);
    dialog->OnTap();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Dialog"));

    // A dialogue that does not load logs and the window removes itself.
    go = gm->CreatePopUp("UI_Dialog");
    ASSERT_NE(go, nullptr);
    go->GetComponent<UI_Dialog>()->Init("DialogMsg/missing");
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Dialog"));
}

}  // namespace
}  // namespace game
