#pragma once

#include "platform/sdk/SdkBackend.h"
#include "platform/sdk/SdkValue.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A handle of an SDK class; empty when the class could not be opened, and then every call answers its
// result type's default without reaching any backend.
class SdkClass {
public:
    SdkClass() = default;
    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }

    // Synchronous, main thread. Arguments: bool, integers (32 or 64 bit), float, double, text, nullptr or an
    // SdkObject. R: void, bool, int32_t, int64_t, double, std::string or std::optional<std::string> (null kept).
    template <class R = void, class... A>
    R CallStatic(std::string_view method, A&&... args) const {
        SdkCall call{name_,
                     std::string(method),
                     {sdk_detail::ToValue(std::forward<A>(args))...},
                     sdk_detail::TypeOf<R>(),
                     SdkObject{}};
        return sdk_detail::FromValue<R>(Invoke(call));
    }
    // A new object of this class; null on an empty handle.
    template <class... A>
    SdkObject NewObject(A&&... args) const {
        SdkCall call{name_, "<init>", {sdk_detail::ToValue(std::forward<A>(args))...}, SdkType::Object, SdkObject{}};
        return Construct(call);
    }

private:
    friend class Sdk;
    explicit SdkClass(std::string name) : name_(std::move(name)) {}
    SdkValue Invoke(const SdkCall& call) const;
    SdkObject Construct(const SdkCall& call) const;
    std::string name_;
};

// A text message from the SDK to a scene object's method, by names.
struct SdkMessage {
    std::string object;
    std::string method;
    std::string text;
    bool operator==(const SdkMessage&) const = default;
};

// The seam between the game and the device SDK.
class Sdk {
public:
    // Absent until a backend is set.
    static void SetBackend(std::shared_ptr<SdkBackend> backend);
    static void UseAbsent();
    static SdkBackend& Backend();

    // An empty handle (no exception) when the backend has no such class.
    static SdkClass FindClass(std::string_view className);
    static SdkObject CurrentActivity();
    // A call on an object the SDK made; a null target answers the result type's default.
    template <class R = void, class... A>
    static R CallMethod(SdkObject target, std::string_view method, A&&... args) {
        SdkCall call{
            {}, std::string(method), {sdk_detail::ToValue(std::forward<A>(args))...}, sdk_detail::TypeOf<R>(), target};
        return sdk_detail::FromValue<R>(InvokeMethod(call));
    }

    // From any thread. Messages are delivered in the input step, in the order sent; a message sent while
    // delivering waits for the next frame.
    static void SendMessage(std::string object, std::string method, std::string text = {});
    static std::size_t PendingMessageCount();
    // Delivers what is queued now through the deliverer; answers how many were delivered to a target.
    static std::size_t DeliverMessages();
    // Who receives messages: answers false when the object is not there (the message is then logged).
    // By default SendMessage to the first active scene object of that name; nullptr restores the default.
    using Deliverer = std::function<bool(const SdkMessage&)>;
    static void SetDeliverer(Deliverer deliverer);
    static void SetDefaultDeliverer(Deliverer deliverer);

    // Absent backend, an empty queue and the default deliverer (a reset hook).
    static void Internal_Reset();

private:
    static SdkValue InvokeMethod(const SdkCall& call);
};

}  // namespace engine
