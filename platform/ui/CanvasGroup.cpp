/*
 * Works out what the canvas groups on an object and its ancestors allow together. The three static
 * queries share one upward walk, ForEachGroup, and differ only in what they gather and when they
 * stop. Nothing is cached, so a changed group counts from the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(CanvasGroup)

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_);
    t.Field("interactable", &CanvasGroup::interactable_);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; stops when `f` says so.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    // A null object visits no groups, leaving the defaults: alpha 1 and everything allowed.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // The group that ignores its parents is itself still applied, because the callback
            // runs before the flag is tested.
            if (!f(*g) || g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    // The assignment's value is also the callback's result, so the first group that forbids
    // interaction ends the walk.
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

}  // namespace engine
