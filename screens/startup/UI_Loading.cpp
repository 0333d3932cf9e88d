/*
 * Starts the loading screen: it prepares the cover and text fade, corrects a state that could not
 * lead on, then gives the progress bar to the controller, which drives the rest. The animation,
 * tip and back-key steps run even without a controller.
 */
#include "screens/startup/UI_Loading.h"

#include "controller/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "screens/startup/LoadingTips.h"
#include "ui/BackKeyEntry.h"

namespace game {

void UI_Loading::Init() {
    engine::Log::Info("Screen: loading");
    GameManager* gm = GameManager::GetInstance();
    if (gm) {
        gm->mNeedShowPauseUIWhenLoseFocus_ = false;
        if (!gm->mBattleTutorialMoveTag_) {
            if (PanelBlack) PanelBlack->SetActive(true);
            if (TextStr)
                engine::Tweens::Sequence()
                    .AppendInterval(0.7f)
                    .Append(engine::UiTweens::Fade(TextStr.get(), 0, 0.3f))
                    .SetLink(gameObject());
        }
        using State = GameManager::GameState;
        const State state = gm->GetGameState();
        if (state == State::ePlaying || state == State::ePlayingNotControl) {
            // Nothing would ever leave this scene: back to the menu rather than a bar that never fills.
            engine::Log::Warning("UI_Loading: reached in a playing state, going back to the menu");
            // Must come before DoLoadingSceneLogic, which chooses its path by the game state.
            gm->SetmGameState_(State::eNormal);
        }
        gm->DoLoadingSceneLogic(PB_Loading.get());
    }
    if (Loading)
        if (auto* anim = Loading->GetComponent<engine::Animator>()) anim->Play("Loading_Idle", 0);
    if (Text_TMP_Tips) Text_TMP_Tips->SetText(LoadingTips::GetGameTipsText());
    BackKeyEntry::EveryoneLeaves();
}

void UI_Loading::Reflect(engine::TypeBuilder<UI_Loading>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Loading);

}  // namespace game
