/*
 * Lets touches through a screen rectangle by failing the raycast test inside it.
 * SetNotIgnoreScreenZone installs the zone at once or, through ApplyLater, after a delay, and
 * Apply also enables it; until then the former zone and flag stay in force.
 */
#include "ui/extenders/UI_RayIgnore.h"

namespace game {

void UI_RayIgnore::SetNotIgnoreScreenZone(float l, float r, float t, float b, float delay,
                                          std::function<void()> callback) {
    if (delay > 0)
        StartCoroutine(ApplyLater(l, r, t, b, delay, std::move(callback)));
    else
        Apply(l, r, t, b, std::move(callback));
}

engine::Routine UI_RayIgnore::ApplyLater(float l, float r, float t, float b, float delay,
                                         std::function<void()> callback) {
    co_await engine::WaitForSecondsRealtime(delay);
    Apply(l, r, t, b, std::move(callback));
}

void UI_RayIgnore::Apply(float l, float r, float t, float b, std::function<void()> callback) {
    left = l;
    right = r;
    top = t;
    bottom = b;
    enable = true;
    mCallBack_ = std::move(callback);
    // Called last, so the callback already sees the new zone enabled; an empty one is skipped.
    if (mCallBack_) mCallBack_();
}

bool UI_RayIgnore::IsRaycastLocationValid(engine::Vector2 p, engine::Camera* /*eventCamera*/) {
    // With left 100, right 300, bottom 200 and top 500, (300, 500) is inside and (200, 501) is
    // not; y grows upwards.
    bool inside = left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    return !(enable && inside);
}

void UI_RayIgnore::Reflect(engine::TypeBuilder<UI_RayIgnore>& t) {
    t.Field("left", &UI_RayIgnore::left);
    t.Field("right", &UI_RayIgnore::right);
    t.Field("top", &UI_RayIgnore::top);
    t.Field("bottom", &UI_RayIgnore::bottom);
    t.Field("enable", &UI_RayIgnore::enable);
}

ENGINE_REGISTER_TYPE(UI_RayIgnore);

}  // namespace game
