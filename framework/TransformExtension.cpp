/*
 * Finds and destroys children of a transform. Both lookups share one depth-first walk and differ
 * in what their visitor answers: stop at the first hit, or carry on and collect. The starting
 * transform itself is never tested, and a dead one gives an empty result or no action.
 */
#include "framework/TransformExtension.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {
namespace {

// Children first to last, each subtree right after its child; stops early when `visit` answers true.
bool Walk(engine::Transform* t, bool recursion, const std::function<bool(engine::Transform*)>& visit) {
    // With children A (holding A1) and B, the order is A, A1, B with recursion and A, B without.
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (visit(child)) return true;
        // Passes a stop from deep in the tree up through each level, so no later sibling is
        // visited.
        if (recursion && Walk(child, true, visit)) return true;
    }
    return false;
}

}  // namespace

engine::Transform* TransformExtension::GetChildByName(engine::Transform* trans, std::string_view name, bool recursion) {
    if (!engine::IsAlive(trans)) return nullptr;
    engine::Transform* found = nullptr;
    Walk(trans, recursion, [&](engine::Transform* c) {
        // The comparison is exact and case-sensitive.
        if (c->name() == name) found = c;
        return found != nullptr;
    });
    return found;
}

std::vector<engine::Transform*> TransformExtension::GetChildrenByName(engine::Transform* trans, std::string_view name,
                                                                      bool recursion) {
    std::vector<engine::Transform*> out;
    if (!engine::IsAlive(trans)) return out;
    Walk(trans, recursion, [&](engine::Transform* c) {
        if (c->name() == name) out.push_back(c);
        // Answering false keeps the walk going, so children sharing a name are all collected in
        // visiting order.
        return false;
    });
    return out;
}

void TransformExtension::DestoryAllChildren(engine::Transform* trans, double delayDestoryTime,
                                            const std::function<bool(engine::Transform*)>& checkAction) {
    if (!engine::IsAlive(trans)) return;
    // Counting down keeps the indexes still to come valid if a child leaves the parent during the
    // loop.
    for (int i = trans->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = trans->GetChild(i);
        if (!checkAction || checkAction(child)) engine::Object::Destroy(child->gameObject(), delayDestoryTime);
    }
}

}  // namespace game
