/*
 * Wires two buttons and the back key to two ways out of the dialog, both of which refuse further
 * clicks and then remove the window by name. Only Rate touches the game's state and calls the SDK.
 */
#include "screens/menu/UI_Rating.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/GameObject.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_Rating;

void CloseRating() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
}

}  // namespace

void UI_Rating::Init() {
    if (Btn_Rate) Btn_Rate->onClick().AddListener([this] { Rate(); });
    if (Btn_Later) Btn_Later->onClick().AddListener([this] { Later(); });
    RegisterBackKey([this] { Later(); });
    // The five stars are simply lit together; none of them takes a click here.
    for (engine::Component* star : {Star_Light_1, Star_Light_2, Star_Light_3, Star_Light_4, Star_Light_5})
        if (star) UI_WindowBase::SetShown(star, true);
    if (Img_Hand) UI_WindowBase::SetShown(Img_Hand, false);
}

void UI_Rating::Rate() {
    RefuseClicksUntilDestroyed();
    if (GameManager* gm = LiveGameManager()) {
        // Cleared ahead of the save call, so a save that reads the flag finds it false. Without a
        // live manager the rating call and the close still go ahead.
        gm->mIsCanPopUpRate_ = false;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    }
    NimboSdk::Instance().Rate();
    CloseRating();
}

void UI_Rating::Later() {
    RefuseClicksUntilDestroyed();
    CloseRating();
}

void UI_Rating::Reflect(engine::TypeBuilder<UI_Rating>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Rating);

}  // namespace game
