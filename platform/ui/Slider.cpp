/*
 * Keeps a number within its limits, mirrors it in the anchors of a fill and a handle, and lets the
 * pointer set it. A press or drag is turned into a fraction of the track, then into a value, and
 * ends in Set, which clamps, redraws and notifies. Changes made by code take the same route, so
 * the limits and the whole-number rule hold for both.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(Slider)

void Slider::Reflect(TypeBuilder<Slider>& t) {
    // The fields of the base come first, so a slider also carries the interactable flag, target
    // graphic and colours.
    t.Base<Selectable>();
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
    t.Field("direction", &Slider::direction_);
    t.Field("fillRect", &Slider::fillRect_);
    t.Field("handleRect", &Slider::handleRect_);
    t.Field("onValueChanged", &Slider::onValueChanged_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a loaded value within the limits without telling listeners. Set returns early when
    // nothing changed, hence the separate UpdateVisuals call.
    Set(value_, false);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits are ordered first, so a slider whose minimum is above its maximum still clamps to
    // the span between them.
    float c = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) c = Mathf::Round(c);
    return c;
}

float Slider::normalizedValue() const {
    // With equal limits there is no span to divide by, so the fraction is taken as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    // Compared after clamping: dragging on past the end of the track does not notify again and
    // again.
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(clamped);
}

// The fill spans from the start edge to the value; the handle sits at the value.
void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        // Only the slider's own axis is rewritten; the anchors on the other axis keep their
        // values. At a fraction of 0.25 the fill covers 0 to 0.25, or 0.75 to 1 when reversed, and
        // the handle sits at 0.25 or 0.75.
        Vector2 lo = fill->anchorMin();
        Vector2 hi = fill->anchorMax();
        lo[a] = IsReversed() ? 1 - n : 0;
        hi[a] = IsReversed() ? 1 : n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo = handle->anchorMin();
        Vector2 hi = handle->anchorMax();
        lo[a] = hi[a] = IsReversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = fillRect_ ? fillRect_->parentRectTransform() : RectTransform::Of(this);
    // The handle's parent takes precedence as the track, then the fill's parent, then the slider's
    // own rectangle.
    if (handleRect_) area = handleRect_->parentRectTransform();
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera.get(), local)) {
        return;
    }
    const Rect r = area->rect();
    const int a = axis();
    const float size = r.size()[a];
    // A track without length has no positions to tell apart, and dividing by it must be avoided.
    if (size <= 0) return;
    // On a track from -100 to 100, a local position of 40 gives (40 + 100) / 200 = 0.7; reversed
    // it is 0.3. With limits 0 and 10 that sets 7 or 3.
    const float n = Mathf::Clamp01((local[a] - r.min()[a]) / size);
    SetNormalizedValue(IsReversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The base call reports nothing back, so the same conditions are tested again before the value
    // jumps to the pressed point.
    if (IsInteractable() && e.button == PointerEventData::InputButton::Left) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable() && e.button == PointerEventData::InputButton::Left) UpdateDrag(e);
}

}  // namespace engine
