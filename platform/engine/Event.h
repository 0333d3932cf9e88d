#pragma once

#include "platform/engine/GameCall.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Keeps one subscription alive; unsubscribes when destroyed or reset. It holds the event's state weakly with the
// handler's id and a plain remover, so subscribing anew in a steady frame allocates nothing.
class Subscription {
public:
    using Remover = void (*)(void* state, std::uint64_t id);

    Subscription() = default;
    // `remove(state, id)` runs at the end while `state` lives.
    Subscription(std::weak_ptr<void> state, std::uint64_t id, Remover remove)
        : state_(std::move(state)), id_(id), remove_(remove) {}
    Subscription(Subscription&& o) noexcept
        : state_(std::move(o.state_)), id_(o.id_), remove_(std::exchange(o.remove_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            state_ = std::move(o.state_);
            id_ = o.id_;
            remove_ = std::exchange(o.remove_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        const Remover remove = std::exchange(remove_, nullptr);
        if (!remove) return;
        if (const std::shared_ptr<void> s = state_.lock()) remove(s.get(), id_);
        state_.reset();
    }
    // True while subscribed.
    explicit operator bool() const { return remove_ != nullptr; }

private:
    std::weak_ptr<void> state_;
    std::uint64_t id_ = 0;
    Remover remove_ = nullptr;
};

// A multicast delegate. Handlers run in the order added. A handler added
// during Invoke runs from the next Invoke; one removed during Invoke is skipped
// if it has not run yet. Subscriptions may outlive the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Scoped: the handler is removed when the returned token dies.
    [[nodiscard]] Subscription Subscribe(Handler h) {
        const Id id = Add(std::move(h));
        return Subscription(state_, id, [](void* state, Id removed) { static_cast<State*>(state)->Remove(removed); });
    }

    // Unscoped, like `event += handler`; keep the id to remove it.
    Id Add(Handler h) {
        Id id = ++state_->next;
        state_->handlers.push_back({id, std::move(h)});
        return id;
    }
    void Remove(Id id) { state_->Remove(id); }
    void Clear() { state_->handlers.clear(); }

    std::size_t Count() const { return state_->handlers.size(); }
    // True while it has handlers, the way a delegate compares non-null.
    explicit operator bool() const { return !state_->handlers.empty(); }

    // A handler's exception ends the walk and reaches the caller, as a delegate's does: game code that raises
    // an event decides what a throwing handler means.
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        Walk([&](const Handler& h) { h(args...); });
    }
    // For the engine, raising an event to game code: a handler that throws is logged under `callee` and the
    // next one runs.
    template <class... CallArgs>
    void InvokeGuarded(std::string_view callee, CallArgs&&... args) const {
        Walk([&](const Handler& h) { GameCall::Run(callee, [&] { h(args...); }); });
    }
    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

private:
    template <class Call>
    void Walk(const Call& call) const {
        if (state_->handlers.empty()) return;
        auto keep = state_;
        const Id last = keep->next;
        // Walk by id, not by position: handlers may add or remove entries while we run.
        Id cursor = 0;
        for (;;) {
            auto it = std::lower_bound(keep->handlers.begin(), keep->handlers.end(), cursor + 1,
                                       [](const Entry& e, Id v) { return e.id < v; });
            if (it == keep->handlers.end() || it->id > last) break;
            cursor = it->id;
            Handler h = it->handler;  // copy: the entry may be erased by the call
            call(h);
        }
    }

    struct Entry {
        Id id;
        Handler handler;
    };
    struct State {
        std::vector<Entry> handlers;  // ids ascending
        Id next = 0;
        void Remove(Id id) {
            auto it = std::find_if(handlers.begin(), handlers.end(), [id](const Entry& e) { return e.id == id; });
            if (it != handlers.end()) handlers.erase(it);
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
