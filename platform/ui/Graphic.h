#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/VertexHelper.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Lets a component veto pointer hits on itself and its children (masks, touch filters).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

// Base of everything drawn on a canvas. Meshes are rebuilt in the render step (or on demand by vertices()),
// then passed through the object's mesh modifiers.
class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& c);
    Ref<Material> material() const { return material_; }
    void SetMaterial(const Ref<Material>& m) { material_ = m; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    bool maskable() const { return maskable_; }
    void SetMaskable(bool v) { maskable_ = v; }

    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    // Headless stand-in for the renderer's per-graphic alpha used by cross-fades.
    float canvasRendererAlpha() const { return rendererAlpha_; }
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    const Color& crossFadeColor() const { return crossFadeColor_; }

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty() {}
    void SetAllDirty();
    bool HasDirtyVertices() const { return verticesDirty_; }

    // Rebuilds the mesh if it is out of date and answers its triangle stream.
    const std::vector<UIVertex>& vertices();
    void Rebuild();

    // Whether the point hits this graphic as far as its own object and its parents' filters are concerned.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera);

    virtual void SetNativeSize() {}

    static void Reflect(TypeBuilder<Graphic>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPopulateMesh(VertexHelper& vh);
    // The graphic's rectangle, in local coordinates.
    Rect GetPixelAdjustedRect() const;

    Color color_ = Color::white();
    Ref<Material> material_;
    bool raycastTarget_ = true;
    bool maskable_ = true;

private:
    friend class CanvasUpdateRegistry;

    std::vector<UIVertex> vertices_;
    std::uint32_t rebuildQueuedIn_ = 0;  // the registry's queue this graphic is in, if it is the current one
    bool verticesDirty_ = true;
    int builtRectVersion_ = -1;
    float rendererAlpha_ = 1.0f;
    Color crossFadeColor_ = Color::white();
};

}  // namespace engine
