/*
 * Turns end widths into curve keys and back, and publishes the stroke's settings for reflection.
 * The stored curve holds values before the multiplier, so reads multiply and SetWidths divides.
 * Changes to the curve or the multiplier mark the bounds dirty, since HalfMaxWidth depends on
 * both.
 */
#include "platform/engine/StrokeRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float StrokeRenderer::startWidth() const {
    return widthCurve_.Evaluate(0) * widthMultiplier_;
}

float StrokeRenderer::endWidth() const {
    return widthCurve_.Evaluate(1) * widthMultiplier_;
}

void StrokeRenderer::SetWidths(float start, float end) {
    // Dividing by a zero multiplier would give no usable key values; with 1 the curve stores the
    // widths themselves.
    if (widthMultiplier_ == 0) widthMultiplier_ = 1;
    // With a multiplier of 2, widths 4 and 6 are stored as 2 and 3, and startWidth() reads back 2
    // * 2 = 4.
    const float a = start / widthMultiplier_;
    const float b = end / widthMultiplier_;
    // Keys are rewritten in place, so a width set every frame allocates nothing.
    const std::vector<Keyframe>& keys = widthCurve_.keys();
    if (keys.size() == 2 && keys.front().time == 0 && keys.back().time == 1) {
        // The keys lie one time unit apart, so the difference in value is the slope that keeps the
        // ramp straight.
        const float slope = b - a;
        widthCurve_.MoveKey(0, Keyframe(0, a, 0, slope));
        widthCurve_.MoveKey(1, Keyframe(1, b, slope, 0));
    } else if (keys.size() <= 2) {
        // An empty curve, a lone key, or two keys not at 0 and 1 are replaced by a fresh ramp.
        widthCurve_ = AnimationCurve::Linear(0, a, 1, b);
    } else {
        // Copies, because `keys` refers into the curve that MoveKey changes. Times, tangents and
        // the keys in between are kept.
        Keyframe first = keys.front();
        Keyframe last = keys.back();
        first.value = a;
        last.value = b;
        widthCurve_.MoveKey(0, first);
        widthCurve_.MoveKey(widthCurve_.length() - 1, last);
    }
    MarkBoundsDirty();
}

void StrokeRenderer::SetWidthMultiplier(float m) {
    widthMultiplier_ = m;
    MarkBoundsDirty();
}

void StrokeRenderer::SetWidthCurve(const AnimationCurve& c) {
    widthCurve_ = c;
    MarkBoundsDirty();
}

float StrokeRenderer::HalfMaxWidth() const {
    float widest = widthCurve_.keys().empty() ? 0.0f : std::fabs(widthCurve_.keys().front().value);
    for (const Keyframe& k : widthCurve_.keys()) widest = std::max(widest, std::fabs(k.value));
    // Signs are dropped: keys 0.5 and -2 with a multiplier of 3 give 2 * 3 * 0.5 = 3.
    return widest * std::fabs(widthMultiplier_) * 0.5f;
}

void StrokeRenderer::Reflect(TypeBuilder<StrokeRenderer>& t) {
    t.Base<Renderer>();
    // Registered through the setters, so a reflected write also marks the bounds dirty or clamps a
    // negative count.
    t.Property("widthCurve", &StrokeRenderer::widthCurve, &StrokeRenderer::SetWidthCurve);
    t.Property("widthMultiplier", &StrokeRenderer::widthMultiplier, &StrokeRenderer::SetWidthMultiplier);
    t.Property("startColor", &StrokeRenderer::startColor, &StrokeRenderer::SetStartColor);
    t.Property("endColor", &StrokeRenderer::endColor, &StrokeRenderer::SetEndColor);
    t.Property("numCornerVertices", &StrokeRenderer::numCornerVertices, &StrokeRenderer::SetNumCornerVertices);
    t.Property("numCapVertices", &StrokeRenderer::numCapVertices, &StrokeRenderer::SetNumCapVertices);
    t.Property("textureMode", &StrokeRenderer::textureMode, &StrokeRenderer::SetTextureMode);
    t.Property("alignment", &StrokeRenderer::alignment, &StrokeRenderer::SetAlignment);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::StrokeRenderer)
