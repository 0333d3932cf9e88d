#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/BackKeyEntry.h"
#include "ui/ClickRefusal.h"
#include "ui/IWindow.h"
#include "ui/PaymentListener.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// Base of every window class: lifecycle, the input shield while it lives, and the
// bus registrations it drops when destroyed.
class UI_WindowBase : public engine::Behaviour, public IWindow {
public:
    // Run with the window when it is destroyed and its InvokeCloseCallBack is set.
    static inline std::function<void(UI_WindowBase*)> OnCloseCallBack;
    bool InvokeCloseCallBack = false;
    std::function<void()> OnDestroyCallBack;
    bool InputControlTag = true;

    engine::Transform* Transform() final;
    void Show() final;
    void Hide() final;
    // Always destroys: through the window manager when it holds the window, else directly.
    void Close(bool destroy) final;
    void ClearUIComponents() override {}
    void Init() override {}

    static void Reflect(engine::TypeBuilder<UI_WindowBase>& t);

    // The one way to show or hide a control or an object; a missing one (already logged by its binding) is skipped.
    static void SetShown(engine::GameObject* object, bool shown);
    static void SetShown(engine::Component* control, bool shown);
    template <class C>
    static void SetShown(const engine::Ref<C>& control, bool shown) {
        SetShown(control.get(), shown);
    }
    // Children a holder does not bind (names without a control prefix), by path below `root`.
    static void SetShown(engine::Transform* root, std::string_view path, bool shown);

protected:
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}

    // The back key runs `closeAction` while this window is on top (none: the key does nothing then). The window
    // leaves the stack when it is destroyed.
    void RegisterBackKey(std::function<void()> closeAction);
    // The same, leaving the stack first (which lets clicks through): the window comes back on top.
    void RejoinBackKey(std::function<void()> closeAction);
    // For a window that joins the stack only sometimes, or later: it leaves it when destroyed all the same, which
    // lets clicks through again.
    void LeaveBackKeyWhenDestroyed() { backKey_.LeaveWhenDestroyed(gameObject()); }
    // For a teardown that must leave the stack before its own later steps: the base does not leave again.
    void LeaveBackKeyNow() { backKey_.LeaveForGood(); }
    // A close the player asked for: clicks are refused while the exit plays and until this window is destroyed,
    // which lets them through again.
    void RefuseClicksUntilDestroyed();
    // The same, then Close.
    void CloseRefusingClicks();

    // Payment results ("PaymentResultWithPayload") reach OnPaymentResult while this window lives. A result that
    // comes back after the window was destroyed is not delivered.
    void ListenForPaymentResults();
    // `chargeType` is the kind of the product paid for (-1 when its pay id is unknown).
    virtual void OnPaymentResult(int chargeType, int payId) { (void)chargeType, (void)payId; }
    // The same results as raised, for a window that reads the payload itself (nothing is warned of):
    // they reach OnPaymentPayload.
    void ListenForPaymentPayloads();
    virtual void OnPaymentPayload(const std::string& payload) { (void)payload; }

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { OnDestroyCallBack = nullptr; }

    // "[ UI_Name:]" and the content, as the generated classes log.
    static void ShowLog(const std::string& className, const std::string& content);

private:
    void LeaveOnDestroy();

    bool shieldRaised_ = false;  // "Open" is owed only after a "Close"
    BackKeyEntry backKey_;
    ClickRefusal clicks_;
    PaymentListener payments_;
};

}  // namespace game
