#pragma once

#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/PersistentCall.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A control's event: template-bound calls first (a call on an object is sent as a message to all its components,
// with the event's argument unless the call has its own; a call on a component reaches that component), then runtime
// listeners in the order added. Listeners added during an invocation run from the next one; one that throws is logged
// and the next one runs. RemoveAllListeners leaves the template-bound calls alone.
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
    void AddPersistentCall(GameObject* target, std::string method) {
        calls.push_back({Ref<Object>(target), std::move(method), {}});
    }

    void Invoke(Args... args) {
        const std::vector<PersistentCall> bound = calls;
        for (const PersistentCall& c : bound) {
            if (auto* go = dynamic_cast<GameObject*>(c.target.get()))
                go->SendMessage(c.method, c.argument.empty() ? ToArg(args...) : MessageArg(c.argument));
            else if (c.target)
                c.Invoke();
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
