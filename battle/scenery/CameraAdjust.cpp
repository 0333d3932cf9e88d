/*
 * Widens the camera's view by a factor worked out from the screen and design sizes. Awake records
 * the camera's own orthographic size and then applies the factor; RefreshAdjust can be called
 * again after the screen changes.
 */
#include "battle/scenery/CameraAdjust.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

#include <cmath>

namespace game {

void CameraAdjust::Awake() {
    if (const engine::Camera* camera = GetComponent<engine::Camera>())
        mDefaultOrthographicSize = camera->orthographicSize;
    // Must follow the line that stores the size: RefreshAdjust scales from the stored value, so
    // repeated calls do not compound.
    RefreshAdjust();
}

float CameraAdjust::FactorFor(int w, int h) const {
    // A zero screen or design size changes nothing.
    if (w <= 0 || h <= 0 || mDesignWidth_ <= 0 || mDesignHeight_ <= 0) return 1;
    float effective = static_cast<float>(mDesignHeight_);
    // With the 720 × 1280 design, a 1080 × 2400 screen gives 720 / 1080 * 2400 = 1600, a factor of
    // 1.25. A wider screen such as 1080 × 1440 keeps 1.
    if (static_cast<float>(h) / static_cast<float>(w) >
        static_cast<float>(mDesignHeight_) / static_cast<float>(mDesignWidth_))
        effective = std::round(static_cast<float>(mDesignWidth_) / static_cast<float>(w) * static_cast<float>(h));
    return effective / static_cast<float>(mDesignHeight_);
}

void CameraAdjust::RefreshAdjust() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float factor = FactorFor(engine::Screen::width(), engine::Screen::height());
    if (camera->orthographic)
        camera->orthographicSize = factor * mDefaultOrthographicSize;
    else
        camera->fieldOfView = factor * mDefaultFOV;
}

void CameraAdjust::Reflect(engine::TypeBuilder<CameraAdjust>& t) {
    t.Field("mDesignWidth_", &CameraAdjust::mDesignWidth_);
    t.Field("mDesignHeight_", &CameraAdjust::mDesignHeight_);
    t.Field("mDefaultFOV", &CameraAdjust::mDefaultFOV);
    t.Field("mDefaultOrthographicSize", &CameraAdjust::mDefaultOrthographicSize);
}

ENGINE_REGISTER_TYPE(CameraAdjust)

}  // namespace game
