/*
 * Turns a control or a screen point into pointer events and hands them straight to the current
 * event system. Taps and drags are built from the single press, move and release calls, and one
 * pointer id runs through the whole gesture.
 */
#include "platform/ui/UiPointer.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

Vector2 UiPointer::ScreenPointOf(const Component* control) {
    return RectTransformUtility::ScreenCenterOf(RectTransform::Of(control));
}

void UiPointer::Press(Vector2 p, int id) {
    EventSystem::EnsureCurrent()->PointerDown(id, p);
}
void UiPointer::Move(Vector2 p, int id) {
    EventSystem::EnsureCurrent()->PointerMove(id, p);
}
void UiPointer::Release(Vector2 p, int id) {
    EventSystem::EnsureCurrent()->PointerUp(id, p);
}

void UiPointer::Tap(Vector2 p, int id) {
    Press(p, id);
    Release(p, id);
}

void UiPointer::Tap(const Component* control, int id) {
    Tap(ScreenPointOf(control), id);
}

void UiPointer::Drag(Vector2 from, Vector2 to, int steps, int id) {
    // A count of zero or less becomes one, which keeps the division defined and still sends a move
    // that lands on `to`.
    steps = std::max(1, steps);
    Press(from, id);
    for (int i = 1; i <= steps; ++i)
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
    Release(to, id);
}

}  // namespace engine
