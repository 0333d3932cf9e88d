/*
 * Captures the camera image into a texture and shows it on a stack of UI layers that grow around a
 * focus point. Start builds the layers, and ShowEffect sets the durations and enters the first
 * phase. Update then moves the state from begin through hold and end to cleanup, at most one step
 * per call. While showEffect_ is set, OnRenderImage refreshes the capture that Place hands to the
 * layers. The phases share one timer, which returns to zero at each change of phase.
 */
#include "battle/effects/MotionBlurEffect.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kRegisteredName = "MotionEffectControl";

engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float t) {
    // Clamped because in the end phase the timer runs past a layer's own fade time, which makes
    // the ratio larger than 1.
    const float u = engine::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

}  // namespace

void MotionBlurEffect::Start() {
    if (!mCamera_) mCamera_ = engine::Camera::main();
    if (GameManager* gm = LiveGameManager()) gm->RegisterGameObject(kRegisteredName, gameObject());
    engine::RawImage* source = mSrcRawImage_.get();
    if (!source) return;
    mRawImageList_.clear();
    // The source image is layer 0 and the copies follow it, so a full list holds kCopies + 1 = 21
    // layers.
    mRawImageList_.emplace_back(source);
    // Hidden, like the copies below, until Update activates the layers.
    source->gameObject()->SetActive(false);
    engine::RectTransform* from = source->rectTransform();
    engine::Transform* canvas = mDestCanvas_ ? static_cast<engine::Transform*>(mDestCanvas_.get()) : nullptr;
    for (int i = 0; i < kCopies; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(source->gameObject(), canvas);
        copy->SetActive(false);
        auto* layer = copy->GetComponent<engine::RawImage>();
        if (engine::RectTransform* to = layer ? layer->rectTransform() : nullptr; to && from) {
            to->SetPosition(from->position());
            to->SetRotation(from->rotation());
            to->SetPivot(from->pivot());
            to->SetSizeDelta(from->sizeDelta());
            to->SetOffsetMin(from->offsetMin());
            to->SetOffsetMax(from->offsetMax());
        }
        if (layer) mRawImageList_.emplace_back(layer);
    }
}

void MotionBlurEffect::OnDestroy() {
    if (GameManager* gm = LiveGameManager()) gm->UnregisterGameObject(gameObject());
    ReleaseCapture();
}

void MotionBlurEffect::ReleaseCapture() {
    if (engine::RenderTexture* rt = mRT_.get()) {
        rt->Release();
        engine::Object::Destroy(rt);
    }
    mRT_ = nullptr;
    // Cleared together with the texture; OnRenderImage sets it again after the next capture.
    canShowEffect_ = false;
}

void MotionBlurEffect::Begin(float begin, float hold, float end, engine::GameObject* focus) {
    mBeginTime_ = begin;
    mHoldTime_ = hold;
    mEndTIme_ = end;
    mMotionState_ = MotionState::eBegin;
    // A blur started again restarts its first phase with the timer where it was, within the new duration.
    mTimer_ = std::min(mTimer_, std::max(0.0f, begin));
    showEffect_ = true;
    // Each start goes back to scaled time, so SetUseUnscaleDeltaTime has to be called after
    // ShowEffect, not before.
    mUseUnScaleTime_ = false;
    mFocusObject_ = focus;
}

void MotionBlurEffect::ShowEffect() {
    GameManager* gm = LiveGameManager();
    engine::GameObject* plane = gm ? GameObjectOf(gm->mPlayer_.get()) : nullptr;
    // The effect runs without a plane too; the zoom then centres on the last stored focus, at
    // first the middle of the screen.
    Begin(mBeginV, mHoldV, mEndV, plane);
    if (plane) UpdateFocus();
}

void MotionBlurEffect::ShowEffect(float begin, float hold, float end, engine::GameObject* focus) {
    if (!focus) return;
    Begin(begin, hold, end, focus);
    UpdateFocus();
}

