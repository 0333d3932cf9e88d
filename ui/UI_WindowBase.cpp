#include "ui/UI_WindowBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {
constexpr const char* kShieldGroup = "ShieldAllInput";
}

engine::Transform* UI_WindowBase::Transform() {
    return transform();
}

void UI_WindowBase::Show() {
    gameObject()->SetActive(true);
    OnShow();
}

void UI_WindowBase::Hide() {
    OnHide();
    gameObject()->SetActive(false);
}

void UI_WindowBase::Close(bool /*destroy*/) {
    OnClose();
    UI_Manager* manager = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (!manager || !manager->RemoveWindowByObj(gameObject(), true)) Destroy(gameObject());
}

void UI_WindowBase::Start() {
    if (InputControlTag) {
        if (UI_Manager* manager = UI_Manager::GetInstance()) {
            shieldRaised_ = true;
            manager->InvokeRefreshEvent("Close", kShieldGroup);
        }
    }
    Init();
}

void UI_WindowBase::OnDestroy() {
    if (OnDestroyCallBack) OnDestroyCallBack();
    UI_Manager* manager = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (manager) {
        if (InputControlTag && shieldRaised_) manager->InvokeRefreshEvent("Open", kShieldGroup);
        manager->UnRegisterRefreshEvent(gameObject());
    }
    shieldRaised_ = false;
    if (InvokeCloseCallBack && OnCloseCallBack) OnCloseCallBack(this);
}

void UI_WindowBase::ShowLog(const std::string& className, const std::string& content) {
    engine::Debug::Log("[ " + className + ":]" + content);
}

void UI_WindowBase::Reflect(engine::TypeBuilder<UI_WindowBase>& t) {
    t.Field("InvokeCloseCallBack", &UI_WindowBase::InvokeCloseCallBack);
    t.Field("InputControlTag", &UI_WindowBase::InputControlTag);
}

ENGINE_REGISTER_TYPE(UI_WindowBase);

}  // namespace game
