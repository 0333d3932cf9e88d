/*
 * Keeps windows in named layers and offers cameras, refresh events and a pop-up queue around them.
 * Start-up loads the layer, window and scene registries; a change of active scene then builds a
 * root with one node per layer, opens the windows listed for that scene and collects its cameras.
 * Layer nodes decide where a window is parented, while the per-layer lists answer lookups by name,
 * so both have to be kept in step. The refresh bus is keyed by group and owner object, and Update
 * drives the pop-up queue.
 */
#include "ui/UI_Manager.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/UI_Base.h"
#include "ui/UI_LayerRegisterData.h"
#include "ui/UI_SceneRegisterData.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/UI_WindowRegisterData.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
constexpr const char* kTopMost = "TopMost";

// Builds log text only. Layer A with x and y and an empty layer B give "{A: [x, y], B: []}".
std::string DescribeSceneWindows(const std::map<std::string, std::vector<std::string>>& layers) {
    std::string text = "{";
    bool firstLayer = true;
    for (const auto& [layer, windows] : layers) {
        text += firstLayer ? "" : ", ";
        firstLayer = false;
        text += layer + ": [";
        for (std::size_t i = 0; i < windows.size(); ++i) text += (i ? ", " : "") + windows[i];
        text += "]";
    }
    return text + "}";
}
}  // namespace

// ---- start-up and scene changes ----

void UI_Manager::OnInitializeLoad() {
    // The engine drops every scene handler when it is reset; subscribe once per start-up.
    static std::optional<engine::Event<engine::Scene*, engine::Scene*>::Id> subscription;
    // The id outlives the call, so a second start-up replaces its handler. Two live handlers would
    // build the layer nodes twice per scene change.
    if (subscription) engine::SceneManager::activeSceneChanged.Remove(*subscription);
    subscription = engine::SceneManager::activeSceneChanged.Add([](engine::Scene* previous, engine::Scene* next) {
        if (UI_Manager* m = GetInstance()) m->OnSceneChange(previous, next);
    });
    if (UI_Manager* m = GetInstance()) m->InitWhenEngineInitialize();
}

void UI_Manager::Awake() {}

void UI_Manager::InitWhenEngineInitialize() {
    LoadRegistries();
    uiGlobleDataInitialized_ = true;
}

// Everything is cleared first, so a repeated load leaves no entries from the earlier one. A
// registry that cannot be loaded logs an error and leaves its own maps empty while the others
// still load.
void UI_Manager::LoadRegistries() {
    uiLayerNameIndexDic_.clear();
    uiLayerNameList_.clear();
    uiLayerToSortingLayerDic_.clear();
    uiWindowNamePrefabObjDic_.clear();
    uiWindowPrefabPathDic_.clear();
    uiSceneLayerWindowDic_.clear();

    if (auto layers = UI_LayerRegisterData::getData()) {
        const auto& list = layers->dataList_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The list position is the index: for layers A, B the map holds A = 0 and B = 1.
            uiLayerNameIndexDic_[list[i].registName_] = static_cast<int>(i);
            uiLayerToSortingLayerDic_[list[i].registName_] = list[i].sortingLayer_;
            uiLayerNameList_.push_back(list[i].registName_);
        }
        engine::Log::Info(engine::StringFormat::Format("[UI_Manager]UI层级数据加载完毕 {0}", list.size()));
    } else {
        engine::Log::Error("UI层级数据加载失败");
    }

    if (auto windows = UI_WindowRegisterData::getData()) {
        for (const auto& w : windows->dataList_) {
            // Each window lands in one of two maps: those with a resource path are loaded on
            // creation, the others keep a direct prefab reference.
            if (w.windowResourcePath_.empty())
                uiWindowNamePrefabObjDic_[w.registName_] = w.windowPrefab_;
            else
                uiWindowPrefabPathDic_[w.registName_] = w.windowResourcePath_;
        }
        engine::Log::Info(
            engine::StringFormat::Format("[UI_Manager]UI窗体数据加载完毕 {0}", windows->dataList_.size()));
    } else {
        engine::Log::Error("UI窗体数据加载失败");
    }

    if (auto scenes = UI_SceneRegisterData::getData()) {
        for (const auto& s : scenes->dataList_) {
            auto& sceneEntry = uiSceneLayerWindowDic_[s.scenePath_];
            for (const auto& [layer, names] : s.sceneLayerDic_) {
                auto& list = sceneEntry[layer];
                // Appending merges records that share a scene path: [x] and [y] for the same layer
                // become [x, y].
                list.insert(list.end(), names.begin(), names.end());
            }
        }
        engine::Log::Info(
            engine::StringFormat::Format("[UI_Manager]UI场景关联数据加载完毕 {0}", scenes->dataList_.size()));
    } else {
        engine::Log::Error("UI场景关联数据加载失败");
    }
}

