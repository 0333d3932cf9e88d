#pragma once

#include "platform/tween/Tween.h"

namespace game {

class UI_TutorLayer;

// The alpha of the tutorial overlay's material, which the start and end steps fade.
struct TutorOverlay {
    static void SetAlpha(UI_TutorLayer* l, float alpha);
    // A tween of the alpha (an empty one, completing at once, without an overlay).
    static engine::Tween FadeTo(UI_TutorLayer* l, float alpha, float duration);
};

}  // namespace game
