#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"

namespace engine {

// Sets its canvas's scale factor from the screen size. The game's canvases scale with the screen from a
// 720 x 1080 reference in expand mode: factor = min(w / 720, h / 1080).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m, Handle(); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r, Handle(); }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m, Handle(); }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = v, Handle(); }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float v) { scaleFactor_ = v, Handle(); }

    // The factor for a screen of the given size.
    float ComputeScaleFactor(float width, float height) const;
    // Applies the factor for the current screen to the canvas.
    void Handle();

    static void Reflect(TypeBuilder<CanvasScaler>& t);

protected:
    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{720.0f, 1080.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::Expand;
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
    float physicalDpi_ = 96.0f;
};

}  // namespace engine
