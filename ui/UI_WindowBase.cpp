/*
 * Carries a window from Start to OnDestroy and undoes on the way out what it set up. Start raises
 * the input shield and then calls Init; Close runs its hook and asks for destruction; OnDestroy
 * drops the payment, click and back-key entries, lowers the shield and tells the callbacks. A
 * derived class that overrides Start or OnDestroy must call the base method, or these steps are
 * lost.
 */
#include "ui/UI_WindowBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <utility>

namespace game {

engine::Transform* UI_WindowBase::Transform() {
    return transform();
}

void UI_WindowBase::Show() {
    gameObject()->SetActive(true);
    OnShow();
}

// The reverse order of Show: both hooks run while the object is still switched on.
void UI_WindowBase::Hide() {
    OnHide();
    gameObject()->SetActive(false);
}

// OnClose runs before any removal, so it can still use the window. The direct Destroy is the
// fallback when there is no manager or it reports that it did not remove this object.
void UI_WindowBase::Close(bool /*destroy*/) {
    OnClose();
    UI_Manager* manager = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (!manager || !manager->RemoveWindowByObj(gameObject(), true)) Destroy(gameObject());
}

void UI_WindowBase::Start() {
    if (InputControlTag) {
        if (UI_Manager* manager = UI_Manager::GetInstance()) {
            // Records that the shield was raised, so that OnDestroy sends the matching "Open". A
            // window destroyed before Start, or started without a manager, sends none.
            shieldRaised_ = true;
            manager->InvokeRefreshEvent("Close", RefreshGroups::kShieldAllInput);
        }
    }
    // Init comes after the shield event, so a derived Init runs with "Close" already sent.
    Init();
}

void UI_WindowBase::SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void UI_WindowBase::SetShown(engine::Component* control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

void UI_WindowBase::SetShown(engine::Transform* root, std::string_view path, bool shown) {
    // The child found goes to the component overload, which skips a null, so a path that matches
    // nothing is harmless.
    if (root) SetShown(root->Find(path), shown);
}

void UI_WindowBase::RegisterBackKey(std::function<void()> closeAction) {
    backKey_.Join(gameObject(), std::move(closeAction));
}

void UI_WindowBase::RejoinBackKey(std::function<void()> closeAction) {
    backKey_.Rejoin(gameObject(), std::move(closeAction));
}

void UI_WindowBase::RefuseClicksUntilDestroyed() {
    clicks_.RefuseUntilDestroyed();
}

void UI_WindowBase::CloseRefusingClicks() {
    // Must precede Close, which may start the exit or the destruction at once.
    RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_WindowBase::ListenForPaymentResults() {
    payments_.Listen(gameObject(), PaymentListener::KindHandler(
                                       [this](int chargeType, int payId) { OnPaymentResult(chargeType, payId); }));
}

void UI_WindowBase::ListenForPaymentPayloads() {
    payments_.Listen(gameObject(), PaymentListener::PayloadHandler(
                                       [this](const std::string& payload) { OnPaymentPayload(payload); }));
}

// The teardown half of the helpers above; the window manager is asked for only when it exists.
void UI_WindowBase::LeaveOnDestroy() {
    payments_.OwnerDestroyed();
    // The flag the close cleared is set again here; leaving the back-key stack sets it too.
    clicks_.OwnerDestroyed();
    backKey_.OwnerDestroyed();
}

// The window's own entries go first, then its OnDestroyCallBack, then the bus, and the shared
// close callback last.
void UI_WindowBase::OnDestroy() {
    LeaveOnDestroy();
    if (OnDestroyCallBack) OnDestroyCallBack();
    UI_Manager* manager = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
    if (manager) {
        if (InputControlTag && shieldRaised_) manager->InvokeRefreshEvent("Open", RefreshGroups::kShieldAllInput);
        // Drops what this object registered on the refresh bus, so that no later event is sent to
        // a destroyed window.
        manager->UnRegisterRefreshEvent(gameObject());
    }
    // Cleared so that a repeated call cannot send a second "Open".
    shieldRaised_ = false;
    // The callback gets a window in the middle of its destruction and must not keep the pointer.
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
