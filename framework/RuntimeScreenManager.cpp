/*
 * Switches scenes by name and keeps the names to return to on a stack, which NavigateTo fills from
 * the active scene and NavigateBack empties from the top.
 */
#include "framework/RuntimeScreenManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_TYPE(game::runtime::ScreenManager)

namespace game::runtime {

void ScreenManager::OnCreateService() {
    // The history lives in this component, so it would be lost if the object went away with its
    // scene.
    engine::Object::DontDestroyOnLoad(gameObject());
}

std::string ScreenManager::Current() const {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

std::optional<std::string> ScreenManager::Previous() const {
    if (_history.Count() == 0) return std::nullopt;
    return _history.Peek();
}

void ScreenManager::NavigateTo(const std::string& screenName, bool saveToHistory) {
    // Pushed before the load is requested, so that the name recorded is the scene being left.
    if (saveToHistory) _history.Push(Current());
    engine::SceneManager::LoadScene(screenName);
}

void ScreenManager::NavigateBack() {
    if (_history.Count() == 0) {
        engine::Application::Quit();
        return;
    }
    engine::SceneManager::LoadScene(_history.Pop());
}

}  // namespace game::runtime
