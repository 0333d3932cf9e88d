/*
 * Projects a control's corners to the screen each frame, moves this object to the middle of that
 * rectangle and passes the rectangle to the layer's touch filter. Init has to supply the layer,
 * control and canvas first; while one is missing, or the canvas has no camera, Update does
 * nothing. A positive delay holds back the filter, not the movement.
 */
#include "ui/tutorial/UI_TudorTouchZoneFollow.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/extenders/UI_RayIgnore.h"

namespace game {

UI_TudorTouchZoneFollow::Zone UI_TudorTouchZoneFollow::ComputeZone(engine::RectTransform* control,
                                                                   engine::Camera* camera) {
    auto corners = control->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    engine::Vector2 bl = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    engine::Vector2 tl = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
    engine::Vector2 tr = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    engine::Vector2 br = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
    Zone z;
    z.left = bl.x;
    z.right = br.x;
    z.top = tl.y;
    z.bottom = bl.y;
    // The z part is read from the camera itself, as the Vector2 points above have none; a null
    // camera gives 0.
    const float depth = camera ? camera->WorldToScreenPoint(corners[0]).z : 0.0f;
    z.centre = engine::Vector3(z.left + (z.right - z.left) / 2, z.bottom + (tr.y - z.bottom) / 2, depth);
    return z;
}

void UI_TudorTouchZoneFollow::PlaceMask(engine::Transform* mask, engine::Transform* layerRoot, const Zone& zone) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(layerRoot)) {
        engine::Vector2 size = rt->rect().size();
        float w = size.x, h = size.y;
        // Scales screen pixels to the root's own units, then shifts the origin from the
        // bottom-left corner to the middle. On a screen 1920 wide with a root 960 wide, x = 1440
        // becomes 1440 * 960 / 1920 - 480 = 240.
        mask->SetLocalPosition(engine::Vector3(zone.centre.x * w / static_cast<float>(engine::Screen::width()) - w / 2,
                                               zone.centre.y * h / static_cast<float>(engine::Screen::height()) - h / 2,
                                               zone.centre.z));
    } else {
        mask->SetPosition(zone.centre);
    }
}

void UI_TudorTouchZoneFollow::Init(UI_TutorLayer* l, engine::RectTransform* rt, engine::Canvas* wc,
                                   engine::GameObject* so, float dt, std::function<void()> ac) {
    mUI_TutorLayer_ = l;
    mDestControlRT_ = rt;
    mWorldCanvas_ = wc;
    mShowObject_ = so;
    mSetIgnoreZoneDelayTime_ = dt;
    mAfterIgnoreZoneTimeAction_ = std::move(ac);
    mUI_TutorLayerRT_ = l ? dynamic_cast<engine::RectTransform*>(l->transform()) : nullptr;
    // With dt at zero or below, the first Update already sends the zone, and with a null callback.
    mWillDelayCallAction_ = dt > 0;
}

void UI_TudorTouchZoneFollow::Update() {
    if (!mUI_TutorLayer_ || !mDestControlRT_ || !mWorldCanvas_ || !mWorldCanvas_->worldCamera()) return;
    Zone zone = ComputeZone(mDestControlRT_.get(), mWorldCanvas_->worldCamera());
    PlaceMask(transform(), mUI_TutorLayer_->transform(), zone);
    // Comes after PlaceMask, since it copies the world position that call has just produced.
    if (mShowObject_) mShowObject_->transform()->SetPosition(transform()->position());
    UI_RayIgnore* filter = mUI_TutorLayer_->UI_RayIgnore_();
    if (!filter) return;
    if (!mWillDelayCallAction_) {
        filter->SetNotIgnoreScreenZone(zone.left, zone.right, zone.top, zone.bottom, 0, nullptr);
        return;
    }
    // Unscaled time keeps the delay running while the game's time scale is 0.
    mSetIgnoreZoneDelayTime_ -= static_cast<float>(engine::Time::unscaledDeltaTime());
    if (mSetIgnoreZoneDelayTime_ > 0) return;
    // Cleared so that the callback is handed over once; from the next frame on, the branch above
    // refreshes the zone with a null callback.
    mWillDelayCallAction_ = false;
    filter->SetNotIgnoreScreenZone(zone.left, zone.right, zone.top, zone.bottom, 0, mAfterIgnoreZoneTimeAction_);
}

ENGINE_REGISTER_TYPE(UI_TudorTouchZoneFollow);

}  // namespace game
