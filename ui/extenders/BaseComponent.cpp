/*
 * Finds or builds the root canvas object that self-built views hang from, and places a component
 * below it. Nothing is cached: both the root and the event system are looked up by name on every
 * call, so the scene itself holds the state.
 */
#include "ui/extenders/BaseComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"

namespace game {

namespace {
constexpr const char* kRootName = "VelkUI";
constexpr const char* kEventName = "VelkUIEvent";
}  // namespace

engine::Transform* BaseComponent::EnsureRoot() {
    engine::GameObject* root = engine::GameObject::Find(kRootName);
    if (!root) {
        root = engine::GameObject::Create(kRootName, nullptr, true);
        int uiLayer = engine::ProjectSettings::NameToLayer("UI");
        // A negative index means the project has no such layer; the root then keeps the layer it
        // was created with.
        if (uiLayer >= 0) root->SetLayer(uiLayer);
        root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1080});
        scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
        root->AddComponent<engine::GraphicRaycaster>();
    }
    // The toolkit's event system reads the pointer itself; no separate input module is needed.
    if (!engine::GameObject::Find(kEventName))
        engine::GameObject::Create(kEventName)->AddComponent<engine::EventSystem>();
    return root->transform();
}

void BaseComponent::AddTo(engine::Transform* parent) {
    engine::Transform* root = EnsureRoot();
    if (!parent) {
        transform()->SetParent(root);
        return;
    }
    // The walk starts at the parent itself, so passing the root or anything below it moves nothing
    // but this component.
    engine::Transform* t = parent;
    while (t && t->name() != kRootName) t = t->parent();
    if (!t) {
        // The root takes the parent's old place before the parent goes under it: Page > Panel
        // becomes Page > VelkUI > Panel. The old place must be read first, since the second move
        // changes it.
        if (engine::Transform* former = parent->parent()) root->SetParent(former);
        parent->SetParent(root);
    }
    transform()->SetParent(parent);
}

}  // namespace game
