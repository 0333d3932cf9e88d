/*
 * Holds a renderer's material slots and ties its enabled life and bounds changes to the render
 * step. The shared accessors return the slots as they are, while material() and materials() first
 * replace a shared material with a copy private to this renderer. Copies made here are destroyed
 * when their slot is replaced or dropped, or in OnDestroy.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderStep.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Transform.h"

namespace engine {

Renderer::Renderer() {
    SkipFrameCalls();
}

Renderer::~Renderer() {
    RenderStep::Remove(this);
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

Ref<Material> Renderer::sharedMaterial() const {
    return slots_.empty() ? Ref<Material>() : slots_.front().material;
}

void Renderer::SetSharedMaterial(const Ref<Material>& m) {
    if (slots_.empty()) slots_.emplace_back();
    Slot& s = slots_.front();
    // Setting the live material already held keeps the slot's flags; otherwise a copy made here
    // would be destroyed while being assigned.
    if (s.material == m && m) return;
    ReleaseMade(s);
    s = Slot{m, false, false};
}

std::vector<Ref<Material>> Renderer::sharedMaterials() const {
    std::vector<Ref<Material>> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_) out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Ref<Material>>& list) {
    // Shrinking the vector would only drop handles, so made copies go first: one material over
    // three slots releases slots 1 and 2.
    for (size_t i = list.size(); i < slots_.size(); ++i) ReleaseMade(slots_[i]);
    slots_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Slot& s = slots_[i];
        if (s.material == list[i] && list[i]) continue;
        ReleaseMade(s);
        s = Slot{list[i], false, false};
    }
}

Ref<Material> Renderer::OwnMaterial(Slot& slot) {
    const Material* shared = slot.material.get();
    if (!shared || slot.own) return slot.material;
    Material* copy = Material::CreateCopy(*shared);
    copy->SetName(shared->name() + " (Instance)");
    // The own flag stops a second copy on the next access; made marks the copy as this renderer's
    // to destroy.
    slot = Slot{Ref<Material>(copy), true, true};
    return slot.material;
}

void Renderer::ReleaseMade(Slot& slot) {
    if (slot.made) Object::DestroyImmediate(slot.material);
    slot = Slot{};
}

Ref<Material> Renderer::material() {
    return slots_.empty() ? Ref<Material>() : OwnMaterial(slots_.front());
}

void Renderer::SetMaterial(const Ref<Material>& m) {
    SetSharedMaterial(m);
    // From now on material() hands out this very material instead of a copy. There is a front slot
    // because SetSharedMaterial adds one when there is none.
    slots_.front().own = true;
}

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> out;
    out.reserve(slots_.size());
    for (Slot& s : slots_) out.push_back(OwnMaterial(s));
    return out;
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& list) {
    SetSharedMaterials(list);
    for (Slot& s : slots_) s.own = true;
}

Bounds Renderer::bounds() const {
    Bounds b;
    if (!ComputeWorldBounds(b)) b = Bounds(transform()->position(), Vector3::zero());
    return b;
}

bool Renderer::ComputeWorldBounds(Bounds& out) const {
    out = Bounds(transform()->position(), Vector3::zero());
    return true;
}

void Renderer::MarkBoundsDirty() {
    // Both steps are needed: Touch queues the renderer, but the step's look keeps the old bounds
    // unless a version moved.
    ++boundsVersion_;
    RenderStep::Touch(this);
}

void Renderer::OnEnable() {
    RenderStep::Add(this);
}

void Renderer::OnDisable() {
    // A renderer still visible here is queued, and the next run reports it invisible unless it is
    // enabled again first.
    RenderStep::Remove(this);
}

void Renderer::OnDestroy() {
    for (Slot& s : slots_) ReleaseMade(s);
    slots_.clear();
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Property("sortingLayerName", &Renderer::sortingLayerName,
               [](Renderer& r, const std::string& n) { r.SetSortingLayerName(n); });
    t.Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
    t.Property("shadowCastingMode", &Renderer::shadowCastingMode, &Renderer::SetShadowCastingMode);
    t.Property("receiveShadows", &Renderer::receiveShadows, &Renderer::SetReceiveShadows);
    // Goes through the shared accessors, so reading the property makes no copies.
    t.Property("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Renderer)
