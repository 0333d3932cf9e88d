/*
 * Confirms that the lucky chest's board may be cleared. The close button, the panel behind and the
 * back key go straight to Leave, while the reset button raises `reset` first. Nothing is cleared
 * there: OnDestroy reads the flag, empties the records, syncs and swaps the chest window for a
 * fresh one.
 */
#include "screens/chests/UI_LuckyChest_Reset_Hint.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/UI_LuckyChest.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

void Track(const std::string& event, const std::string& value = {}) {
    NimboSdk::Instance().TrackEvent(event, value);
}

}  // namespace

void UI_LuckyChest_Reset_Hint::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    if (Img_Panel) Img_Panel->onClick().AddListener([this] { Leave(); });
    if (Btn_Reset)
        Btn_Reset->onClick().AddListener([this] {
            reset = true;
            Leave();
        });
    RejoinBackKey([this] { Leave(); });
}

void UI_LuckyChest_Reset_Hint::Leave() {
    // Only the first exit counts; a second tap while the window is going returns here, so removal
    // is requested once.
    if (closed_) return;
    closed_ = true;
    for (auto* b : {Btn_Close.get(), Btn_Reset.get(), Img_Panel.get()})
        if (b) b->SetInteractable(false);
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

void UI_LuckyChest_Reset_Hint::OnDestroy() {
    GameManager* gm = LiveGameManager();
    // Without a live game manager, as when the game itself shuts down, the flag is ignored and the
    // records stay.
    if (reset && gm) {
        gm->mLuckyChestRecordIndexDic.clear();
        gm->mLuckyChestIndex = -1;
        gm->Sync();
        UI_Manager* ui = UI_Manager::GetInstance();
        // A chest window that is not open is not brought up by a reset.
        if (ui && ui->GetWindow<UI_WindowBase>(UI_LuckyChest::kName, WidgetSupport::kPopUp)) {
            ui->AddPopUiAction(
                100000,
                [] {
                    return UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_WindowBase>(
                        UI_LuckyChest::kName, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition);
                },
                0);
            ui->RemoveWindowByName(WidgetSupport::kPopUp, UI_LuckyChest::kName, true);
        }
        Track("TechnologyBoxStart_again");
    }
    chests::PanelDestroyed();
    UI_LuckyChest_Reset_Hint_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LuckyChest_Reset_Hint);

}  // namespace game
