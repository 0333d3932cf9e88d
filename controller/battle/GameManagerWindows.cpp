// The windows the battle flow opens and waits for, and the transition curtain.
#include "controller/GameManager.h"
#include "controller/links/IUI_LoadingSkelo.h"
#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

namespace game {

engine::GameObject* GameManager::CreatePopUp(const std::string& name) {
    return CreateWindowOn(name, "PopUp");
}

engine::GameObject* GameManager::CreateWindowOn(const std::string& name, const std::string& layer) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<engine::GameObject>(name, layer, UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

engine::Routine GameManager::WaitWindowGone(engine::Ref<engine::GameObject> window) {
    // Gone once destroyed or put away; a window that could not be made is gone already.
    const engine::WaitWhile shown([window] { return window && window->activeInHierarchy(); });
    co_await shown;
}

void GameManager::ShowCurtain(bool open, bool firstBattle) {
    engine::GameObject* window = CreatePopUp(WindowNames::kUI_LoadingSkelo);
    IUI_LoadingSkelo* curtain = window ? window->GetComponent<IUI_LoadingSkelo>() : nullptr;
    if (!curtain) {
        if (window) UI_Manager::GetInstance()->RemoveWindowByObj(window, true);
        // Without the curtain's own animation the way on is the loading scene itself.
        if (!open) engine::SceneManager::LoadScene("Scene_Loading");
        return;
    }
    if (open)
        curtain->ShowOpen();
    else if (firstBattle)
        curtain->ShowFirstEnterBattle();
    else
        curtain->ShowClose();
}

void GameManager::ResetSoundPitch() {
    SoundManager* sound = SoundManager::GetInstance();
    if (!sound) return;
    // Pitch only: the player's stored volumes stay as they are.
    for (engine::AudioSource* source : {sound->SoundSource(), sound->MusicSource()}) {
        if (source) source->SetPitch(1);
    }
}

engine::Routine GameManager::FillLoadingBar(engine::Ref<engine::Slider> bar) {
    while (bar && bar->value() < 1) {
        bar->SetValue(bar->value() + static_cast<float>(engine::Time::unscaledDeltaTime()));
        co_await engine::NextFrame();
    }
}

}  // namespace game

namespace game {

engine::Routine GameManager::WaitTimelineOver(std::string name) {
    const ITimelineDirector* director = GetTimeLinePlayerByName(name);
    // A closing signal that never comes (a timeline without its track, a broken asset) must not hold the battle.
    // A registered timeline plays on game time, and so does its bound: a window that stops the game while the
    // timeline loops for it (the supply's choice) holds both. Without one, 10 s of real time.
    const bool gameTime = director != nullptr;
    const auto now = [gameTime] { return gameTime ? engine::Time::time() : engine::Time::realtimeSinceStartup(); };
    const double until = now() + (director ? director->GetDuration() + 1.0 : 10.0);
    const engine::WaitUntil over([this, now, until] { return mTLOverTag || now() >= until; });
    co_await over;
    if (!mTLOverTag) engine::Log::Warning("WaitTimelineOver: " + name + " sent no end signal, going on");
}

}  // namespace game
