#include "ui/UI_WindowBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Transform.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"

#include <utility>

namespace game {

namespace {
constexpr const char* kShieldGroup = "ShieldAllInput";
constexpr const char* kPaymentGroup = "PaymentResultWithPayload";
}  // namespace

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

void UI_WindowBase::SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void UI_WindowBase::SetShown(engine::Component* control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

void UI_WindowBase::SetShown(engine::Transform* root, std::string_view path, bool shown) {
    if (root) SetShown(root->Find(path), shown);
}

void UI_WindowBase::RegisterBackKey(std::function<void()> closeAction) {
    leavesBackKey_ = true;
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(gameObject(), std::move(closeAction));
}

void UI_WindowBase::RefuseClicksUntilDestroyed() {
    if (!Link<IGameManager>::IsBound()) return;
    refusedClicks_ = true;
    GameController().SetIsClickResponse(false);
}

void UI_WindowBase::CloseRefusingClicks() {
    RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_WindowBase::ListenForPaymentResults() {
    UI_Manager* manager = UI_Manager::GetInstance();
    if (!manager) return;
    hearsPayments_ = true;
    manager->RegisterRefreshEvent(
        gameObject(),
        [this](const std::string& argument) {
            int payId = 0;
            if (!engine::StringFormat::TryParseInt(argument, payId)) {
                engine::Log::Warning(gameObject()->name() + ": payment result \"" + argument + "\" names no pay id");
                payId = 0;
            }
            const int chargeType =
                Link<IGameRunningData>::IsBound() ? RunningData().GetChargeInfoTypeFromPayId(payId) : -1;
            OnPaymentResult(chargeType, payId);
        },
        kPaymentGroup);
}

// The teardown half of the helpers above; the window manager is asked for only when it exists.
void UI_WindowBase::LeaveOnDestroy() {
    if (hearsPayments_ && Link<IGameManager>::IsBound() && GameController().IsPurchaseInFlight())
        engine::Log::Info(gameObject()->name() + ": destroyed with a payment in flight; its result is not delivered");
    hearsPayments_ = false;
    // The flag the close cleared is set again here; leaving the back-key stack sets it too.
    if (std::exchange(refusedClicks_, false) && Link<IGameManager>::IsBound())
        GameController().SetIsClickResponse(true);
    if (std::exchange(leavesBackKey_, false) && BackKeyControl::IsInstantiated())
        BackKeyControl::GetInstance()->removeUIWindow(gameObject());
}

void UI_WindowBase::OnDestroy() {
    LeaveOnDestroy();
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
