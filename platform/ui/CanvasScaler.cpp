/*
 * Turns a screen size into a canvas scale factor. Handle only asks the canvas to place itself, and
 * the canvas then calls ComputeScaleFactor if this scaler is enabled.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(CanvasScaler)

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode_);
    t.Field("referenceResolution", &CanvasScaler::referenceResolution_);
    t.Field("screenMatchMode", &CanvasScaler::screenMatchMode_);
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
    t.Field("scaleFactor", &CanvasScaler::scaleFactor_);
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            // A screen that reports no density gets factor 1.
            return Screen::dpi() > 0 ? Screen::dpi() / physicalDpi_ : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.0f;
    const float sx = w / referenceResolution_.x;
    const float sy = h / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // For 1440 x 1080 against 720 x 1080 the ratios are 2 and 1: the minimum, 1, keeps the
            // whole reference area on screen, while Shrink takes 2.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
    // match 0.5 give logs 1 and -1, so factor 1, where a plain average would give 1.25.
    const float lx = std::log2(sx);
    const float ly = std::log2(sy);
    return std::exp2(lx + (ly - lx) * matchWidthOrHeight_);
}

void CanvasScaler::Handle() {
    // The canvas asks its enabled scaler for the factor whenever it places itself.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
}

}  // namespace engine
