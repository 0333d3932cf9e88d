#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Transform.h"

#include <string_view>

namespace game {

struct VornExtensions {
    // The target itself when its name matches; otherwise its children from the last to the first, each subtree
    // fully before the next (lower-index) child.
    static engine::Transform* FindRecursive(engine::Transform* target, std::string_view name);
    static engine::Transform* FindRecursiveByTag(engine::Transform* target, std::string_view tag);

    template <class T>
    static T* EnsureGetComponent(engine::GameObject* go) {
        if (!engine::IsAlive(go)) return nullptr;
        if (T* found = go->GetComponent<T>()) return found;
        return go->AddComponent<T>();
    }

    // Every active behaviour's object gets the message, once per behaviour on it, from the last found to the
    // first; no receiver is required.
    static void BroadcastToAll(std::string_view method, const engine::MessageArg& data = {});
};

}  // namespace game
