/*
 * Runs the exit dialog inside the booted game and checks both answers: leaving writes the newest
 * values to disk before the device is told to quit, and staying does neither. A fake device bridge
 * takes the quit call, which lets a test look at the save file at that very moment. The engine's
 * own quit request is only a flag that can be read afterwards.
 */
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/Application.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "screens/menu/UI_Tips_ExitGame.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// The packaged game at its main menu on a private save, with the device bridge on a scripted fake.
class ExitGameTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The fatal check stops the setup here if the menu is not reached, so the lines below can
        // count on a game manager.
        ASSERT_TRUE(testsupport::BootToMainMenu()) << testsupport::ActiveSceneName() << "\n" << log.Text();
        gm = GameManager::GetInstance();
        // The fake is in place before the SDK wrapper is initialised on it.
        engine::Sdk::SetBackend(sdk);
        NimboSdk::Instance().Init();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    // No key press is simulated: the window is created by name and fetched one frame later. The
    // result may be null, so callers check it.
    UI_Tips_ExitGame* OpenByBackKey() {
        UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Tips_ExitGame>("UI_Tips_ExitGame", "PopUp",
                                                                              UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return UI_Manager::GetInstance()->GetWindow<UI_Tips_ExitGame>("UI_Tips_ExitGame", "PopUp");
    }

    // As a member it exists before SetUp and outlives TearDown, so boot and shutdown both run on
    // the private save directory.
    testsupport::TempPersistentRoot data;
    std::shared_ptr<engine::FakeSdk> sdk = std::make_shared<engine::FakeSdk>();
    GameManager* gm = nullptr;
};

TEST_F(ExitGameTest, ExitWritesTheNewestSectionsBeforeTheDeviceQuits) {
    GameRunningData& model = *gm->GetRunningData();
    // Taken relative to the current gold, so the value differs from what the boot may already have
    // saved.
    const int gold = model.GoldCount() + 1234;
    model.SetGoldValue(gold);
    ASSERT_TRUE(gm->mArchiveData_);
    const std::string file = gm->mArchiveData_->FileName();
    // Stays -1 if the quit call never comes, which fails the comparison with the gold below.
    int goldOnDiskAtQuit = -1;
    // The answer runs in the middle of Exit. It loads the file into a second archive object, so it
    // sees what is on disk and not what the game holds in memory.
    sdk->AnswerWith("forceQuit", [&](const engine::SdkCall&) -> engine::SdkValue {
        ArchiveData onDisk(file);
        onDisk.Load();
        goldOnDiskAtQuit = onDisk._mGold_.Value();
        return {};
    });
    UI_Tips_ExitGame* dialog = OpenByBackKey();
    ASSERT_TRUE(dialog && dialog->Btn_Exit);
    dialog->Btn_Exit->onClick().Invoke();
    EXPECT_EQ(sdk->CallCount("forceQuit"), 1u);
    EXPECT_EQ(goldOnDiskAtQuit, gold) << "the forced full save fills the save object before it is written";
    EXPECT_FALSE(gm->mArchiveData_->IsDirty());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(ExitGameTest, ContinueThePanelAndTheBackKeyOnlyClose) {
    for (const char* way : {"continue", "panel", "back"}) {
        SCOPED_TRACE(way);
        UI_Tips_ExitGame* dialog = OpenByBackKey();
        ASSERT_TRUE(dialog && dialog->Btn_Continue && dialog->Panel);
        // Set anew in each round, so that a round does not depend on what the one before left in
        // it.
        gm->IsClickResponse = true;
        const std::string w = way;
        if (w == "continue") dialog->Btn_Continue->onClick().Invoke();
        if (w == "panel") dialog->Panel->onClick().Invoke();
        if (w == "back") BackKeyControl::GetInstance()->removeMostTopUIWindow();
        RunFrames(2);
        EXPECT_FALSE(UI_Manager::GetInstance()->IsWindowExist("UI_Tips_ExitGame"));
        // The fake is shared by the three rounds, so a zero in the last one covers them all.
        EXPECT_EQ(sdk->CallCount("forceQuit"), 0u);
        EXPECT_FALSE(engine::Application::IsQuitRequested());
    }
}

}  // namespace
}  // namespace game
