#pragma once

#include "platform/anim/SkeletonRenderer.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A skeletal animation drawn by the UI (a graphic: colour, raycast target, masks).
class SkeletonGraphic : public Graphic, public SkeletonRenderer {
public:
    static void Reflect(TypeBuilder<SkeletonGraphic>& t) {
        t.Base<Graphic>();
        ReflectFields(t);
    }

protected:
    void Awake() override { RendererAwake(); }
    void OnEnable() override {
        Graphic::OnEnable();
        RendererEnabled(this);
    }
    void OnDisable() override {
        RendererDisabled(this);
        Graphic::OnDisable();
    }
};

}  // namespace engine
