#pragma once

#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A listener bound in a template: a named handler on a target object.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;

    static void Reflect(TypeBuilder<PersistentCall>& t) {
        t.Field("target", &PersistentCall::target);
        t.Field("method", &PersistentCall::method);
    }
};

// A control's event: template-bound calls first, then runtime listeners in the order added. Listeners added
// during an invocation run from the next one; one that throws is logged and the next one runs. RemoveAllListeners
// leaves the template-bound calls alone.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
    int GetPersistentEventCount() const { return static_cast<int>(calls.size()); }
    void AddPersistentCall(GameObject* target, std::string method) { calls.push_back({target, std::move(method)}); }

    void Invoke(Args... args) {
        const std::vector<PersistentCall> bound = calls;
        for (const PersistentCall& c : bound) {
            if (GameObject* go = c.target.get()) go->SendMessage(c.method, ToArg(args...));
        }
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            const bool stillThere =
                std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.id == e.id; });
            if (stillThere && e.fn) GameCall::Run("UI listener", [&] { e.fn(args...); });
        }
    }

    std::vector<PersistentCall> calls;

    static void Reflect(TypeBuilder<UiEvent>& t) { t.Field("calls", &UiEvent::calls); }

private:
    struct Entry {
        int id = 0;
        Listener fn;
    };

    static MessageArg ToArg() { return {}; }
    template <class A>
    static MessageArg ToArg(const A& a) {
        if constexpr (std::is_constructible_v<MessageArg, A>) {
            return MessageArg(a);
        } else {
            return {};
        }
    }
    template <class A, class B, class... Rest>
    static MessageArg ToArg(const A&, const B&, const Rest&...) {
        return {};
    }

    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
