/*
 * Name and tag lookups share one recursive search and differ only in the predicate they pass. The
 * broadcast collects its receivers first and sends afterwards.
 */
#include "framework/VornExtensions.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

#include <functional>

namespace game {
namespace {

engine::Transform* FindBackwards(engine::Transform* t, const std::function<bool(engine::Transform*)>& match) {
    // Liveness is tested before the match, so the predicate never sees a transform that fails it.
    if (!engine::IsAlive(t)) return nullptr;
    if (match(t)) return t;
    for (int i = t->childCount() - 1; i >= 0; --i)
        if (engine::Transform* found = FindBackwards(t->GetChild(i), match)) return found;
    return nullptr;
}

}  // namespace

engine::Transform* VornExtensions::FindRecursive(engine::Transform* target, std::string_view name) {
    return FindBackwards(target, [&](engine::Transform* t) { return t->name() == name; });
}

engine::Transform* VornExtensions::FindRecursiveByTag(engine::Transform* target, std::string_view tag) {
    return FindBackwards(target, [&](engine::Transform* t) { return t->CompareTag(tag); });
}

void VornExtensions::BroadcastToAll(std::string_view method, const engine::MessageArg& data) {
    // Handlers may destroy objects while the loop runs, so references are kept and each is
    // resolved again just before its send; one that has become null is skipped.
    std::vector<engine::Ref<engine::Behaviour>> found;
    for (engine::Behaviour* b : engine::Object::FindObjectsOfType<engine::Behaviour>()) found.emplace_back(b);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (engine::Behaviour* b = it->get())
            b->SendMessage(method, data, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