void MotionBlurEffect::UpdateFocus() {
    const engine::GameObject* focus = mFocusObject_.get();
    const engine::Camera* camera = mCamera_ ? mCamera_.get() : engine::Camera::main();
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    // When something needed is missing, the previous focus stays in force.
    if (!focus || !camera || w <= 0 || h <= 0) return;
    const engine::Vector3 s = camera->WorldToScreenPoint(focus->transform()->position());
    // Stored as a fraction of the screen: x = 480 on a width of 1920 gives 0.25. A focus off the
    // screen gives values outside 0 to 1.
    mFocusPercent_ = {s.x / static_cast<float>(w), s.y / static_cast<float>(h)};
}

int MotionBlurEffect::VisibleLayerCount() const {
    int n = 0;
    // Counts each layer's own active flag, whatever the state of its parents.
    for (const auto& layer : mRawImageList_)
        if (layer && layer->gameObject()->activeSelf()) ++n;
    return n;
}

void MotionBlurEffect::Place(engine::RawImage& layer, float s) const {
    engine::RectTransform* rt = layer.rectTransform();
    const engine::RectTransform* canvas = mDestCanvas_.get();
    if (!rt) return;
    const engine::Vector2 size = canvas ? canvas->rect().size() : engine::Vector2{};
    rt->SetSizeDelta(size);
    layer.SetTexture(mRT_.get());
    rt->SetLocalScale({s, s, 1});
    // Half the growth is the distance each edge moves when scaled about the centre. Shifting
    // against the focus keeps the focus point still: for a centred pivot, width 1000, scale 1.1
    // and focus 1, the shift is 50 * -1 = -50, so the right edge stays at 500.
    const engine::Vector2 shift = (size * s - size) * 0.5f;
    rt->SetLocalPosition({shift.x * (-2 * (mFocusPercent_.x - 0.5f)), shift.y * (-2 * (mFocusPercent_.y - 0.5f)), 0});
}

void MotionBlurEffect::Update() {
    // With a focus object, an idle effect leaves early; a running one follows the object as it
    // moves.
    if (mFocusObject_) {
        if (mMotionState_ == MotionState::eNone) {
            showEffect_ = false;
            return;
        }
        UpdateFocus();
    }
    const float dt = mUseUnScaleTime_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const int n = static_cast<int>(mRawImageList_.size());
    // With mScaleV at 0.01 the scales run from 1.01 for layer 0 to 1.21 for layer 20.
    auto layerScale = [this](int i) { return mScaleV * static_cast<float>(i + 1) + 1; };
    switch (mMotionState_) {
        case MotionState::eBegin: {
            const float b = mBeginTime_;
            // A phase of no length is skipped.
            if (b > 0) {
                mTimer_ = std::min(b, mTimer_ + dt);
                const float u = mTimer_ / b;
                // Layers join one after another as the timer advances. With 21 layers, a duration
                // of 0.3 and the timer at 0.15, the left side is 10.5, so layers 0 to 10 are
                // shown. They share u = 0.5, which puts layer 10 at 1.055, halfway to its 1.11.
                for (int i = 0; i < n && mTimer_ * static_cast<float>(n) / b > static_cast<float>(i); ++i) {
                    engine::RawImage* layer = mRawImageList_[static_cast<std::size_t>(i)].get();
                    if (!layer) continue;
                    Place(*layer, engine::Mathf::Lerp(1, layerScale(i), u));
                    layer->SetColor(LerpColor(baseColor, mDestColor_, u));
                    layer->gameObject()->SetActive(true);
                }
            }
            if (b <= 0 || mTimer_ >= b) {
                mTimer_ = 0;
                mMotionState_ = MotionState::eHold;
            }
            break;
        }
        case MotionState::eHold: {
            const float h = mHoldTime_;
            if (h > 0) {
                mTimer_ = std::min(h, mTimer_ + dt);
                for (int i = 0; i < n; ++i) {
                    engine::RawImage* layer = mRawImageList_[static_cast<std::size_t>(i)].get();
                    if (!layer) continue;
                    // Placed again on each update because the focus may move and OnRenderImage may
                    // have replaced the capture. The colour is left as the begin phase set it.
                    Place(*layer, layerScale(i));
                    layer->gameObject()->SetActive(true);
                }
            }
            if (h <= 0 || mTimer_ >= h) {
                mTimer_ = 0;
                mMotionState_ = MotionState::eEnd;
            }
            break;
        }
        case MotionState::eEnd: {
            const float e = mEndTIme_;
            if (e > 0 && n > 0) {
                mTimer_ = std::min(e, mTimer_ + dt);
                for (int i = 0; i < n; ++i) {
                    engine::RawImage* layer = mRawImageList_[static_cast<std::size_t>(i)].get();
                    // A layer that has finished its fade stays off for the rest of the phase.
                    if (!layer || !layer->gameObject()->activeSelf()) continue;
                    // Higher layers get shorter fades. With e = 0.5 and 21 layers, layer 20 is
                    // done after about 0.024, while layer 0 takes the whole 0.5.
                    const float ei = e / static_cast<float>(n) * static_cast<float>(n - i);
                    const float u = mTimer_ / ei;
                    Place(*layer, engine::Mathf::Lerp(layerScale(i), 1, u));
                    layer->SetColor(LerpColor(mDestColor_, baseColor, u));
                    // The comparison is strict and the timer stops at e, so the lowest layer can
                    // still be active when the phase finishes; the eEnded step hides whatever
                    // remains.
                    if (mTimer_ > ei) layer->gameObject()->SetActive(false);
                }
            }
            if (e <= 0 || n == 0 || mTimer_ >= e) {
                mTimer_ = 0;
                mMotionState_ = MotionState::eEnded;
            }
            break;
        }
        case MotionState::eEnded:
            for (const auto& layer : mRawImageList_)
                if (layer) layer->gameObject()->SetActive(false);
            mMotionState_ = MotionState::eNone;
            // Cleared along with releasing the capture, since OnRenderImage would otherwise create
            // a new one on the next render.
            showEffect_ = false;
            ReleaseCapture();
            break;
        case MotionState::eNone:
            showEffect_ = false;
            break;
    }
}

void MotionBlurEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (showEffect_) {
        const int w = engine::Screen::width();
        const int h = engine::Screen::height();
        // The capture matches the screen size, so a resize during the effect replaces it.
        // ReleaseCapture comes first so the old texture is destroyed before mRT_ is overwritten.
        if (!mRT_ || w != m_ScreenWidthBak_ || h != m_ScreenHeightBak_) {
            ReleaseCapture();
            auto* rt = engine::Object::New<engine::RenderTexture>(w, h, 0, engine::RenderTextureFormat::ARGB32);
            rt->Create();
            mRT_ = rt;
            m_ScreenWidthBak_ = w;
            m_ScreenHeightBak_ = h;
        }
        engine::Graphics::Blit(source, mRT_.get(), mM_.get());
        canShowEffect_ = true;
    }
    // The camera image passes through unchanged whether or not the effect runs; the blur itself is
    // drawn by the UI layers.
    engine::Graphics::Blit(source, destination);
}

// Registers the settings and scene references; the timer, state and capture are left out as
// run-time values.
void MotionBlurEffect::Reflect(engine::TypeBuilder<MotionBlurEffect>& t) {
    using F = MotionBlurEffect;
    t.Field("mCamera_", &F::mCamera_);
    t.Field("mDestCanvas_", &F::mDestCanvas_);
    t.Field("mSrcRawImage_", &F::mSrcRawImage_);
    t.Field("mM_", &F::mM_);
    t.Field("mScaleV", &F::mScaleV);
    t.Field("baseColor", &F::baseColor);
    t.Field("mDestColor_", &F::mDestColor_);
    t.Field("mBeginV", &F::mBeginV);
    t.Field("mHoldV", &F::mHoldV);
    t.Field("mEndV", &F::mEndV);
}

ENGINE_REGISTER_TYPE(MotionBlurEffect)

}  // namespace game
