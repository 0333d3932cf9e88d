#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace engine {

// Clips its children to its rectangle: pointers outside it miss everything below.
class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

    static void Reflect(TypeBuilder<Mask>& t);

private:
    bool showMaskGraphic_ = true;
};

// The rectangular clip without a stencil graphic; the same for pointers.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    static void Reflect(TypeBuilder<RectMask2D>&) {}
};

}  // namespace engine
