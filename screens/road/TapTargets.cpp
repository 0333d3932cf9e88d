#include "screens/road/TapTargets.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <array>
#include <string_view>

namespace game {

namespace {

bool OnScreen(engine::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
           p.y <= static_cast<float>(engine::Screen::height());
}

// The object a touch at `p` lands on first: nothing when nothing takes touches there.
const engine::GameObject* TopHit(engine::Vector2 p) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    const auto hits = events->RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

// A touch at `p` reaches `target`: its topmost hit is the object or one of its children.
bool Reaches(engine::Vector2 p, const engine::GameObject* target) {
    if (!engine::EventSystem::current()) return true;
    const engine::GameObject* top = TopHit(p);
    for (const engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == target) return true;
    return false;
}

// The screen point at (u, v) of the rectangle, each from 0 to 1.
engine::Vector2 ScreenPointOf(const engine::RectTransform& rect, float u, float v) {
    const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
    const engine::Rect r = rect.rect();
    const engine::Vector3 local{r.xMin() + u * r.width, r.yMin() + v * r.height, 0};
    return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                            rect.TransformPoint(local));
}

// The object's name and its parents' end in the path's parts ("Row/Btn_Buy" is any Btn_Buy under a Row).
bool Named(const engine::Transform* t, std::string_view path) {
    while (t) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject()->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
    return false;
}

// The first point of a grid over the rectangle (its centre first) that a touch reaches; rows cloned from one
// template, or a control under another's text, leave only part of it open.
std::optional<engine::Vector2> ReachablePoint(const engine::RectTransform& rect) {
    constexpr std::array<float, 5> kAt = {0.5f, 0.1f, 0.9f, 0.3f, 0.7f};
    for (const float v : kAt)
        for (const float u : kAt) {
            const engine::Vector2 p = ScreenPointOf(rect, u, v);
            if (OnScreen(p) && Reaches(p, rect.gameObject())) return p;
        }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vector2> TapTargetOf(const std::string& nameOrPath) {
    // Of the active objects so named, in the order they were made, the first a touch reaches.
    for (const engine::RectTransform* rect : engine::Object::FindObjectsOfType<engine::RectTransform>())
        if (Named(rect, nameOrPath))
            if (const auto p = ReachablePoint(*rect)) return p;
    return std::nullopt;
}

engine::Vector2 ScreenCentreOf(const engine::RectTransform& rect) {
    return ScreenPointOf(rect, 0.5f, 0.5f);
}

std::string TouchMisses(engine::Vector2 p, const engine::GameObject& target) {
    const std::string at = " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    if (!OnScreen(p)) return target.name() + "'s point is off screen" + at;
    if (!engine::EventSystem::current()) return "no event system";
    if (Reaches(p, &target)) return {};
    const engine::GameObject* top = TopHit(p);
    return "a touch on " + target.name() + at + " lands on " + (top ? top->name() : std::string("nothing"));
}

void InstallTapTargets() {
    engine::InputScript::SetTapTarget(&TapTargetOf);
}

}  // namespace game
