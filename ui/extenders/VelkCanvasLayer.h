#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace game {

// Puts a nested canvas on the sorting layer of a given canvas, or of its own root canvas.
class VelkCanvasLayer : public engine::Behaviour {
public:
    bool CanvasTag = false;
    engine::Ref<engine::Canvas> RootCanvas;

    static void Reflect(engine::TypeBuilder<VelkCanvasLayer>& t);

protected:
    void Start() override;
};

}  // namespace game
