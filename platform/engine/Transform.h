#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/TransformSource.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

enum class Space { World = 0, Self = 1 };

// Placement in the hierarchy: local position, rotation and scale under a parent.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 position() const {
        if (Stale()) RefreshWorld();
        return worldPosition_;
    }
    void SetPosition(const Vector3& p);
    Vector3 localPosition() const { return Local(); }
    void SetLocalPosition(const Vector3& p);
    // SetLocalPosition(localPosition() + delta), inline for movers that step thousands of transforms a frame.
    void MoveLocalPosition(const Vector3& delta) {
        Local() = Local() + delta;
        MarkChanged();
    }
    Quaternion rotation() const {
        if (Stale()) RefreshWorld();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& q);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    // SetLocalRotation(q) for a `unit` that was q.normalized(): stored as it is, for callers that write one
    // rotation every frame and keep it normalised.
    void SetLocalRotationNormalized(const Quaternion& unit) {
        localRotation_ = unit;
        MarkChanged();
    }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 lossyScale() const { return parent_ ? ParentedLossyScale() : localScale_; }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::right(), v)); }
    void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up(), v)); }
    void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Exact names, one level per '/' segment, inactive children included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* p) const;
    void DetachChildren();

    void Translate(const Vector3& v, Space relativeTo = Space::Self);
    void Translate(const Vector3& v, const Transform* relativeTo);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Bumped whenever this transform's world placement changes (its own or an ancestor's
    // change, re-parenting). Caches compare it to notice.
    std::uint64_t changeVersion() const {
        // Reading settles the cache, so the next change anywhere above bumps it again.
        if (Stale()) RefreshWorld();
        return version_;
    }
    // Bumped by every change of this transform's own local placement (not by its parents'), without settling
    // anything: a watcher of a root reads it and the local values, and nothing is computed.
    std::uint64_t localChangeCount() const { return source_ ? localChanges_ + source_->moves : localChanges_; }
    // Bumped by every transform change anywhere.
    static std::uint64_t globalChangeVersion() { return globalVersion_ + TransformSource::totalMoves; }

    // Set on every change; cleared by whoever watches.
    bool hasChanged() const { return hasChanged_ || (source_ && source_->moves != clearedMoves_); }
    void SetHasChanged(bool changed) {
        hasChanged_ = changed;
        if (source_) clearedMoves_ = source_->moves;
    }

    // Keeps this transform's local position in `source` (its mover's storage) from now on: the source takes the
    // current value, and every read and write of the position goes there. Refused (false) for a transform with
    // children (they would not hear the source's moves) and for derived transforms (they hear every change).
    // A transform unbinds itself when it gets a child, is replaced or destroyed, clearing `source->bound()`.
    bool BindSource(TransformSource* source);
    // Takes the position back; the source no longer moves this transform.
    void UnbindSource();
    const TransformSource* source() const { return source_; }
    // The first of the fields a placement reader touches (local placement, parent, change counts, source):
    // for readers that prefetch transforms.
    const void* placementLine() const { return &hasChanged_; }

protected:
    // Derived transforms (rect transforms) hear of placement changes.
    virtual void OnTransformChanged() {}
    virtual void OnTransformParentChanged() {}
    void MarkChanged() {
        ++globalVersion_;
        ++localChanges_;
        hasChanged_ = true;
        // A dirty node's descendants are dirty too, and its version moved since it was last read.
        if (!dirty_) MarkDirtyRecursive();
        OnTransformChanged();
    }

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend class ObjectStore;
    friend class RenderStep;
    Vector3& Local() { return source_ ? source_->localPosition : localPosition_; }
    const Vector3& Local() const { return source_ ? source_->localPosition : localPosition_; }
    // The world cache is out of date: a change marked, or moves made in the source since it was settled.
    bool Stale() const { return dirty_ || (source_ && source_->moves != seenMoves_); }
    void RefreshWorld() const;
    void RefreshMatrix() const;
    Vector3 ParentedLossyScale() const;
    void MarkDirtyRecursive();
    // Moves this subtree into `scene`.
    void SetSceneRecursive(class Scene* scene);
    void RemoveFromParentList();

    static inline std::uint64_t globalVersion_ = 1;

    bool hasChanged_ = false;
    Vector3 localPosition_;  // while a source is bound, its value is the position and this one is stale
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    // Beside the local placement and the parent: a watcher of a root reads one cache line.
    std::uint64_t localChanges_ = 1;
    TransformSource* source_ = nullptr;
    mutable std::uint32_t seenMoves_ = 0;  // the source's moves when the world cache was last settled
    std::uint32_t clearedMoves_ = 0;       // the source's moves when hasChanged was last cleared
    std::vector<Transform*> children_;
    // The enabled renderers of this object, told when the world placement moves (Renderer::nextWatcher_ links
    // them).
    Renderer* renderers_ = nullptr;

    mutable bool dirty_ = true;
    mutable bool matrixDirty_ = true;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 localToWorld_;
    mutable std::uint64_t version_ = 1;
};

}  // namespace engine
