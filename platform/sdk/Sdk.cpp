/*
 * Routes game calls to the installed SDK backend and carries messages the other way, from the SDK
 * to the scene. Calls go straight through on the caller's thread, except that an empty class
 * handle or null target answers a default. Messages are queued from any thread and handed over in
 * batches by DeliverMessages. Both directions share one mutex-guarded state, and neither backend
 * calls nor deliverers run while it is locked.
 */
#include "platform/sdk/Sdk.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {

struct SdkState {
    std::mutex mutex;
    std::shared_ptr<SdkBackend> backend = std::make_shared<AbsentSdk>();
    std::deque<SdkMessage> queue;
    Sdk::Deliverer deliverer;
    Sdk::Deliverer defaultDeliverer;
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Hands out a shared copy so that the backend outlives a call even if it is replaced meanwhile,
// and frees the lock before the backend runs: one that calls SendMessage during a call, as FakeSdk
// does, would otherwise deadlock.
std::shared_ptr<SdkBackend> CurrentBackend() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.backend;
}

}  // namespace

SdkValue SdkClass::Invoke(const SdkCall& call) const {
    if (!*this) return SdkDefault(call.result);
    return CurrentBackend()->Call(call);
}

SdkObject SdkClass::Construct(const SdkCall& call) const {
    if (!*this) return {};
    return CurrentBackend()->NewObject(call);
}

SdkValue Sdk::InvokeMethod(const SdkCall& call) {
    if (!call.target) return SdkDefault(call.result);
    return CurrentBackend()->Call(call);
}

void Sdk::SetBackend(std::shared_ptr<SdkBackend> backend) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend = backend ? std::move(backend) : std::make_shared<AbsentSdk>();
}

void Sdk::UseAbsent() {
    SetBackend(nullptr);
}

SdkBackend& Sdk::Backend() {
    // The state keeps the backend alive until it is replaced, which happens only on the main thread.
    return *CurrentBackend();
}

SdkClass Sdk::FindClass(std::string_view className) {
    if (className.empty()) return {};
    std::string name(className);
    if (!CurrentBackend()->HasClass(name)) return {};
    return SdkClass(std::move(name));
}

SdkObject Sdk::CurrentActivity() {
    return CurrentBackend()->CurrentActivity();
}

void Sdk::SendMessage(std::string object, std::string method, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.queue.push_back({std::move(object), std::move(method), std::move(text)});
}

std::size_t Sdk::PendingMessageCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

std::size_t Sdk::DeliverMessages() {
    auto& s = State();
    {
        // Most frames bring none, and even an empty deque allocates.
        std::lock_guard lock(s.mutex);
        if (s.queue.empty()) return 0;
    }
    std::deque<SdkMessage> batch;
    Deliverer deliverer;
    {
        std::lock_guard lock(s.mutex);
        // Swapping takes the whole queue at once, so handlers can send while the batch is
        // delivered, and what they send stays for the next run. With three queued and one lacking
        // a receiver, the result is 2.
        batch.swap(s.queue);
        // Copied, so replacing the deliverer from a handler first affects the next batch.
        deliverer = s.deliverer ? s.deliverer : s.defaultDeliverer;
    }
    std::size_t delivered = 0;
    for (const SdkMessage& m : batch) {
        bool received = false;
        // A handler's own exception is logged where it is called; this is the deliverer's.
        if (!GameCall::RunNamed([&m] { return "SDK message delivery to " + m.object + "." + m.method; },
                                [&] { received = deliverer && deliverer(m); }))
            continue;
        if (received) {
            ++delivered;
        } else {
            // The text may carry account data, so only the address is logged.
            Log::Warningf("SDK message {}.{} has no receiver", m.object, m.method);
        }
    }
    return delivered;
}

void Sdk::SetDeliverer(Deliverer deliverer) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.deliverer = std::move(deliverer);
}

void Sdk::SetDefaultDeliverer(Deliverer deliverer) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.defaultDeliverer = std::move(deliverer);
}

// Leaves defaultDeliverer in place, so what was registered as the default serves again once the
// override is cleared.
void Sdk::Internal_Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.backend = std::make_shared<AbsentSdk>();
    s.queue.clear();
    s.deliverer = nullptr;
}

ENGINE_RESET_HOOK(&Sdk::Internal_Reset)

}  // namespace engine