void UI_Manager::InitWhenSceneChange(engine::Scene* /*previous*/, engine::Scene* next) {
    // Drops the layer entries themselves, so the search order across layers starts anew with this
    // scene.
    uiFindWindowsDic_.clear();
    engine::Log::Info("[UI_Manager] 创建层级节点");
    GameObject* root = GameObject::Create(uiRootNodeName_);
    root->transform()->SetPosition(engine::Vector3::zero());
    uiRootNode_ = root;
    // All nodes have to exist before the scene's windows are created, because CreateWindowObject
    // returns null for a layer without a node.
    for (const auto& layer : uiLayerNameList_) {
        GameObject* node = GameObject::Create(layer);
        node->transform()->SetPosition(engine::Vector3::zero());
        node->transform()->SetParent(root->transform());
        uiLayerNameNodeDic_[layer] = node;
    }
    if (next) {
        auto it = uiSceneLayerWindowDic_.find(next->path());
        if (it != uiSceneLayerWindowDic_.end()) {
            for (const auto& [layer, names] : it->second)
                for (const auto& name : names) CreateAndAddWindowByName<GameObject>(name, layer, UIAddType::eNone);
            engine::Log::Info("[UI_Manager] 创建初始界面 " + DescribeSceneWindows(it->second));
        }
    }
    RefreshRegisterCamera(next);
    // The default camera does not carry over between scenes; one set before this point is lost and
    // has to be set again.
    mUI_DefaultCamera_ = nullptr;
}

// ---- windows ----

GameObject* UI_Manager::GetLayerNode(const std::string& layer) const {
    auto it = uiLayerNameNodeDic_.find(layer);
    return it == uiLayerNameNodeDic_.end() ? nullptr : it->second.get();
}

// The pointer leads into a vector element. Creating another layer list can reallocate that vector,
// so do not hold the pointer across LayerListOrCreate.
UI_Manager::WindowList* UI_Manager::LayerList(const std::string& layer) {
    for (auto& [name, list] : uiFindWindowsDic_)
        if (name == layer) return &list;
    return nullptr;
}

UI_Manager::WindowList& UI_Manager::LayerListOrCreate(const std::string& layer) {
    if (WindowList* list = LayerList(layer)) return *list;
    uiFindWindowsDic_.emplace_back(layer, WindowList{});
    return uiFindWindowsDic_.back().second;
}

// Returns null when the layer has no node or no prefab is found. Existing windows are not checked:
// two calls with one name make two objects, and FindWindow then returns the earlier one within
// that layer. The add type has no effect here.
GameObject* UI_Manager::CreateWindowObject(const std::string& window, const std::string& layer, UIAddType /*addType*/,
                                           const std::string& cameraName) {
    GameObject* node = GetLayerNode(layer);
    if (!node) return nullptr;
    Ref<GameObject> prefab;
    auto path = uiWindowPrefabPathDic_.find(window);
    if (path != uiWindowPrefabPathDic_.end() && !path->second.empty())
        prefab = engine::Resources::Load<GameObject>(path->second);
    // The direct reference is the fallback, used when there is no path or loading from it gave
    // nothing.
    if (!prefab) {
        auto direct = uiWindowNamePrefabObjDic_.find(window);
        if (direct != uiWindowNamePrefabObjDic_.end()) prefab = direct->second;
    }
    if (!prefab) return nullptr;
    GameObject* instance = Instantiate(prefab);
    if (!instance) {
        engine::Log::Error(
            engine::StringFormat::Format("Window Create Faild : Name = {0} LayerName = {1}", window, layer));
        return nullptr;
    }
    // Lookups compare the object's name, so the instance must bear the window name and not the one
    // it got from the prefab.
    instance->SetName(window);
    instance->transform()->SetParent(node->transform(), true);
    LayerListOrCreate(layer).push_back(instance);
    ApplyCreationCanvas(instance, layer, cameraName);
    return instance;
}

