/*
 * Plays the device SDK for tests by recording calls and answering them from a script. Setup
 * methods fill the script by key, with one handler and a list of replies for each; calls then read
 * it, and replies go back through the message queue of Sdk. One mutex guards script, hidden names
 * and record, but handlers and reply texts run without it.
 */
#include "FakeSdk.h"

#include "platform/sdk/Sdk.h"

namespace engine {

bool FakeSdk::HasClass(const std::string& className) {
    std::lock_guard lock(mutex_);
    return !hidden_.count(className);
}

// The caller holds mutex_, and the result points into script_, so use it only under that lock. A
// call to show on class Ads tries Ads.show, then show; a call on an object has an empty class name
// and so matches by show.
const FakeSdk::Script* FakeSdk::Find(const SdkCall& call) const {
    if (auto it = script_.find(call.className + "." + call.method); it != script_.end()) return &it->second;
    if (auto it = script_.find(call.method); it != script_.end()) return &it->second;
    return nullptr;
}

SdkValue FakeSdk::Call(const SdkCall& call) {
    // Copied out under the lock and run after it, so a handler or reply text can use this object's
    // methods without deadlocking on the non-recursive mutex.
    Handler handler;
    std::vector<ScriptedReply> replies;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        if (const Script* s = Find(call)) {
            handler = s->handler;
            replies = s->replies;
        }
    }
    // Replies are queued before the handler runs, so a failing call still answers like the device would.
    for (auto& r : replies) {
        if (auto text = r.text(call)) Sdk::SendMessage(std::move(r.object), std::move(r.method), std::move(*text));
    }
    return handler ? handler(call) : SdkDefault(call.result);
}

SdkObject FakeSdk::NewObject(const SdkCall& call) {
    {
        std::lock_guard lock(mutex_);
        // A scripted construction leaves the recording to Call, so it is logged once. The lock
        // must be released by then, as Call takes it again.
        if (!Find(call)) {
            calls_.push_back(call);
            return SdkObject{nextObject_++};
        }
    }
    return sdk_detail::FromValue<SdkObject>(Call(call));
}

void FakeSdk::HideClass(const std::string& className) {
    std::lock_guard lock(mutex_);
    hidden_.insert(className);
}

void FakeSdk::Answer(const std::string& key, SdkValue value) {
    AnswerWith(key, [value = std::move(value)](const SdkCall&) { return value; });
}

void FakeSdk::AnswerWith(const std::string& key, Handler handler) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier answer or failure for the key but keeps its scripted replies.
    script_[key].handler = std::move(handler);
}

void FakeSdk::Fail(const std::string& key, std::string message) {
    AnswerWith(key, [message = std::move(message)](const SdkCall&) -> SdkValue { throw SdkError(message); });
}

void FakeSdk::Reply(const std::string& key, std::string object, std::string method, std::string text) {
    ReplyWith(key, std::move(object), std::move(method),
              [text = std::move(text)](const SdkCall&) -> std::optional<std::string> { return text; });
}

void FakeSdk::ReplyWith(const std::string& key, std::string object, std::string method, ReplyText text) {
    std::lock_guard lock(mutex_);
    script_[key].replies.push_back({std::move(object), std::move(method), std::move(text)});
}

void FakeSdk::ClearScript() {
    std::lock_guard lock(mutex_);
    script_.clear();
}

std::vector<SdkCall> FakeSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<SdkCall> FakeSdk::CallsTo(const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<SdkCall> out;
    for (const auto& c : calls_) {
        if (c.method == method) out.push_back(c);
    }
    return out;
}

const SdkCall* FakeSdk::LastCall(const std::string& method) const {
    std::lock_guard lock(mutex_);
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->method == method) return &*it;
    }
    return nullptr;
}

void FakeSdk::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace engine
