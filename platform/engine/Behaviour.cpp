/*
 * Turns changes of the enabled flag into lifecycle calls and runs a behaviour's timed work as
 * routines it owns. Named coroutines and invokes both go to Routines::Start with this behaviour as
 * owner; an invoke differs by its prefixed name, which cancelling and querying look for. Handlers
 * and routine factories are looked up by name in TypeRegistry, so a name that isn't registered
 * shows up as a logged error at run time.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {
// Invokes run as routines under a reserved name, so StopAllCoroutines leaves them alone.
constexpr std::string_view kInvokePrefix = "\x01invoke:";
std::string InvokeName(std::string_view method) {
    return std::string(kInvokePrefix) + std::string(method);
}
}  // namespace

// A running InvokeRoutine holds a raw pointer to this behaviour, so routines have to be stopped
// before its memory goes.
Behaviour::~Behaviour() {
    Lifecycle::Forget(this);
    Routines::StopAll(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already stored here, so a change made before Awake or on an inactive object is
    // kept without running a hook.
    if (ObjectStore::IsDestroying(this) || !gameObject() || !gameObject()->activeInHierarchy() || !awoken_) return;
    // Comparing with engineEnabled_ keeps the hooks paired: Enable isn't repeated on a behaviour
    // already enabled, nor Disable on one that isn't.
    if (value && !engineEnabled_)
        Lifecycle::Enable(this);
    else if (!value && engineEnabled_)
        Lifecycle::Disable(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !faulted_ && gameObject() && gameObject()->activeInHierarchy();
}

int Behaviour::executionOrder() const {
    // Asked of the registry once. emptyHooks_ is filled in the same step, so it stays 0 until this
    // method has run.
    if (!orderKnown_) {
        const TypeInfo* info = TypeRegistry::Of(this);
        executionOrder_ = info ? info->executionOrder : 0;
        emptyHooks_ = info ? info->emptyFrameHooks : 0;
        orderKnown_ = true;
    }
    return executionOrder_;
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Routines::Start(std::move(routine), this);
}

Coroutine Behaviour::StartCoroutine(std::string_view name, const MessageArg& arg) {
    const RoutineFactory* f = TypeRegistry::FindRoutine(this, name);
    if (!f) {
        Log::Errorf("Coroutine '{}' couldn't be started: no such routine on '{}'", name, gameObject()->name());
        return {};
    }
    // Checked before the factory is called, so no routine object is created for an inactive game
    // object.
    if (!gameObject()->activeInHierarchy()) {
        Log::Errorf("Coroutine '{}' couldn't be started because the game object '{}' is inactive!", name,
                    gameObject()->name());
        return {};
    }
    return Routines::Start((*f)(this, arg), this, std::string(name));
}

void Behaviour::StopCoroutine(const Coroutine& c) {
    Routines::Stop(c);
}

void Behaviour::StopCoroutine(std::string_view name) {
    Routines::StopNamed(this, name);
}

void Behaviour::StopAllCoroutines() {
    Routines::StopAll(this, false);
}

// Takes the name by value, since the coroutine outlives the caller's string_view. With delay 2 and
// repeatRate 0.5 the calls fall due at about 2, 2.5 and 3 seconds; with repeatRate 0 it ends after
// the first.
Routine Behaviour::InvokeRoutine(std::string method, double delay, double repeatRate) {
    co_await WaitForSeconds(delay);
    for (;;) {
        if (IsFaulted()) co_return;
        // Looked up again on each round, so an unknown name is reported when the delay is over,
        // not when Invoke is called.
        if (const MessageHandler* h = TypeRegistry::FindHandler(this, method)) {
            // A repeating invoke goes on after a call that threw.
            GameCall::Run(this, method, [h, this] { (*h)(this, MessageArg{}); });
        } else {
            Log::Errorf("Trying to Invoke method: {}.{} couldn't be called.", gameObject()->name(), method);
            co_return;
        }
        if (repeatRate <= 0) co_return;
        co_await WaitForSeconds(repeatRate);
    }
}

void Behaviour::Invoke(std::string_view method, double delay) {
    InvokeRepeating(method, delay, 0);
}

void Behaviour::InvokeRepeating(std::string_view method, double delay, double repeatRate) {
    // An inactive object drops the invoke without a log line, unlike a coroutine started by name.
    if (!gameObject()->activeInHierarchy()) return;
    Routines::Start(InvokeRoutine(std::string(method), delay, repeatRate), this, InvokeName(method));
}

void Behaviour::CancelInvoke() {
    Routines::StopNamed(this, kInvokePrefix, true);
}

void Behaviour::CancelInvoke(std::string_view method) {
    Routines::StopNamed(this, InvokeName(method));
}

bool Behaviour::IsInvoking() const {
    return Routines::AnyNamed(this, kInvokePrefix, true);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return Routines::AnyNamed(this, InvokeName(method));
}

}  // namespace engine