// Applies only to windows that have a UI_Window and a Canvas and ask for a camera. The camera is
// the named one, else the UI default, else the first registered; if none exists, the render mode
// stays as it was but sorting is still applied.
void UI_Manager::ApplyCreationCanvas(GameObject* go, const std::string& layer, const std::string& cameraName) {
    auto* window = go->GetComponent<UI_Window>();
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!window || !canvas || !window->canvasRenderModeUseCamera_) return;
    engine::Camera* camera = GetRegisterCamera(cameraName);
    if (!camera) camera = mUI_DefaultCamera_.get();
    if (!camera) camera = GetDefaultRegisterCamera();
    if (camera) {
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    }
    // Windows with autoRegister_ take no order number here. For the others the shared counter
    // rises by one: at 3, this window gets 3 and the next gets 4.
    if (!window->autoRegister_) {
        canvas->SetSortingLayerName(uiLayerToSortingLayerDic_[layer]);
        canvas->SetSortingOrder(sWindowStaticIndex_++);
    }
}

// Takes in an object that already exists. A repeated call does not list it twice, but with
// autoChangeSortingOrder it draws a new, higher order. An object without UI_Window or Canvas still
// counts as added and returns true.
bool UI_Manager::AddWindowToLayer(GameObject* window, const std::string& layer, UIAddType /*addType*/,
                                  bool autoChangeSortingOrder) {
    GameObject* node = GetLayerNode(layer);
    if (!node || !window) return false;
    if (window->transform()->parent() != node->transform()) window->transform()->SetParent(node->transform());
    WindowList& list = LayerListOrCreate(layer);
    if (std::find(list.begin(), list.end(), Ref<GameObject>(window)) == list.end()) list.push_back(window);
    auto* canvas = window->GetComponent<engine::Canvas>();
    if (!window->GetComponent<UI_Window>() || !canvas) return true;
    // The UI default camera replaces whatever the canvas had; without one, the canvas keeps its
    // own camera, and the main camera only fills a gap.
    if (mUI_DefaultCamera_) canvas->SetWorldCamera(mUI_DefaultCamera_.get());
    if (!canvas->worldCamera()) canvas->SetWorldCamera(engine::Camera::main());
    canvas->SetSortingLayerName(uiLayerToSortingLayerDic_[layer]);
    if (autoChangeSortingOrder) canvas->SetSortingOrder(sWindowStaticIndex_++);
    return true;
}

// A null layer searches all layers in the order their lists were made, so if B was made before A,
// a name present in both is found in B. Emptied references are skipped.
GameObject* UI_Manager::FindWindow(const std::string& window, const std::string* layer) {
    for (auto& [name, list] : uiFindWindowsDic_) {
        if (layer && name != *layer) continue;
        for (const auto& w : list)
            if (w && w->name() == window) return w.get();
    }
    return nullptr;
}

// With release false the object stays in the scene and is merely no longer found by name.
bool UI_Manager::RemoveWindowByName(const std::string& layer, const std::string& window, bool release) {
    WindowList* list = LayerList(layer);
    if (!list) return false;
    auto it =
        std::find_if(list->begin(), list->end(), [&](const Ref<GameObject>& w) { return w && w->name() == window; });
    if (it == list->end()) return false;
    GameObject* go = it->get();
    list->erase(it);
    if (release) Destroy(go);
    return true;
}

