#pragma once

#include "platform/anim/SkeletonRenderer.h"
#include "platform/engine/Behaviour.h"

namespace engine {

// A skeletal animation drawn in the world (headless: its state only).
class SkeletonAnimation : public Behaviour, public SkeletonRenderer {
public:
    static void Reflect(TypeBuilder<SkeletonAnimation>& t) { ReflectFields(t); }

protected:
    void Awake() override { RendererAwake(); }
    void OnEnable() override { RendererEnabled(this); }
    void OnDisable() override { RendererDisabled(this); }
};

}  // namespace engine
