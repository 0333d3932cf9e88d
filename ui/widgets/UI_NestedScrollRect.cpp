/*
 * Shares one drag gesture between this scroll view and the enclosing one. Awake finds both views,
 * OnBeginDrag and OnDrag forward the events outward, and OnDrag picks which view stays enabled.
 * OnEndDrag switches both on again, so the next gesture starts from the same state.
 */
#include "ui/widgets/UI_NestedScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"

#include <cmath>

namespace game {

void UI_NestedScrollRect::Awake() {
    thisScrollRect = GetComponent<engine::ScrollRect>();
    if (!anotherScrollRect) {
        // The first scroll view on the way up is this one; the next encloses it.
        const auto found = gameObject()->GetComponentsInParent<engine::ScrollRect>(true);
        if (found.size() > 1) anotherScrollRect = found[1];
    }
    if (!anotherScrollRect) engine::Log::Warning("UI_NestedScrollRect: no enclosing scroll view; drags stay here");
}

void UI_NestedScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    if (anotherScrollRect) anotherScrollRect->OnBeginDrag(e);
}

void UI_NestedScrollRect::OnDrag(engine::PointerEventData& e) {
    if (!anotherScrollRect || !thisScrollRect) return;
    anotherScrollRect->OnDrag(e);
    const float length = e.delta.magnitude();
    // This is the angle from straight up: a movement of (3, 4) gives about 37 degrees and counts
    // as vertical, (4, 3) gives about 53 and is sideways. Exactly 45 or 135 degrees, or no
    // movement, counts as vertical. The clamp keeps rounding from pushing the ratio outside the
    // range of acos, which would yield NaN.
    const float angle =
        length > 0 ? std::acos(std::clamp(e.delta.y / length, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg : 0.0f;
    const bool sideways = angle > 45 && angle < 135;
    thisScrollRect->SetEnabled(sideways ? !thisIsUpAndDown : thisIsUpAndDown);
    anotherScrollRect->SetEnabled(sideways ? thisIsUpAndDown : !thisIsUpAndDown);
}

void UI_NestedScrollRect::OnEndDrag(engine::PointerEventData& e) {
    if (!anotherScrollRect) return;
    anotherScrollRect->OnEndDrag(e);
    anotherScrollRect->SetEnabled(true);
    if (thisScrollRect) thisScrollRect->SetEnabled(true);
}

void UI_NestedScrollRect::Reflect(engine::TypeBuilder<UI_NestedScrollRect>& t) {
    t.Field("anotherScrollRect", &UI_NestedScrollRect::anotherScrollRect);
    t.Field("thisIsUpAndDown", &UI_NestedScrollRect::thisIsUpAndDown);
}

ENGINE_REGISTER_TYPE(UI_NestedScrollRect);

}  // namespace game
