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

// A touch at `p` reaches `target`: its topmost hit is the object or one of its children.
bool Reaches(engine::Vector2 p, const engine::GameObject* target) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return true;
    const auto hits = events->RaycastAll(p);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (const engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
        if (t->gameObject() == target) return true;
    return false;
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
    const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
    const engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    const engine::Rect r = rect.rect();
    constexpr std::array<float, 5> kAt = {0.5f, 0.1f, 0.9f, 0.3f, 0.7f};
    for (const float v : kAt)
        for (const float u : kAt) {
            const engine::Vector3 local{r.xMin() + u * r.width, r.yMin() + v * r.height, 0};
            const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, rect.TransformPoint(local));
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

void InstallTapTargets() {
    engine::InputScript::SetTapTarget(&TapTargetOf);
}

}  // namespace game
