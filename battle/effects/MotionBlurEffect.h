#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CameraRenderHook.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace game {

// A radial zoom blur over the battle, registered with the controller as "MotionEffectControl": 21 copies of
// the screen, each a little larger than the last, fade in layer by layer around a focus, hold, and fade out
// the top layers first. Boss deaths and the stage's exit flight start it.
class MotionBlurEffect : public engine::Behaviour, public engine::CameraRenderHook {
public:
    enum class MotionState { eNone = 0, eBegin = 1, eHold = 2, eEnd = 3, eEnded = 4 };
    static constexpr int kCopies = 20;

    engine::Ref<engine::Camera> mCamera_;
    engine::Ref<engine::RectTransform> mDestCanvas_;
    engine::Ref<engine::RawImage> mSrcRawImage_;
    std::vector<engine::Ref<engine::RawImage>> mRawImageList_;
    engine::Ref<engine::RenderTexture> mRT_;
    engine::Ref<engine::Material> mM_;
    float mScaleV = 0.01f;
    engine::Color baseColor{1, 1, 1, 0};
    engine::Color mDestColor_{1, 1, 1, 0.1f};
    float mBeginV = 0.3f;
    float mHoldV = 0.5f;
    float mEndV = 0.5f;
    float mBeginTime_ = 0;
    float mHoldTime_ = 0;
    float mEndTIme_ = 0;
    float mTimer_ = 0;
    MotionState mMotionState_ = MotionState::eNone;
    engine::Ref<engine::GameObject> mFocusObject_;
    engine::Vector2 mFocusPercent_{0.5f, 0.5f};
    bool showEffect_ = false;
    bool canShowEffect_ = false;
    bool mUseUnScaleTime_ = false;
    int m_ScreenWidthBak_ = 0;
    int m_ScreenHeightBak_ = 0;

    // The default phases, focused on the player's plane when there is one; game time.
    void ShowEffect();
    // Nothing for a null focus.
    void ShowEffect(float begin, float hold, float end, engine::GameObject* focus);
    void SetUseUnscaleDeltaTime(bool use) { mUseUnScaleTime_ = use; }
    // Layers shown now.
    int VisibleLayerCount() const;

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    static void Reflect(engine::TypeBuilder<MotionBlurEffect>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(float begin, float hold, float end, engine::GameObject* focus);
    void UpdateFocus();
    // Sizes layer `i` to the canvas, gives it the capture and places it for scale `s`.
    void Place(engine::RawImage& layer, float s) const;
    void ReleaseCapture();
};

}  // namespace game
