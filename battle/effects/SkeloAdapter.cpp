/*
 * Compares the screen's width-to-height ratio with the design's at Start and multiplies one axis
 * of the local scale by the quotient of the two. The other axis keeps its value, and equal ratios
 * give a factor of 1.
 */
#include "battle/effects/SkeloAdapter.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace game {

void SkeloAdapter::Reflect(engine::TypeBuilder<SkeloAdapter>& t) {
    t.Field("DesignX", &SkeloAdapter::DesignX);
    t.Field("DesignY", &SkeloAdapter::DesignY);
    t.Field("AdaptX", &SkeloAdapter::AdaptX);
    t.Field("AdaptY", &SkeloAdapter::AdaptY);
}

void SkeloAdapter::Start() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    // A design or screen without a size has no shape to answer.
    if (w <= 0 || h <= 0 || DesignX <= 0 || DesignY <= 0) return;
    engine::Vector3 s = transform()->localScale();
    // Whole-number products, floating-point divisions.
    const long long wide = static_cast<long long>(w) * DesignY;
    // Widened before multiplying, so the product of two 32-bit sizes cannot overflow.
    const long long tall = static_cast<long long>(h) * DesignX;
    if (static_cast<float>(w) / static_cast<float>(h) > static_cast<float>(DesignX) / static_cast<float>(DesignY)) {
        // A 1440 x 1280 screen on a 720 x 1280 design gives 1440 * 1280 / 720 / 1280 = 2, so x
        // doubles.
        if (AdaptX) s.x = s.x * static_cast<float>(wide) / static_cast<float>(DesignX) / static_cast<float>(h);
    } else if (AdaptY) {
        // A 720 x 1600 screen on the same design gives 1600 * 720 / 1280 / 720 = 1.25.
        s.y = s.y * static_cast<float>(tall) / static_cast<float>(DesignY) / static_cast<float>(w);
    }
    transform()->SetLocalScale(s);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::SkeloAdapter)
