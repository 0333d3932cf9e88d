/*
 * Keeps, for each scene, an ordered list of window names per layer, and the operations that edit
 * it. The per-scene edits do nothing when the layer or window is not found, and deleting a layer's
 * last window also removes the layer. The whole asset is loaded through the shared registry
 * loader, and AddScene keeps scene paths unique.
 */
#include "ui/UI_SceneRegisterData.h"

#include "platform/engine/Log.h"
#include "ui/VelkData.h"

#include <algorithm>

namespace game {

void UI_SceneRegisterAtomData::Reflect(engine::TypeBuilder<UI_SceneRegisterAtomData>& t) {
    t.Field("scenePath_", &UI_SceneRegisterAtomData::scenePath_);
    t.Field("sceneLayerDic_", &UI_SceneRegisterAtomData::sceneLayerDic_);
}

void UI_SceneRegisterAtomData::DeleteLayer(const std::string& layer) {
    sceneLayerDic_.erase(layer);
}

void UI_SceneRegisterAtomData::DeleteWindow(const std::string& layer, const std::string& window) {
    auto it = sceneLayerDic_.find(layer);
    if (it == sceneLayerDic_.end()) return;
    auto& list = it->second;
    auto w = std::find(list.begin(), list.end(), window);
    // Only the first match goes, so a name listed twice stays once.
    if (w != list.end()) list.erase(w);
    // After this erase both `it` and `list` are invalid, so it has to be the last step.
    if (list.empty()) sceneLayerDic_.erase(it);
}

// Swaps the window with its predecessor: moving C in [A, B, C] gives [A, C, B]. The first window
// stays put, since w - 1 would step before the list.
void UI_SceneRegisterAtomData::MoveWindowForward(const std::string& layer, const std::string& window) {
    auto it = sceneLayerDic_.find(layer);
    if (it == sceneLayerDic_.end()) return;
    auto& list = it->second;
    auto w = std::find(list.begin(), list.end(), window);
    if (w != list.end() && w != list.begin()) std::iter_swap(w, w - 1);
}

// The mirror of MoveWindowForward: moving A in [A, B, C] gives [B, A, C], and the last window
// stays put.
void UI_SceneRegisterAtomData::MoveWindowBackward(const std::string& layer, const std::string& window) {
    auto it = sceneLayerDic_.find(layer);
    if (it == sceneLayerDic_.end()) return;
    auto& list = it->second;
    auto w = std::find(list.begin(), list.end(), window);
    if (w != list.end() && w + 1 != list.end()) std::iter_swap(w, w + 1);
}

void UI_SceneRegisterData::Reflect(engine::TypeBuilder<UI_SceneRegisterData>& t) {
    t.Field("dataList_", &UI_SceneRegisterData::dataList_);
}

engine::Ref<UI_SceneRegisterData> UI_SceneRegisterData::getData() {
    return LoadVelkData<UI_SceneRegisterData>();
}

// Paths are compared exactly, case included. A successful add can reallocate dataList_, so
// references to its elements must not be kept across the call.
bool UI_SceneRegisterData::AddScene(const std::string& scenePath) {
    bool present =
        std::any_of(dataList_.begin(), dataList_.end(), [&](const auto& d) { return d.scenePath_ == scenePath; });
    if (present) {
        engine::Log::Error("已注册场景");
        return false;
    }
    dataList_.push_back({scenePath, {}});
    return true;
}

ENGINE_REGISTER_TYPE(UI_SceneRegisterData);

}  // namespace game
