/*
 * Animates both widths of a line renderer with one tween; a null line gives a warning and an empty
 * Tween.
 */
#include "platform/tween/RendererTweens.h"

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

namespace engine {

Tween RendererTweens::LineWidth(LineRenderer* line, float startWidth, float endWidth, float duration) {
    if (!line) {
        Log::Warning("Tween LineWidth: no line renderer");
        return {};
    }
    Ref<LineRenderer> r(line);
    // x carries the start width and y the end width, in getter and setter alike.
    return Tweens::To([r] { return Vector2(r->startWidth(), r->endWidth()); },
                      [r](Vector2 w) {
                          r->SetStartWidth(w.x);
                          r->SetEndWidth(w.y);
                      },
                      Vector2(startWidth, endWidth), duration)
        .SetTarget(line);
}

}  // namespace engine
