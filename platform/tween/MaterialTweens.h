#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Material.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace engine {

// Tween shortcuts on material properties; the material is the target, so the tween ends with it.
class MaterialTweens {
public:
    static Tween ColorTo(Material* m, Color end, float duration);
    static Tween ColorTo(Material* m, const std::string& property, Color end, float duration);
    // The alpha of the main colour; its hue stays.
    static Tween Fade(Material* m, float alpha, float duration);
    static Tween Float(Material* m, const std::string& property, float end, float duration);
};

}  // namespace engine