// Removes the first match only. The list forgets the window at once, even if a delay keeps the
// object alive for a while, so the name can already be reused.
bool UI_Manager::RemoveWindowByName(const std::string& window, bool release, float delay) {
    for (auto& [name, list] : uiFindWindowsDic_) {
        auto it =
            std::find_if(list.begin(), list.end(), [&](const Ref<GameObject>& w) { return w && w->name() == window; });
        if (it == list.end()) continue;
        GameObject* go = it->get();
        list.erase(it);
        if (release) Destroy(go, delay);
        return true;
    }
    return false;
}

bool UI_Manager::RemoveWindowByObj(GameObject* window, bool release) {
    if (!window) return false;
    for (auto& [name, list] : uiFindWindowsDic_) {
        // Compares the object itself and not its name, so a namesake is never removed by mistake.
        auto it = std::find(list.begin(), list.end(), Ref<GameObject>(window));
        if (it == list.end()) continue;
        list.erase(it);
        if (release) Destroy(window);
        return true;
    }
    return false;
}

void UI_Manager::RemoveAllWindowByLayerName(const std::string& layer) {
    if (GameObject* node = GetLayerNode(layer)) {
        engine::Transform* t = node->transform();
        // Runs from the last child down, so the remaining indexes stay valid even if a child
        // leaves the node during the loop. This covers every child of the node, listed or not.
        for (int i = t->childCount() - 1; i >= 0; --i) Destroy(t->GetChild(i)->gameObject());
    }
    if (WindowList* list = LayerList(layer)) list->clear();
}

bool UI_Manager::NotifyWindowRunEnterOrOutAction(const std::string& window, bool enter) {
    for (auto& [name, list] : uiFindWindowsDic_) {
        if (NotifyWindowRunEnterOrOutAction(name, window, enter)) return true;
    }
    return false;
}

bool UI_Manager::NotifyWindowRunEnterOrOutAction(const std::string& layer, const std::string& window, bool enter) {
    WindowList* list = LayerList(layer);
    if (!list) return false;
    for (const auto& w : *list) {
        if (!w || w->name() != window) continue;
        auto* ui = w->GetComponent<UI_Window>();
        // A namesake without UI_Window is passed over and the search goes on, whereas GetWindow
        // stops at the first name match.
        if (!ui) continue;
        if (enter)
            ui->RunEnterAction();
        else
            ui->RunOutAction();
        return true;
    }
    return false;
}

int UI_Manager::GetAllUIWindowCount() const {
    return GetUIWindowCountExcept({});
}

// Leaves out every window bearing a listed name, not just the first. With layers [a, b] and [a],
// plus any number in TopMost, excluding a gives 1.
int UI_Manager::GetUIWindowCountExcept(const std::vector<std::string>& names) const {
    int count = 0;
    for (const auto& [name, list] : uiFindWindowsDic_) {
        if (name == kTopMost) continue;
        for (const auto& w : list) {
            // A window destroyed behind the manager's back still counts until its layer is cleared.
            if (w && std::find(names.begin(), names.end(), w->name()) != names.end()) continue;
            ++count;
        }
    }
    return count;
}

// Empties the lists without destroying objects, and keeps the layer entries and thus their search
// order.
void UI_Manager::clearDataWhenSceneChanged() {
    for (auto& [name, list] : uiFindWindowsDic_) list.clear();
}

// ---- cameras ----

void UI_Manager::RefreshRegisterCamera(engine::Scene* /*scene*/) {
    cameraRegisterDic_.clear();
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        const std::string& name = camera->gameObject()->name();
        // The first camera of a name wins and later ones are logged and skipped. The order matters
        // too, since the first entry serves as the default registered camera.
        if (IsCameraRegister(name)) {
            engine::Log::Error(
                engine::StringFormat::Format("当前场景中存在同名Camera {0},UI管理器中Camera注册异常", name));
            continue;
        }
        cameraRegisterDic_.emplace_back(name, camera);
    }
}

