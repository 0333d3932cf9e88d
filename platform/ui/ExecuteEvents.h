#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace engine {

// Delivery of UI events to handler interfaces on scene objects.
struct ExecuteEvents {
    // Whether the object has an enabled component implementing H.
    template <class H>
    static bool CanHandle(const GameObject* go) {
        return !Handlers<H>(go).empty();
    }

    // The nearest object at or above `go` that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Calls `f` on every enabled H of the object; a handler destroyed by an earlier one is skipped, one that
    // throws is logged.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& f) {
        bool any = false;
        for (const Ref<Component>& c : Handlers<H>(go)) {
            if (Component* live = c.get()) {
                if (H* h = dynamic_cast<H*>(live)) {
                    GameCall::Run(live, H::kHook, [&] { f(*h); });
                    any = true;
                }
            }
        }
        return any;
    }

    // Sends to the nearest handler at or above `root`; answers it, or nullptr when none handles H.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& f) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, f);
        return handler;
    }

private:
    template <class H>
    static std::vector<Ref<Component>> Handlers(const GameObject* go) {
        std::vector<Ref<Component>> out;
        if (!go || !go->activeInHierarchy()) return out;
        for (Component* c : go->GetComponents<Component>()) {
            if (!dynamic_cast<H*>(c)) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            out.emplace_back(c);
        }
        return out;
    }
};

}  // namespace engine
