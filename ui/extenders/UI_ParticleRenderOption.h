#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "ui/UI_Window.h"

namespace game {

// Draws particles with the sorting of the canvas or window they sit in.
class UI_ParticleRenderOption : public engine::Behaviour {
public:
    engine::Ref<UI_Window> mWindowFindNode_;
    engine::Ref<engine::Canvas> mDestCanvas_;
    engine::Ref<engine::ParticleSystem> mPS_;

    static void Reflect(engine::TypeBuilder<UI_ParticleRenderOption>& t);

protected:
    void Start() override;

private:
    // Renderers that were ordered above others keep a slight lead through the fudge.
    static void ApplyCanvasSorting(const engine::Canvas& canvas, engine::GameObject* below);
    void ApplyWindow();
    engine::Routine ApplyNextFrame();
};

}  // namespace game
