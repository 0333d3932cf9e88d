#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace testsupport {

// Whether a control is switched on itself (its object's activeSelf), for an object, a component on it, or a Ref
// of either; a missing control is not shown.
inline bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}
inline bool Shown(const engine::Component* control) {
    return control && control->gameObject()->activeSelf();
}
template <class T>
bool Shown(const engine::Ref<T>& control) {
    return Shown(control.get());
}

// The same, as the player sees it: its object and every parent switched on (activeInHierarchy).
inline bool ShownInHierarchy(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}
inline bool ShownInHierarchy(const engine::Component* control) {
    return control && control->gameObject()->activeInHierarchy();
}
template <class T>
bool ShownInHierarchy(const engine::Ref<T>& control) {
    return ShownInHierarchy(control.get());
}

}  // namespace testsupport
