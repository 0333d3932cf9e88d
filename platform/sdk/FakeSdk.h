#pragma once

#include "platform/sdk/Sdk.h"
#include "platform/sdk/SdkBackend.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A scripted SDK: every class opens unless hidden, calls are recorded, answers come from the script (the
// result type's default otherwise), and a call may send messages back, delivered in a later input step.
// Script keys are a method name, or "Class.method" for one class only (that form wins); calls on objects
// match by method name.
class FakeSdk final : public SdkBackend {
public:
    using Handler = std::function<SdkValue(const SdkCall&)>;

    std::string Name() const override { return "fake"; }
    bool HasClass(const std::string& className) override;
    SdkValue Call(const SdkCall& call) override;
    // Recorded like a call; answers a fresh object.
    SdkObject NewObject(const SdkCall& call) override;
    SdkObject CurrentActivity() override { return activity_; }

    void HideClass(const std::string& className);
    void SetActivity(SdkObject activity) { activity_ = activity; }

    void Answer(const std::string& key, SdkValue value);
    void AnswerWith(const std::string& key, Handler handler);
    // The call throws SdkError with this text.
    void Fail(const std::string& key, std::string message);
    // After the call, `object`.`method`(`text`) comes back; several replies keep their order.
    void Reply(const std::string& key, std::string object, std::string method, std::string text = {});
    // A reply whose text is made from the call (echoing its arguments, say); nullopt sends none.
    using ReplyText = std::function<std::optional<std::string>(const SdkCall&)>;
    void ReplyWith(const std::string& key, std::string object, std::string method, ReplyText text);
    void ClearScript();

    std::vector<SdkCall> Calls() const;
    std::vector<SdkCall> CallsTo(const std::string& method) const;
    // The last call of the method; nullptr when there was none. Valid until the next call.
    const SdkCall* LastCall(const std::string& method) const;
    std::size_t CallCount(const std::string& method) const { return CallsTo(method).size(); }
    void ClearCalls();

private:
    struct ScriptedReply {
        std::string object;
        std::string method;
        ReplyText text;
    };
    struct Script {
        Handler handler;
        std::vector<ScriptedReply> replies;
    };
    const Script* Find(const SdkCall& call) const;

    mutable std::mutex mutex_;
    std::set<std::string> hidden_;
    std::map<std::string, Script> script_;
    std::vector<SdkCall> calls_;
    SdkObject activity_{1};
    std::int64_t nextObject_ = 100;
};

}  // namespace engine
