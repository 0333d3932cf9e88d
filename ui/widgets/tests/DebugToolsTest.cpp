/*
 * Covers the debugging helpers: the packaged debug tool with its backup remote values, typed key
 * commands, the frame rate panel, and the small test scene components. Command tests write the
 * typed text straight into the key buffer and read the effect from the fake controller under
 * `links`. The panel test builds each control by hand, wires it into the panel's fields and
 * presses it, with two small behaviours below as the things being controlled.
 */
#include "framework/sdk/SDKHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "tests/support/WidgetTest.h"
#include "ui/links/BattleLinks.h"
#include "ui/widgets/DebugTool.h"
#include "ui/widgets/KeyBoardManager.h"
#include "ui/widgets/SampleFuncTest.h"
#include "ui/widgets/TestSceneInit.h"
#include "ui/widgets/UI_TestFrameRate.h"

#include <gtest/gtest.h>

namespace debugtest {

// Has no behaviour of its own: the test reads only whether the panel left it enabled.
struct AIMachine : engine::Behaviour {
    static void Reflect(engine::TypeBuilder<AIMachine>&) {}
};
// Keeps the last count it was given. It starts at 0, so a 12 can only have come from the panel.
struct Emitter : engine::Behaviour, game::IBulletEmitter {
    int perWave = 0;
    void SetEmitCountOneWave(int n) override { perWave = n; }
    static void Reflect(engine::TypeBuilder<Emitter>&) {}
};

}  // namespace debugtest

ENGINE_REGISTER_TYPE(debugtest::AIMachine)
ENGINE_REGISTER_TYPE(debugtest::Emitter)

namespace {

using DebugToolsTest = testsupport::WidgetTest;

TEST_F(DebugToolsTest, ThePackagedToolHoldsTheBackupRemoteConfiguration) {
    CopyPackaged("UI/Widgets/DebugTool");
    StartUi();
    game::DebugTool::EnsureLoaded();
    game::DebugTool* tool = game::DebugTool::Instance();
    ASSERT_NE(tool, nullptr);
    game::DebugTool::EnsureLoaded();  // one is enough
    EXPECT_EQ(game::DebugTool::Instance(), tool);
    // No SDK: every remote value comes from the backup.
    EXPECT_EQ(game::SDKHelper::GetRemoteConfigInt("banner_start"), 3);
    EXPECT_EQ(game::SDKHelper::GetRemoteConfigInt("inter_interval"), 60);
    EXPECT_TRUE(game::SDKHelper::GetRemoteConfigBoolean("inter_level_end"));
    EXPECT_FALSE(game::SDKHelper::GetRemoteConfigBoolean("inter_close_task"));
    EXPECT_FALSE(game::DebugTool::IsDebugToolsEnabled());  // off in the packaged settings
}

TEST_F(DebugToolsTest, DebugCommandsRunOnlyWithTheDebugToolsSetting) {
    StartUi();
    game::KeyBoardManager* keys = game::KeyBoardManager::GetInstance();
    keys->keySeq_ = "hr";
    // The command itself is a known one; it is refused here because the setting is still off.
    EXPECT_FALSE(keys->DealKeySeq());
    links.controller.honorRoad = 4;
    EXPECT_EQ(links.controller.honorRoad, 4);

    // Switches the setting on for the rest of this test, so the same "hr" now runs.
    engine::ProjectSettings::LoadFromText(R"({"debugTools": true})");
    links.model.stage = game::StageDataView{5, 12};
    struct Case {
        const char* typed;
        int mode;
        bool ran;
        const char* call;
        int honorRoad;
    } cases[] = {
        {"hr", 0, true, nullptr, 0},
        {"1HR", 0, true, nullptr, 0},  // not below 0
        {"go 2hr", 0, true, nullptr, 1},
        {"max", 5, true, "SetCurrentWave 200", 1},
        {"max", 0, true, "SetCurrentWave 12", 1},
        {"ppp", 0, true, "SetGameState 1", 1},
        {"nope", 0, false, nullptr, 1},
    };
    // The call log is cleared for each case but honorRoad is not, so the order of cases matters:
    // "go 2hr" leaves 1, and the later cases expect that 1 untouched. The commands ignore letter
    // case and the text typed before them. For "max" the mode decides the wave: 200 in mode 5, but
    // in mode 0 the 12 given with the stage above.
    for (const Case& c : cases) {
        links.controller.calls.Clear();
        links.controller.gameModeType = c.mode;
        keys->keySeq_ = c.typed;
        EXPECT_EQ(keys->DealKeySeq(), c.ran) << c.typed;
        if (c.call) {
            EXPECT_TRUE(links.controller.calls.Has(c.call)) << c.typed;
        }
        EXPECT_EQ(links.controller.honorRoad, c.honorRoad) << c.typed;
    }
}

TEST_F(DebugToolsTest, FrameRatePanelAndTestSceneTools) {
    StartUi();
    engine::GameObject* panel = Make("Panel");
    // Kept inactive until the fields are filled, so the panel does not wake with empty ones.
    panel->SetActive(false);
    auto* test = panel->AddComponent<game::UI_TestFrameRate>();
    test->mPlaneRT_ = Make("Plane")->transform();
    test->mChangeUIVisbleBtn_ = Make("Visible")->AddComponent<engine::Button>();
    test->mChangeEmitNumberBtn_ = Make("Emit")->AddComponent<engine::Button>();
    test->mEmitNumberIF_ = Make("Number")->AddComponent<engine::InputField>();
    test->mFaceToHero_ = Make("Face")->AddComponent<engine::Toggle>();
    auto* emitter = Make("Gun")->AddComponent<debugtest::Emitter>();
    test->mBulletEmitter_ = emitter;
    engine::GameObject* enemy = Make("Enemy");
    auto* ai = enemy->AddComponent<debugtest::AIMachine>();
    test->mEnemy_ = enemy;
    panel->SetActive(true);
    RunFrames(1);

    // The button swaps the plane between two heights, and the first press goes to 800.
    test->mChangeUIVisbleBtn_->Press();
    EXPECT_EQ(test->mPlaneRT_->localPosition().y, 800);
    test->mChangeUIVisbleBtn_->Press();
    EXPECT_EQ(test->mPlaneRT_->localPosition().y, 1120);
    test->mEmitNumberIF_->SetText("12");
    test->mChangeEmitNumberBtn_->Press();
    EXPECT_EQ(emitter->perWave, 12);
    // Text after the number makes the whole entry invalid. Reading just the leading digits would
    // give 12 as well, so the log line is what proves the refusal.
    test->mEmitNumberIF_->SetText("12 bullets");
    test->mChangeEmitNumberBtn_->Press();
    EXPECT_EQ(emitter->perWave, 12);
    EXPECT_EQ(log.Count("is no whole number of bullets"), 1u);
    test->mFaceToHero_->SetIsOn(false);
    EXPECT_FALSE(ai->enabled());

    // No frame is run before the check: the load call must come as soon as the component is added.
    Make("Init")->AddComponent<game::TestSceneInit>();
    EXPECT_TRUE(links.controller.calls.Has("LoadEditorDataInTestScene"));
    auto* sample = Make("Sample")->AddComponent<game::SampleFuncTest>();
    RunFrames(1);
    sample->RunRounds();
    // 99999 has an exact float value, so plain equality is fine.
    EXPECT_EQ(sample->dd[0].mTimer_, 99999.0f);
}

}  // namespace
