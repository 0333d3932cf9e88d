/*
 * Asks before an expedition reset; confirming resets the activity, then removes this window and
 * the map, while cancel, close and the back key only dismiss the question.
 */
#include "screens/modes/UI_Expedition_RestTips.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "screens/modes/ExpeditionShared.h"
#include "screens/modes/UI_Expedition_Main.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

}  // namespace

void UI_Expedition_RestTips::Init() {
    Bind(Btn_Confirm, [this] { Confirm(); });
    Bind(Btn_Cancel, [this] { CloseRefusingClicks(); });
    Bind(Btn_Close, [this] { CloseRefusingClicks(); });
    RegisterBackKey([this] { CloseRefusingClicks(); });
}

// done_ lets one confirmation through, and stays false without a live manager so a later press can
// still work. Once this window has been removed, only static names and the tracker are used, no
// member.
void UI_Expedition_RestTips::Confirm() {
    GameManager* gm = LiveGameManager();
    if (done_ || !gm) return;
    done_ = true;
    gm->CheckExpeditionActivityReset(nullptr, true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
        ui->RemoveWindowByName(WidgetSupport::kPopUp, UI_Expedition_Main::kName, true);
    }
    NimboSdk::Instance().TrackEvent("yzh_Reset", "");
}

ENGINE_REGISTER_TYPE(UI_Expedition_RestTips);

}  // namespace game
