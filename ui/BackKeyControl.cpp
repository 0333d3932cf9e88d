/*
 * Keeps the stack of open windows, the last being on top, and decides what the Escape key does
 * with it. The vector holds the order and the map holds each window's close action; both have to
 * change together. Windows come and go through the regist and remove calls, while Update reads the
 * key, prunes destroyed windows and then acts on how many are left. The click flag lives in the
 * game controller, and every explicit removal of a window turns it on again.
 */
#include "ui/BackKeyControl.h"

#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/links/BattleLinks.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <algorithm>
#include <string>

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
constexpr int kPvpActivity = 3;
}

bool BackKeyControl::IsClickResponse() {
    return GameController().IsClickResponse();
}

void BackKeyControl::SetClickResponse(bool value) {
    GameController().SetIsClickResponse(value);
}

int BackKeyControl::GetRegistUIWindowCount() const {
    return static_cast<int>(std::ranges::count_if(UiWindowList_, [](const Ref<GameObject>& w) { return bool(w); }));
}

// Counts by the vector alone, as both containers hold the same windows: three entries with one
// destroyed leave two and log 1.
bool BackKeyControl::DropDeadWindows() {
    const std::size_t before = UiWindowList_.size();
    std::erase_if(UiWindowList_, [](const Ref<GameObject>& w) { return !w; });
    std::erase_if(uiWindowAndCallFunc_, [](const auto& entry) { return !entry.first; });
    if (UiWindowList_.size() == before) return false;
    engine::Log::Warning("BackKeyControl: dropped " + std::to_string(before - UiWindowList_.size()) +
                         " destroyed window(s) that never left the back-key stack");
    return true;
}

void BackKeyControl::registUIWindow(GameObject* window, std::function<void()> closeAction) {
    DropDeadWindows();
    if (!window) return;
    Ref<GameObject> key(window);
    // A window already registered keeps its place and only gets the new action. With A below B,
    // registering A again leaves B on top; to move up, A has to leave first.
    if (uiWindowAndCallFunc_.find(key) == uiWindowAndCallFunc_.end()) UiWindowList_.push_back(key);
    uiWindowAndCallFunc_[key] = std::move(closeAction);
    mOpenOrCloseUICallBack.Invoke();
}

void BackKeyControl::removeUIWindow(GameObject* window) {
    // Clicks are let through even when the window is null or not on the stack.
    SetClickResponse(true);
    const bool dropped = DropDeadWindows();
    Ref<GameObject> key(window);
    auto it = uiWindowAndCallFunc_.find(key);
    if (!window || it == uiWindowAndCallFunc_.end()) {
        // Pruning alone has changed the stack too, so listeners still hear of it.
        if (dropped) mOpenOrCloseUICallBack.Invoke();
        return;
    }
    uiWindowAndCallFunc_.erase(it);
    std::erase(UiWindowList_, key);
    mOpenOrCloseUICallBack.Invoke();
}

void BackKeyControl::removeAllUIWindow() {
    SetClickResponse(true);
    uiWindowAndCallFunc_.clear();
    UiWindowList_.clear();
}

// Runs the top window's close action but doesn't take the window off the stack; that happens when
// removeUIWindow is called for it. Nothing runs while clicks are refused or when the action is
// empty.
void BackKeyControl::removeMostTopUIWindow() {
    if (DropDeadWindows()) mOpenOrCloseUICallBack.Invoke();
    if (UiWindowList_.empty()) return;
    auto it = uiWindowAndCallFunc_.find(UiWindowList_.back());
    if (it == uiWindowAndCallFunc_.end() || !IsClickResponse() || !it->second) return;
    auto action = it->second;  // the action may re-register or remove windows
    action();
}

void BackKeyControl::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (UI_TutorManager::IsInstantiated() && UI_TutorManager::GetInstance()->IsTutoring()) return;
    // Pruning comes before counting, so with a count of 1 the front entry is the live window and
    // not a dead one.
    if (DropDeadWindows()) mOpenOrCloseUICallBack.Invoke();
    int n = GetRegistUIWindowCount();
    if (n >= 2) {
        removeMostTopUIWindow();
        return;
    }
    // The last window's close action isn't run by the key; its name decides what opens instead.
    if (n != 1) return;
    const Ref<GameObject>& only = UiWindowList_.front();
    if (!only) return;
    const std::string name = only->name();
    UI_Manager* manager = UI_Manager::GetInstance();
    if (!manager) return;
    if (name == WindowNames::kUI_MainMenu) {
        manager->CreateAndAddWindowByName<GameObject>(WindowNames::kUI_Tips_ExitGame, "PopUp",
                                                      UI_Manager::UIAddType::eSuperposition);
    } else if (BattleScreen() && name == WindowNames::kUI_InGame && IsClickResponse()) {
        const auto stage = RunningData().GetCurrentStageData();
        // Without stage data this is false, so the pause window still opens.
        const bool pvp = stage && stage->mActivityType == kPvpActivity;
        if (!pvp)
            manager->CreateAndAddWindowByName<GameObject>(WindowNames::kUI_Pause, "TopMost",
                                                          UI_Manager::UIAddType::eSuperposition);
    }
}

ENGINE_REGISTER_TYPE(BackKeyControl);

// The event is static and outlives any instance, so its listeners have to be cleared separately.
void BackKeyControl::Internal_Reset() {
    mOpenOrCloseUICallBack.Clear();
}

ENGINE_RESET_HOOK(&BackKeyControl::Internal_Reset)

}  // namespace game
