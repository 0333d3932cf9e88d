/*
 * Builds the quads for a sprite and reports the sprite's size to the layout system. OnPopulateMesh
 * first settles the drawing rectangle, then hands it to the builder for the image type or falls
 * back to one plain quad. Sizes in sprite pixels are divided by pixelsPerUnit() before use, so
 * borders, tiles and preferred sizes share one scale. All of this reads overrideSprite(), which
 * falls back to the assigned sprite.
 */
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(Image)

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite_);
    t.Field("type", &Image::type_);
    t.Field("preserveAspect", &Image::preserveAspect_);
    t.Field("fillCenter", &Image::fillCenter_);
    t.Field("fillMethod", &Image::fillMethod_);
    t.Field("fillAmount", &Image::fillAmount_);
    t.Field("fillClockwise", &Image::fillClockwise_);
    t.Field("fillOrigin", &Image::fillOrigin_);
}

void Image::SetSprite(const Ref<Sprite>& s) {
    if (s == sprite_) return;
    sprite_ = s;
    // The preferred size depends on the sprite, so more than the vertices is out of date; a fill
    // change below touches the vertices only.
    SetAllDirty();
}

void Image::SetFillAmount(float v) {
    fillAmount_ = Mathf::Clamp01(v);
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    const Sprite* s = overrideSprite().get();
    // The squared length is above zero as soon as one side has a border.
    return s && s->border().sqrMagnitude() > 0;
}

// A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite
// pixels become 32 units. Without a sprite or a canvas 100 stands in, and a reference of zero or
// less gives 1 to avoid the division.
float Image::pixelsPerUnit() const {
    const Sprite* s = overrideSprite().get();
    const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0 ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
    const Sprite* s = overrideSprite().get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const Vector2 size = s->rect().size() / pixelsPerUnit();
    // Brings the anchors together first, so that the size delta is the actual size and not an
    // addition to a stretched one.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
    SetAllDirty();
}

float Image::preferredWidth() const {
    const Sprite* s = overrideSprite().get();
    return s ? s->rect().width / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    const Sprite* s = overrideSprite().get();
    return s ? s->rect().height / pixelsPerUnit() : 0.0f;
}

// With preserveAspect the sprite keeps its proportions inside the rectangle, centred on the pivot's side.
Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = overrideSprite().get();
    // Both heights are divisors below, so an empty sprite or rectangle keeps its full area.
    if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    const RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    // The sprite is wider than the rectangle, so the height shrinks: a 2:1 sprite in 100 by 100
    // becomes 50 high, and a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

// Runs from the lower left through the upper left and upper right to the lower right.
static std::array<Vector3, 4> Corners(float x0, float y0, float x1, float y1) {
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = DrawingRect();
    switch (type_) {
        case Type::Sliced:
            // Without a border there is nothing to slice, so the plain quad is drawn. The check
            // also ensures that a sprite exists, which AddSliced relies on when it dereferences
            // it.
            if (hasBorder()) return AddSliced(vh, r);
            break;
        case Type::Tiled:
            return AddTiled(vh, r);
        case Type::Filled:
            return AddFilled(vh, r);
        case Type::Simple:
            break;
    }
    vh.AddQuad(Corners(r.xMin(), r.yMin(), r.xMax(), r.yMax()), Color32(color_));
}

void Image::AddSliced(VertexHelper& vh, const Rect& r) const {
    const Vector4 b = overrideSprite()->border() / pixelsPerUnit();  // left, bottom, right, top
    // Four cut lines per axis bound three strips: a rectangle from 0 to 100 with borders of 10
    // gives 0, 10, 90 and 100.
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Drops cells without area, such as the left strip when that border is 0, or the
            // middle one when the borders overlap in a small rectangle.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            vh.AddQuad(Corners(xs[x], ys[y], xs[x + 1], ys[y + 1]), Color32(color_));
        }
    }
}

void Image::AddTiled(VertexHelper& vh, const Rect& r) const {
    const Sprite* s = overrideSprite().get();
    const float tw = s ? s->rect().width / pixelsPerUnit() : 0.0f;
    const float th = s ? s->rect().height / pixelsPerUnit() : 0.0f;
    // A step of zero would keep the loops below from ever advancing, so this case gets a single
    // quad.
    if (tw <= 0 || th <= 0) {
        vh.AddQuad(Corners(r.xMin(), r.yMin(), r.xMax(), r.yMax()), Color32(color_));
        return;
    }
    // The tolerance stops rounding error from adding a sliver of a tile at the far edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += th) {
        for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += tw) {
            // Cuts the last tile at the edge: width 100 with tiles of 30 starts at 0, 30, 60 and
            // 90, and the last is 10 wide.
            vh.AddQuad(Corners(x, y, std::min(x + tw, r.xMax()), std::min(y + th, r.yMax())), Color32(color_));
        }
    }
}

// Linear fills cut the quad; radial fills keep one quad per quarter the sweep reaches.
void Image::AddFilled(VertexHelper& vh, const Rect& r) const {
    if (fillAmount_ <= 0) return;
    float x0 = r.xMin();
    float x1 = r.xMax();
    float y0 = r.yMin();
    float y1 = r.yMax();
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // The origin names the edge that stays put: a width of 200 filled to 0.25 keeps 150 to 200
        // from the right, or 0 to 50 from the left.
        if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right))
            x0 = x1 - w;
        else
            x1 = x0 + w;
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        if (fillOrigin_ == static_cast<int>(OriginVertical::Top))
            y0 = y1 - h;
        else
            y1 = y0 + h;
    } else {
        const int quarters = fillMethod_ == FillMethod::Radial90 ? 1 : fillMethod_ == FillMethod::Radial180 ? 2 : 4;
        // A quarter counts as soon as the sweep enters it: with four quarters, an amount of 0.3
        // gives ceil(1.2) = 2.
        const int reached = std::clamp(static_cast<int>(std::ceil(fillAmount_ * quarters)), 1, quarters);
        const float cx = r.center().x;
        const float cy = r.center().y;
        // Listed clockwise from the upper right: upper right, lower right, lower left, upper left.
        // The index arithmetic below depends on this order.
        const std::array<Rect, 4> parts = {Rect::MinMaxRect(cx, cy, x1, y1), Rect::MinMaxRect(cx, y0, x1, cy),
                                           Rect::MinMaxRect(x0, y0, cx, cy), Rect::MinMaxRect(x0, cy, cx, y1)};
        for (int i = 0; i < reached; ++i) {
            // Steps forward for clockwise and back otherwise, wrapping at four: from origin 0 the
            // second quarter is 1 (lower right) or 3 (upper left).
            const int k = fillClockwise_ ? (fillOrigin_ + i) % 4 : (fillOrigin_ + 4 - i) % 4;
            const Rect& p = quarters == 4 ? parts[static_cast<size_t>(k)] : r;
            vh.AddQuad(Corners(p.xMin(), p.yMin(), p.xMax(), p.yMax()), Color32(color_));
            if (quarters != 4) break;
        }
        return;
    }
    vh.AddQuad(Corners(x0, y0, x1, y1), Color32(color_));
}

}  // namespace engine
