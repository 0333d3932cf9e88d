#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {

class UI_Base;
class UI_WindowBase;

// The one window manager: layers, windows opened by name, scene windows, the
// refresh-event bus and the pop-up queue.
class UI_Manager : public Singleton<UI_Manager> {
public:
    enum class UIAddType : std::int32_t { eNone = 0, eMonopolize = 1, eSuperposition = 2 };
    using UIElementRefreshEvent = engine::Event<const std::string&>;
    using RefreshHandler = std::function<void(const std::string&)>;
    using PopUpFactory = std::function<UI_WindowBase*()>;
    struct PopUpEntry {
        int priority = 0;
        PopUpFactory factory;
        float delay = 0;
    };

    static constexpr const char* uiRootNodeName_ = "VELK_UI_ROOT_NODE";
    static inline std::string uiAutoPopByEditorKey_ = "uiAutoPopByEditorKey";

    // Engine start-up hook, before the first scene loads.
    static void OnInitializeLoad();
    void InitWhenEngineInitialize();
    void OnSceneChange(engine::Scene* previous, engine::Scene* next) { InitWhenSceneChange(previous, next); }
    void InitWhenSceneChange(engine::Scene* previous, engine::Scene* next);

    // T is the scene-object type for the window object itself, else one of its components.
    template <class T>
    T* CreateAndAddWindowByName(const std::string& window, const std::string& layer, UIAddType addType,
                                const std::string& cameraName = "") {
        return Pick<T>(CreateWindowObject(window, layer, addType, cameraName));
    }
    bool AddWindowToLayer(engine::GameObject* window, const std::string& layer, UIAddType addType,
                          bool autoChangeSortingOrder);

    // Component T of the first live window of that name; nothing when that window lacks it.
    template <class T>
    T* GetWindow(const std::string& window) {
        return Pick<T>(FindWindow(window, nullptr));
    }
    template <class T>
    T* GetWindow(const std::string& window, const std::string& layer) {
        return Pick<T>(FindWindow(window, &layer));
    }
    bool IsWindowExist(const std::string& window) { return FindWindow(window, nullptr) != nullptr; }

    bool RemoveWindowByName(const std::string& layer, const std::string& window, bool release);
    bool RemoveWindowByName(const std::string& window, bool release, float delay);
    // Literal names would otherwise also convert to the (window, release, delay) form.
    bool RemoveWindowByName(const char* layer, const char* window, bool release) {
        return RemoveWindowByName(std::string(layer), std::string(window), release);
    }
    bool RemoveWindowByObj(engine::GameObject* window, bool release);
    void RemoveAllWindowByLayerName(const std::string& layer);
    bool NotifyWindowRunEnterOrOutAction(const std::string& window, bool enter);
    bool NotifyWindowRunEnterOrOutAction(const std::string& layer, const std::string& window, bool enter);

    // Windows of every layer but "TopMost".
    int GetAllUIWindowCount() const;
    int GetUIWindowCountExcept(const std::vector<std::string>& names) const;
    void clearDataWhenSceneChanged();

    const std::vector<std::string>& GetRegisterLayerNames() const { return uiLayerNameList_; }
    const std::map<std::string, engine::Ref<engine::GameObject>>& GetRegisterPrototypeWindowDic() const {
        return uiWindowNamePrefabObjDic_;
    }
    const std::map<std::string, std::string>& GetRegisterPrefabPathWindowDic() const { return uiWindowPrefabPathDic_; }
    static bool IsGlobleDataInitialized() { return uiGlobleDataInitialized_; }
    engine::GameObject* GetLayerNode(const std::string& layer) const;
    engine::GameObject* GetRootNode() const { return uiRootNode_.get(); }

    void RefreshRegisterCamera(engine::Scene* scene);
    bool IsCameraRegister(const engine::Camera* camera) const;
    bool IsCameraRegister(const std::string& cameraName) const;
    engine::Camera* GetRegisterCamera(const std::string& cameraName) const;
    engine::Camera* GetDefaultRegisterCamera() const;
    engine::Camera* GetUIDefaultCamera() const;
    void SetUIDefaultCamera(engine::Camera* camera);
    void ResetDefaultCamera();
    static void ResetWindowsSortingOder(int order) { sWindowStaticIndex_ = order; }
    // The start-up flag and the order counter back to their start (a reset hook).
    static void Internal_Reset();
    static int WindowsSortingOder() { return sWindowStaticIndex_; }

    // Refresh-event bus.
    void RegisterRefreshEvent(engine::GameObject* owner, RefreshHandler handler, const std::string& group);
    void RegisterRefreshEvent(UI_Base* owner, RefreshHandler handler, const std::string& group);
    void UnRegisterRefreshEvent(engine::GameObject* owner);
    void UnRegisterRefreshEvent(UI_Base* owner);
    void UnRegisterRefreshEvent(const std::string& group);
    void InvokeRefreshEvent(const std::string& parameter, const std::string& group);
    // Whether anything is registered for the group, asked without copying its name.
    bool HasRefreshEvent(std::string_view group) const;

    // Pop-up queue: one queued window open at a time, highest priority first.
    void AddPopUiAction(int priority, PopUpFactory factory, float delay);

    void Update() override;
    void Awake() override;

private:
    struct BusEntry {
        engine::Ref<engine::GameObject> owner;
        std::shared_ptr<UIElementRefreshEvent> event;
    };
    using WindowList = std::vector<engine::Ref<engine::GameObject>>;

    template <class T>
    static T* Pick(engine::GameObject* go) {
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return go;
        else
            return go->GetComponent<T>();
    }
    engine::GameObject* CreateWindowObject(const std::string& window, const std::string& layer, UIAddType addType,
                                           const std::string& cameraName);
    engine::GameObject* FindWindow(const std::string& window, const std::string* layer);
    WindowList* LayerList(const std::string& layer);
    WindowList& LayerListOrCreate(const std::string& layer);
    void ApplyCreationCanvas(engine::GameObject* go, const std::string& layer, const std::string& cameraName);
    void LoadRegistries();
    void StepPopUpQueue();

    // Pop-up queue.
    float mInterval_ = 0;
    engine::Ref<UI_WindowBase> mCurPopUpWindow_;
    std::vector<PopUpEntry> mPopList_;
    std::set<std::pair<std::string, int>> mCheckNullRemoveSet_;  // (group, owner instance id)

    static inline bool uiGlobleDataInitialized_ = false;
    std::map<std::string, int> uiLayerNameIndexDic_;
    std::vector<std::string> uiLayerNameList_;
    std::map<std::string, engine::Ref<engine::GameObject>> uiLayerNameNodeDic_;
    std::map<std::string, std::string> uiLayerToSortingLayerDic_;
    std::map<std::string, engine::Ref<engine::GameObject>> uiWindowNamePrefabObjDic_;
    std::map<std::string, std::string> uiWindowPrefabPathDic_;
    std::map<std::string, std::map<std::string, std::vector<std::string>>> uiSceneLayerWindowDic_;
    engine::Ref<engine::GameObject> uiRootNode_;
    // Layers in the order their lists were first made since the last scene change.
    std::vector<std::pair<std::string, WindowList>> uiFindWindowsDic_;
    std::vector<std::pair<std::string, engine::Ref<engine::Camera>>> cameraRegisterDic_;
    engine::Ref<engine::Camera> mUI_DefaultCamera_;
    std::map<std::string, std::vector<BusEntry>, std::less<>> uiElementRefreshEventRegisterDic;
    static inline int sWindowStaticIndex_ = 0;
};

}  // namespace game
