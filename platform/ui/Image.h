/*
 * Declares a graphic that draws a sprite in one of four ways and also acts as a layout element
 * sized by that sprite. Setters that alter the geometry mark the vertices dirty, those that swap
 * the sprite mark everything dirty, and OnPopulateMesh rebuilds the quads from the fields.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {

// A sprite drawn simple, nine-sliced, tiled or partly filled.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // This and the vertical origin share the plain integer fillOrigin_, so 1 is right for a
    // horizontal fill and top for a vertical one. Radial360 uses it as the index of the starting
    // quarter.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };

    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& s);
    // The override wins while it is set; clearing it brings the assigned sprite back without that
    // having to be stored again.
    Ref<Sprite> overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(const Ref<Sprite>& s) { overrideSprite_ = s, SetAllDirty(); }
    Type type() const { return type_; }
    // The preferred size does not depend on the type, so a new mesh is enough.
    void SetType(Type t) { type_ = t, SetVerticesDirty(); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v, SetVerticesDirty(); }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v, SetVerticesDirty(); }
    FillMethod fillMethod() const { return fillMethod_; }
    // Resets the origin because the same number means a different edge or quarter under another
    // method.
    void SetFillMethod(FillMethod m) { fillMethod_ = m, fillOrigin_ = 0, SetVerticesDirty(); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v, SetVerticesDirty(); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int v) { fillOrigin_ = v, SetVerticesDirty(); }
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    // Has no influence on the mesh, so nothing is marked dirty.
    void SetAlphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }
    bool hasBorder() const;

    // Sprite pixels over the canvas's reference pixels per unit.
    float pixelsPerUnit() const;
    void SetNativeSize() override;

    // The image may shrink to nothing, prefers the sprite's size and passes -1 as flexibility,
    // which makes no claim on spare space.
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    static void Reflect(TypeBuilder<Image>& t);

protected:
    // Picks the builder for the current type; the private helpers below take the rectangle it has
    // already adjusted.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    void AddSliced(VertexHelper& vh, const Rect& r) const;
    void AddTiled(VertexHelper& vh, const Rect& r) const;
    void AddFilled(VertexHelper& vh, const Rect& r) const;

    Ref<Sprite> sprite_;
    // Left out of Reflect, unlike sprite_, so it is set from code through SetOverrideSprite.
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    // From 0 (nothing drawn) to 1 (complete); SetFillAmount clamps to this range.
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float alphaHitTestMinimumThreshold_ = 0;
};

}  // namespace engine
