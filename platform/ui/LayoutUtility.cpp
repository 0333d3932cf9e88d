/*
 * Answers minimum, preferred and flexible size with one scan over an object's components, each
 * query passing a getter for its axis. Disabled behaviours are skipped, and the default of 0
 * stands when no element has an opinion.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& get, float defaultValue) {
    if (!rect) return defaultValue;
    float value = defaultValue;
    int best = INT_MIN;
    for (Component* c : rect->gameObject()->GetComponents<Component>()) {
        const auto* e = CachedCast<const ILayoutElement>(c);
        if (!e) continue;
        if (const Behaviour* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        const int priority = e->layoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        // Skipped before best is raised, so a high priority without an opinion does not hide a
        // lower one. Priority 0 saying 30 and priority 1 saying -1 gives 30; had priority 1 said
        // 20, the result would be 20.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else {
            // Reached only on equal priority: 30 and 50 give 50.
            value = std::max(value, v);
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    // Preferred never falls below minimum: a minimum of 80 with a preferred 50 returns 80.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

}  // namespace engine