bool UI_Manager::IsCameraRegister(const engine::Camera* camera) const {
    // Null is refused up front, so it cannot match an entry whose reference has become empty.
    return camera && std::any_of(cameraRegisterDic_.begin(), cameraRegisterDic_.end(),
                                 [&](const auto& e) { return e.second.get() == camera; });
}

bool UI_Manager::IsCameraRegister(const std::string& cameraName) const {
    return std::any_of(cameraRegisterDic_.begin(), cameraRegisterDic_.end(),
                       [&](const auto& e) { return e.first == cameraName; });
}

engine::Camera* UI_Manager::GetRegisterCamera(const std::string& cameraName) const {
    // An empty name means that no particular camera was asked for; the null result sends
    // ApplyCreationCanvas on to its next choice.
    if (cameraName.empty()) return nullptr;
    for (const auto& [name, camera] : cameraRegisterDic_)
        if (name == cameraName) return camera.get();
    return nullptr;
}

engine::Camera* UI_Manager::GetDefaultRegisterCamera() const {
    return cameraRegisterDic_.empty() ? nullptr : cameraRegisterDic_.front().second.get();
}

engine::Camera* UI_Manager::GetUIDefaultCamera() const {
    return mUI_DefaultCamera_ ? mUI_DefaultCamera_.get() : engine::Camera::main();
}

void UI_Manager::SetUIDefaultCamera(engine::Camera* camera) {
    mUI_DefaultCamera_ = camera;
}

void UI_Manager::ResetDefaultCamera() {
    mUI_DefaultCamera_ = nullptr;
}

// ---- refresh-event bus ----

void UI_Manager::RegisterRefreshEvent(GameObject* owner, RefreshHandler handler, const std::string& group) {
    if (!owner) return;
    // The group is created on first use. Each owner has one entry per group, and further handlers
    // join the same event: registering twice gives one entry whose two handlers both run on a
    // raise.
    auto& entries = uiElementRefreshEventRegisterDic[group];
    auto it = std::find_if(entries.begin(), entries.end(), [&](const BusEntry& e) { return e.owner.get() == owner; });
    if (it == entries.end()) {
        entries.push_back({owner, std::make_shared<UIElementRefreshEvent>()});
        it = entries.end() - 1;
    }
    it->event->Add(std::move(handler));
}

void UI_Manager::RegisterRefreshEvent(UI_Base* owner, RefreshHandler handler, const std::string& group) {
    if (owner) RegisterRefreshEvent(owner->gameObject(), std::move(handler), group);
}

// Drops all the owner's handlers in every group. It may be called from inside a handler, because
// InvokeRefreshEvent walks its own snapshot.
void UI_Manager::UnRegisterRefreshEvent(GameObject* owner) {
    if (!owner) return;
    Ref<GameObject> key(owner);
    for (auto& [group, entries] : uiElementRefreshEventRegisterDic)
        std::erase_if(entries, [&](const BusEntry& e) { return e.owner == key; });
}

void UI_Manager::UnRegisterRefreshEvent(UI_Base* owner) {
    if (owner) UnRegisterRefreshEvent(owner->gameObject());
}

void UI_Manager::UnRegisterRefreshEvent(const std::string& group) {
    uiElementRefreshEventRegisterDic.erase(group);
}

bool UI_Manager::HasRefreshEvent(std::string_view group) const {
    const auto found = uiElementRefreshEventRegisterDic.find(group);
    // A group stays in the map after its last owner is unregistered, so finding the key is not
    // enough.
    return found != uiElementRefreshEventRegisterDic.end() && !found->second.empty();
}

