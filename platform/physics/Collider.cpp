/*
 * Keeps the one list of enabled 3D colliders, which enabling and disabling update. Enabled hands
 * out the live list, so a loop over it must not enable or disable colliders.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Collider*>& List() {
    static std::vector<Collider*> list;
    return list;
}

}  // namespace

Collider::Collider() {
    SkipFrameCalls();
}

const std::vector<Collider*>& Collider::Enabled() {
    return List();
}

void Collider::OnEnable() {
    auto& list = List();
    // Inserting at the sorted place keeps the id order without sorting the whole list again.
    const auto at = std::upper_bound(list.begin(), list.end(), this, [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    list.insert(at, this);
}

void Collider::OnDisable() {
    std::erase(List(), this);
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Collider)
