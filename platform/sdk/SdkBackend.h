#pragma once

#include "platform/sdk/SdkValue.h"

#include <string>

namespace engine {

// The other side of the seam: the device SDK, nothing (absent), or a script (tests and demos).
class SdkBackend {
public:
    virtual ~SdkBackend() = default;
    virtual std::string Name() const = 0;
    // Whether a class of that name can be opened.
    virtual bool HasClass(const std::string& className) = 0;
    // A static call on an opened class, or a call on an object it made; may throw SdkError.
    virtual SdkValue Call(const SdkCall& call) = 0;
    // A new object of an opened class (method "<init>"); may throw SdkError.
    virtual SdkObject NewObject(const SdkCall& call) = 0;
    // The running activity the SDK is created with; null when there is none.
    virtual SdkObject CurrentActivity() = 0;
};

// No SDK: no class opens, calls answer their type's default, there is no activity.
class AbsentSdk final : public SdkBackend {
public:
    std::string Name() const override { return "absent"; }
    bool HasClass(const std::string&) override { return false; }
    SdkValue Call(const SdkCall& call) override { return SdkDefault(call.result); }
    SdkObject NewObject(const SdkCall&) override { return {}; }
    SdkObject CurrentActivity() override { return {}; }
};

}  // namespace engine