void UI_Manager::InvokeRefreshEvent(const std::string& parameter, const std::string& group) {
    auto found = uiElementRefreshEventRegisterDic.find(group);
    if (found != uiElementRefreshEventRegisterDic.end()) {
        // A snapshot: handlers may register, unregister or raise groups meanwhile. An owner removed
        // during the pass is not called afterwards (its event is no longer held by the bus).
        std::vector<std::pair<Ref<GameObject>, std::weak_ptr<UIElementRefreshEvent>>> owners;
        for (const auto& e : found->second) owners.emplace_back(e.owner, e.event);
        for (const auto& [owner, weak] : owners) {
            // The lock keeps the event alive during the call, even if a handler unregisters its
            // own owner and the bus lets go of it.
            auto event = weak.lock();
            if (!owner || !event) {
                mCheckNullRemoveSet_.insert({group, owner.InstanceID()});
                continue;
            }
            // An exception is logged and stops here, so the owners that follow still get their
            // call.
            try {
                event->Invoke(parameter);
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("UI_Manager InvokeRefreshEvent error ") + e.what());
            } catch (...) {
                engine::Log::Warning("UI_Manager InvokeRefreshEvent error unknown exception");
            }
        }
    }
    for (const auto& removed : mCheckNullRemoveSet_) {
        auto it = uiElementRefreshEventRegisterDic.find(removed.first);
        if (it == uiElementRefreshEventRegisterDic.end()) continue;
        const auto ownerId = removed.second;
        // The id alone is not enough. An owner that unregisters and registers again during the
        // pass is noted in the set but is alive, and its new entry must stay.
        std::erase_if(it->second, [&](const BusEntry& e) { return e.owner.InstanceID() == ownerId && !e.owner; });
    }
    mCheckNullRemoveSet_.clear();
}

// ---- pop-up queue ----

void UI_Manager::AddPopUiAction(int priority, PopUpFactory factory, float delay) {
    // Sorting waits until an entry is taken, so a late entry of high priority still overtakes
    // those already waiting. The window is not made before its turn.
    mPopList_.push_back({priority, std::move(factory), delay});
}

void UI_Manager::Update() {
    StepPopUpQueue();
}

// Opens at most one window per call, and none while the current one still exists. Entries queued
// with priorities 1, 5, 5 leave as first 5, second 5, then 1.
void UI_Manager::StepPopUpQueue() {
    if (mCurPopUpWindow_) return;
    if (mPopList_.empty()) return;
    // The gap runs only while no pop-up is open and another is waiting, in unscaled time. The step
    // that uses it up still returns: a delay of 0.5 with steps of 0.2 goes 0.3, 0.1, -0.1, and the
    // next window opens on the fourth step.
    if (mInterval_ > 0) {
        mInterval_ -= static_cast<float>(engine::Time::unscaledDeltaTime());
        return;
    }
    // Equal priorities leave in the order they were queued.
    std::stable_sort(mPopList_.begin(), mPopList_.end(),
                     [](const PopUpEntry& a, const PopUpEntry& b) { return a.priority > b.priority; });
    PopUpEntry entry = std::move(mPopList_.front());
    // The entry is out of the list before its factory runs, because the factory may queue more
    // pop-ups and so reallocate the list.
    mPopList_.erase(mPopList_.begin());
    UI_WindowBase* window = entry.factory ? entry.factory() : nullptr;
    mCurPopUpWindow_ = window;
    // The delay belongs to the window just opened and separates it from the one after. A factory
    // that yields nothing leaves no gap, so the next step tries the next entry.
    mInterval_ = window ? entry.delay : 0.0f;
}

// Touches static state only and so needs no instance; windows, registries and queue stay as they
// are.
void UI_Manager::Internal_Reset() {
    uiGlobleDataInitialized_ = false;
    sWindowStaticIndex_ = 0;
}

ENGINE_REGISTER_TYPE(UI_Manager);
ENGINE_RESET_HOOK(&UI_Manager::Internal_Reset)

namespace {
// Initialising this constant is what registers the start-up call, during static initialisation;
// its value is not read.
[[maybe_unused]] const bool registered = [] {
    engine::Runtime::AddBeforeFirstSceneLoad([] { UI_Manager::OnInitializeLoad(); });
    return true;
}();
}  // namespace

}  // namespace game
