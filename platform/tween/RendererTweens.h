#pragma once

#include "platform/engine/LineRenderer.h"
#include "platform/tween/Tweens.h"

namespace engine {

// Tween shortcuts on renderers; the renderer is the target, so the tween ends with it.
class RendererTweens {
public:
    // Start and end widths together, each to its own end value.
    static Tween LineWidth(LineRenderer* line, float startWidth, float endWidth, float duration);
};

}  // namespace engine
