/*
 * Wires a yes/no question about signing in again. Yes logs the live controller out, saves and
 * loads the splash, then removes that controller; no and the back key share one way of closing.
 */
#include "screens/startup/UI_Tips_ReLogin_CN.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "ui/UI_Window.h"

namespace game {

void UI_Tips_ReLogin_CN::Init() {
    if (Btn_Yes) Btn_Yes->onClick().AddListener([this] { Yes(); });
    if (Btn_No) Btn_No->onClick().AddListener([this] { No(); });
    RegisterBackKey([this] { No(); });
}

void UI_Tips_ReLogin_CN::Yes() {
    const engine::Ref<GameManager> gm(LiveGameManager());
    if (gm) {
        // The logout comes before the save, so the archive is written from the signed-out state.
        gm->Logout();
        gm->SaveArchiveData(true);
    }
    // The splash makes a new controller for whoever signs in next.
    engine::SceneManager::LoadSceneAsync("Scene_Splash")->OnCompleted([gm](engine::AsyncOperation*) {
        // A Ref turns false once its object is destroyed, so a controller that went with the old
        // scene is left alone. The callback captures no dialog, which may be gone by then.
        if (!gm) return;
        gm->SetEnabled(false);
        engine::Object::DestroyImmediate(gm->gameObject());
    });
}

void UI_Tips_ReLogin_CN::No() {
    RefuseClicksUntilDestroyed();
    if (auto* window = GetComponent<UI_Window>())
        window->RunOutAction();
    else
        Close(true);
}

void UI_Tips_ReLogin_CN::Reflect(engine::TypeBuilder<UI_Tips_ReLogin_CN>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_ReLogin_CN);

}  // namespace game
