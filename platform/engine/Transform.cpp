#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/RenderStep.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <typeinfo>

namespace engine {

Transform::~Transform() {
    UnbindSource();
    if (renderers_) RenderStep::Forget(this);
}

bool Transform::BindSource(TransformSource* source) {
    if (source == source_) return source != nullptr;
    if (!source || source->bound() || !children_.empty() || typeid(*this) != typeid(Transform)) return false;
    UnbindSource();
    source->localPosition = localPosition_;
    source->moves = 0;
    source->flags |= TransformSource::kBound;
    source_ = source;
    seenMoves_ = 0;
    clearedMoves_ = 0;
    // The source's moves reach no one until a read: the renderers here are looked at every step meanwhile.
    if (renderers_) RenderStep::SourceChanged(this);
    return true;
}

void Transform::UnbindSource() {
    TransformSource* s = source_;
    if (!s) return;
    // The moves not yet seen become what a write would have left: counted, dirty, changed.
    if (s->moves != seenMoves_ && !dirty_) {
        dirty_ = true;
        ++version_;
    }
    if (s->moves != clearedMoves_) hasChanged_ = true;
    localChanges_ += s->moves;
    localPosition_ = s->localPosition;
    s->flags &= ~TransformSource::kBound;
    source_ = nullptr;
    if (renderers_) RenderStep::SourceChanged(this);
}

void Transform::MarkDirtyRecursive() {
    hasChanged_ = true;
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    if (renderers_) RenderStep::Moved(this);
    for (Transform* c : children_) c->MarkDirtyRecursive();
}

// Position and rotation only: the matrix is built when something asks for it (a moving root reads its place
// without one).
void Transform::RefreshWorld() const {
    if (source_ && source_->moves != seenMoves_) {
        // The source moved since the last read: the version steps once, as a write would have stepped it.
        seenMoves_ = source_->moves;
        if (!dirty_) {
            dirty_ = true;
            ++version_;
        }
    }
    if (!dirty_) return;
    if (parent_) {
        parent_->RefreshMatrix();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(Local());
    } else {
        worldRotation_ = localRotation_;
        worldPosition_ = Local();
    }
    dirty_ = false;
    matrixDirty_ = true;
}

void Transform::RefreshMatrix() const {
    RefreshWorld();
    if (!matrixDirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(Local(), localRotation_, localScale_);
    if (parent_) parent_->RefreshMatrix();
    localToWorld_ = parent_ ? parent_->localToWorld_ * local : local;
    matrixDirty_ = false;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetLocalPosition(const Vector3& p) {
    Local() = p;
    MarkChanged();
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::ParentedLossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (parent_) {
        Local() = parent_->InverseTransformPoint(p);
        localRotation_ = (Quaternion::Inverse(parent_->rotation()) * q).normalized();
    } else {
        Local() = p;
        localRotation_ = q.normalized();
    }
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    Local() = p;
    localRotation_ = q.normalized();
    MarkChanged();
}

// ---- hierarchy ----

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Errorf("Transform child out of bounds: {} of {} on '{}'", index, childCount(), name());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (cur) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::RemoveFromParentList() {
    if (parent_) {
        // A child is listed once. Pool roots and canvases hold thousands: a pool takes back what it stored last
        // and a canvas lets go of what it was given first, so the search runs in from both ends.
        auto& list = parent_->children_;
        for (std::size_t lo = 0, hi = list.size(); lo < hi; ++lo) {
            if (list[--hi] == this) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(hi));
                return;
            }
            if (lo < hi && list[lo] == this) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(lo));
                return;
            }
        }
    } else if (GameObject* g = gameObject(); g && g->scene_) {
        g->scene_->RemoveRoot(g);
    }
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const GameObject* g = gameObject();
    return g && g->scene_ ? g->scene_->RootIndex(g) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else if (GameObject* g = gameObject(); g && g->scene_) {
        g->scene_->MoveRoot(g, index);
    }
    ++globalVersion_;
    hasChanged_ = true;
    OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30);
}

void Transform::SetSceneRecursive(Scene* scene) {
    gameObject()->scene_ = scene;
    for (Transform* c : children_) c->SetSceneRecursive(scene);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    GameObject* g = gameObject();
    if (p && p->IsChildOf(this)) {
        Log::Errorf("SetParent: '{}' can't become a child of its own descendant '{}'", name(), p->name());
        return;
    }
    if (ObjectStore::IsDestroying(g) || (p && ObjectStore::IsDestroying(p->gameObject()))) {
        Log::Errorf("SetParent: '{}' or its new parent is being destroyed", name());
        return;
    }
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    RemoveFromParentList();
    parent_ = p;
    if (p) {
        p->UnbindSource();  // a source's moves would not reach the new child
        p->children_.push_back(this);
        if (p->gameObject()->scene_ != g->scene_) SetSceneRecursive(p->gameObject()->scene_);
    } else if (g->scene_) {
        g->scene_->AddRoot(g);
    }

    if (worldPositionStays) {
        if (p) {
            Local() = p->InverseTransformPoint(worldPos);
            localRotation_ = (Quaternion::Inverse(p->rotation()) * worldRot).normalized();
            const Vector3 ps = p->lossyScale();
            auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        } else {
            Local() = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkChanged();
    OnTransformParentChanged();

    const bool active = Lifecycle::ComputeActive(g);
    if (active != g->activeInHierarchy()) {
        if (active)
            Lifecycle::ActivateTree(g);
        else
            Lifecycle::DeactivateTree(g);
    }
}

void Transform::DetachChildren() {
    std::vector<Transform*> kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// ---- movement ----

void Transform::Translate(const Vector3& v, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + v);
    else
        SetPosition(position() + TransformDirection(v));
}

void Transform::Translate(const Vector3& v, const Transform* relativeTo) {
    SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    const Vector3 pos = point + q * (position() - point);
    SetPositionAndRotation(pos, q * rotation());
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// ---- conversions ----

Vector3 Transform::TransformPoint(const Vector3& p) const {
    RefreshMatrix();
    return localToWorld_.MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    RefreshMatrix();
    return localToWorld_.MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    RefreshMatrix();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // Pooled objects are placed under one parent thousands of times a frame: the inverse of the matrix inverted
    // last is kept. It depends on the matrix's bits alone, so there is nothing to reset.
    thread_local Matrix4x4 inverted;
    thread_local Matrix4x4 inverse = inverted.inverse();
    RefreshMatrix();
    using Bits = std::array<std::uint32_t, 16>;
    if (std::bit_cast<Bits>(inverted) != std::bit_cast<Bits>(localToWorld_)) {
        inverted = localToWorld_;
        inverse = localToWorld_.inverse();
    }
    return inverse;
}

}  // namespace engine
