#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

enum class LineTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };
enum class LineAlignment { View = 0, TransformZ = 1 };

// What line and trail renderers share: a width along the stroke (a curve over 0..1 times a multiplier),
// end colours, the vertices of corners and caps, and how the texture runs along it.
class StrokeRenderer : public Renderer {
public:
    // The curve at 0 and at 1 times the multiplier. Setting one end keeps the other; a two-key curve stays
    // a straight ramp.
    float startWidth() const;
    void SetStartWidth(float w) { SetWidths(w, endWidth()); }
    float endWidth() const;
    void SetEndWidth(float w) { SetWidths(startWidth(), w); }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m);
    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(const AnimationCurve& c);

    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& c) { startColor_ = c; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& c) { endColor_ = c; }

    // Negative counts read as 0.
    int numCornerVertices() const { return numCornerVertices_; }
    void SetNumCornerVertices(int n) { numCornerVertices_ = n < 0 ? 0 : n; }
    int numCapVertices() const { return numCapVertices_; }
    void SetNumCapVertices(int n) { numCapVertices_ = n < 0 ? 0 : n; }
    LineTextureMode textureMode() const { return textureMode_; }
    void SetTextureMode(LineTextureMode m) { textureMode_ = m; }
    LineAlignment alignment() const { return alignment_; }
    void SetAlignment(LineAlignment a) { alignment_ = a; }

    static void Reflect(TypeBuilder<StrokeRenderer>& t);

protected:
    StrokeRenderer() = default;
    // Half the widest point of the stroke: how far it reaches beyond its points.
    float HalfMaxWidth() const;

private:
    void SetWidths(float start, float end);

    AnimationCurve widthCurve_{{Keyframe(0, 1)}};
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    int numCornerVertices_ = 0;
    int numCapVertices_ = 0;
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
    LineAlignment alignment_ = LineAlignment::View;
};

}  // namespace engine
