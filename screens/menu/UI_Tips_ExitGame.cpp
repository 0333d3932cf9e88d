/*
 * Asks whether to leave the game and carries out the answer. Exit refreshes the save objects,
 * writes the changed ones, closes the dialog and then asks the device and the engine to quit, in
 * that order. The continue button, the panel and the back key share Continue, which closes the
 * window without saving or quitting.
 */
#include "screens/menu/UI_Tips_ExitGame.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "persistence/ArchiveData.h"
#include "persistence/UuidArchiveData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr const char* kLayer = WidgetSupport::kPopUp;
constexpr const char* kWindowName = WindowNames::kUI_Tips_ExitGame;

void CloseExitDialog() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kLayer, kWindowName, true);
}

// A null archive is skipped. A failed write is only logged, so it does not hold up the quit or the
// archive after it.
void WriteIfDirty(ArchiveBase* archive) {
    if (archive && !archive->SaveIfDirty())
        engine::Log::Warning("UI_Tips_ExitGame: \"" + archive->FileName() + "\" could not be written before quitting");
}

}  // namespace

void UI_Tips_ExitGame::Init() {
    if (Btn_Exit) Btn_Exit->onClick().AddListener([this] { Exit(); });
    if (Btn_Continue) Btn_Continue->onClick().AddListener([this] { Continue(); });
    if (Panel) Panel->onClick().AddListener([this] { Continue(); });
    // The back key gets the same handler as the button, so it cannot trigger the exit.
    RegisterBackKey([this] { Continue(); });
}

void UI_Tips_ExitGame::Exit() {
    // The forced full save fills the save objects first, so the files written next hold the newest sections.
    if (GameManager* gm = LiveGameManager()) {
        gm->UpLoadUserData(true);
        WriteIfDirty(gm->mArchiveData_.get());
        WriteIfDirty(gm->mUuidData_.get());
    }
    CloseExitDialog();
    NimboSdk::Instance().ForceQuit();
    // Without a device bridge the host loop ends the process.
    engine::Application::Quit();
}

void UI_Tips_ExitGame::Continue() {
    // Clicks are refused before the removal is requested, so a tap on Exit while the window is
    // going away is not taken.
    RefuseClicksUntilDestroyed();
    CloseExitDialog();
}

void UI_Tips_ExitGame::Reflect(engine::TypeBuilder<UI_Tips_ExitGame>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_ExitGame);

}  // namespace game
