/*
 * Ties turning the plane to page 1 of the pager: Init subscribes DragPlane to the drag event when
 * that page is entered and drops the subscription when it is left, so drags on other pages turn
 * nothing. The start button hands over to battle.
 */
#include "screens/menu/UI_MainMenu2.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/InputControl.h"

namespace game {

namespace {

constexpr int kPlanePage = 1;

}  // namespace

void UI_MainMenu2::Init() {
    if (Btn_StartGame)
        Btn_StartGame->onClick().AddListener([this] {
            Btn_StartGame->SetEnabled(false);
            GameManager* gm = LiveGameManager();
            if (!gm) return;
            gm->SetmGameState_(GameManager::GameState::eReadyPlay);
            gm->ShowCurtain(false);
        });
    pager_ = GetComponentInChildren<HVPageView>();
    if (!pager_) return;
    enter_ = pager_->OnPageEnterEvent.Subscribe([this](int page, engine::GameObject*) {
        if (page != kPlanePage || !InputControl::CheckInstance()) return;
        // drag_ holds a single subscription, so entering the page again replaces it instead of
        // turning the model twice per drag.
        drag_ = InputControl::Instance()->EVENT_MOUSE_DRAG.Subscribe([this](engine::Vector2 d) { DragPlane(d); });
    });
    exit_ = pager_->OnPageExitEvent.Subscribe([this](int page, engine::GameObject*) {
        if (page == kPlanePage) drag_.reset();
    });
}

void UI_MainMenu2::DragPlane(engine::Vector2 dragVector) {
    // A dragVector.x of 10 turns the model by -10 about the y axis; vertical movement is ignored.
    if (RI_HeroModelView) RI_HeroModelView->transform()->Rotate(engine::Vector3(0, 1, 0), -dragVector.x);
}

void UI_MainMenu2::Reflect(engine::TypeBuilder<UI_MainMenu2>& t) {
    t.Base<UI_WindowBase>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_MainMenu2)
