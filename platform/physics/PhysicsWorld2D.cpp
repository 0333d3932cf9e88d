#include "platform/physics/PhysicsWorld2D.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/RadixSort.h"
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <iterator>
#include <limits>
#include <numeric>

namespace engine {

namespace {

std::uint64_t Key(int lo, int hi) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(lo)) << 32) | static_cast<std::uint32_t>(hi);
}

// (higher id, lower id): the order of the events the higher id hears.
std::uint64_t Reversed(std::uint64_t key) {
    return key << 32 | key >> 32;
}

// What the sync reads of a transform: its local placement, parent, change count and position source, declared
// together (at most two cache lines).
void PrefetchPlacement(const Transform* t) {
#if defined(__GNUC__)
    if (!t) return;  // a hole
    const char* c = static_cast<const char*>(t->placementLine());
    __builtin_prefetch(c);
    __builtin_prefetch(c + 63);
#else
    (void)t;
#endif
}

// A transform whose position lives in its mover's record: that record too (its transform has arrived by now).
void PrefetchSource(const Transform* t) {
#if defined(__GNUC__)
    if (!t) return;  // a hole
    if (const TransformSource* s = t->source()) __builtin_prefetch(s);
#else
    (void)t;
#endif
}

// Neither infinite nor NaN (x - x is 0 exactly for finite x).
bool Finite(const Vector2& v) {
    return v.x - v.x == 0 && v.y - v.y == 0;
}

// The object's turn about z, as the direction its x axis points in the plane.
Vector2 TurnOf(const Quaternion& q) {
    const Vector2 x(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z));
    const float len = x.magnitude();
    return len > 1e-6f ? x / len : Vector2(1, 0);
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
    // Never destroyed: colliders may leave it from other statics' destructors at exit.
    static PhysicsWorld2D* world = [] {
        auto* w = new PhysicsWorld2D();
        Runtime::AddSystem(
            FramePhase::FixedStep, "physics2D", [w] { w->Step(); }, 100);
        Runtime::AddResetHook([w] { w->Reset(); });
        return w;
    }();
    return *world;
}

PhysicsWorld2D::PhysicsWorld2D() {
    for (LayerGrid2D& g : grids_) g.SetCellSize(cellSize_);
}

void PhysicsWorld2D::Reset() {
    // Every collider has left through OnDisable by the time the reset hooks run.
    count_ = 0;
    std::fill(holeBits_.begin(), holeBits_.end(), 0);
    holeCount_ = 0;
    lowestHoleWord_ = 0;
    for (auto& m : members_) m.clear();
    stale_ = ~0u;
    queriesWhileStale_.fill(0);
    layerSeenGlobal_.fill(0);
    broadphase_ = Physics2D::Broadphase::Grid;
    settingsLoaded_ = false;
    dirtyCount_ = 0;
    pairs_.clear();
    contacts_.clear();
    reversed_.clear();
    events_.clear();
    receivers_.clear();
}

// ---- settings ----

void PhysicsWorld2D::EnsureSettings() {
    if (!settingsLoaded_) LoadSettings();
}

void PhysicsWorld2D::LoadSettings() {
    settingsLoaded_ = true;
    matrix_.fill(~0u);
    float cell = 1.0f;
    const nlohmann::json& raw = ProjectSettings::raw();
    const auto section = raw.find("physics2D");
    if (section != raw.end() && section->is_object()) {
        if (auto it = section->find("gridCellSize"); it != section->end()) {
            if (it->is_number() && it->get<double>() > 0)
                cell = it->get<float>();
            else
                Log::Warning("ProjectSettings.json: physics2D.gridCellSize must be a positive number; using 1");
        }
        const auto table = section->find("layerCollisions");
        if (table != section->end() && !table->is_object()) {
            Log::Warning(
                "ProjectSettings.json: physics2D.layerCollisions must map layer names to lists of layer "
                "names; every layer meets every layer");
        } else if (table != section->end()) {
            // A listed layer meets only the layers in its list; a pair meets unless one side's list leaves the
            // other out, so the matrix stays symmetric.
            std::array<std::uint32_t, 32> listed{};
            std::uint32_t hasList = 0;
            for (const auto& [name, list] : table->items()) {
                const int layer = ProjectSettings::NameToLayer(name);
                if (layer < 0) {
                    Log::Warningf("ProjectSettings.json: physics2D.layerCollisions: unknown layer \"{}\" ignored",
                                  name);
                    continue;
                }
                if (!list.is_array()) {
                    Log::Warningf("ProjectSettings.json: physics2D.layerCollisions.{} must be a list of layer names",
                                  name);
                    continue;
                }
                hasList |= 1u << layer;
                for (const auto& other : list) {
                    const int o = other.is_string() ? ProjectSettings::NameToLayer(other.get<std::string>()) : -1;
                    if (o < 0) {
                        Log::Warningf("ProjectSettings.json: physics2D.layerCollisions.{}: unknown layer {} ignored",
                                      name, other.dump());
                        continue;
                    }
                    listed[static_cast<std::size_t>(layer)] |= 1u << o;
                }
            }
            for (int a = 0; a < 32; ++a)
                for (int b = 0; b < 32; ++b) {
                    const bool aLets = !(hasList >> a & 1u) || (listed[static_cast<std::size_t>(a)] >> b & 1u);
                    const bool bLets = !(hasList >> b & 1u) || (listed[static_cast<std::size_t>(b)] >> a & 1u);
                    if (!(aLets && bLets)) matrix_[static_cast<std::size_t>(a)] &= ~(1u << b);
                }
        }
    }
    for (LayerGrid2D& g : grids_) g.SetCellSize(cell);
    cellSize_ = grids_[0].cellSize();
    MarkLayers(~0u);
}

int PhysicsWorld2D::LayerMask(int layer) {
    EnsureSettings();
    return layer >= 0 && layer < 32 ? static_cast<int>(matrix_[static_cast<std::size_t>(layer)]) : 0;
}

void PhysicsWorld2D::SetLayerMask(int layer, int mask) {
    EnsureSettings();
    if (layer < 0 || layer > 31) {
        Log::Errorf("Physics2D: layer {} is outside 0..31", layer);
        return;
    }
    for (int o = 0; o < 32; ++o) {
        const bool meet = (static_cast<std::uint32_t>(mask) >> o) & 1u;
        const auto bit = [](int l) { return 1u << l; };
        if (meet) {
            matrix_[static_cast<std::size_t>(layer)] |= bit(o);
            matrix_[static_cast<std::size_t>(o)] |= bit(layer);
        } else {
            matrix_[static_cast<std::size_t>(layer)] &= ~bit(o);
            matrix_[static_cast<std::size_t>(o)] &= ~bit(layer);
        }
    }
}

void PhysicsWorld2D::SetCellSize(float size) {
    EnsureSettings();
    if (!(size > 0) || !std::isfinite(size)) {
        Log::Errorf("Physics2D: grid cell size {} must be a positive number", size);
        return;
    }
    for (LayerGrid2D& g : grids_) g.SetCellSize(size);
    cellSize_ = grids_[0].cellSize();
    MarkLayers(~0u);
}

float PhysicsWorld2D::cellSize() {
    EnsureSettings();
    return cellSize_;
}

// ---- membership ----

void PhysicsWorld2D::Add(Collider2D* c) {
    EnsureSettings();
    if (c->proxy_ >= 0) return;
    int index;
    if (holeCount_ > 0) {
        while (holeBits_[static_cast<std::size_t>(lowestHoleWord_)] == 0) ++lowestHoleWord_;
        std::uint64_t& word = holeBits_[static_cast<std::size_t>(lowestHoleWord_)];
        index = lowestHoleWord_ * 64 + std::countr_zero(word);
        word &= word - 1;
        --holeCount_;
    } else {
        if (static_cast<std::size_t>(count_) == hot_.size()) {
            hot_.emplace_back();
            cold_.emplace_back();
            boxes_.emplace_back();
            handlerFlags_.push_back(0);
            serials_.push_back(0);
            refs_.emplace_back();
            layerSlots_.push_back(-1);
            holeBits_.resize((hot_.size() + 63) / 64);
        }
        index = count_++;
    }
    ++mutations_;
    handlerFlags_[static_cast<std::size_t>(index)] = 0;
    Hot& h = hot_[static_cast<std::size_t>(index)];
    Cold& k = cold_[static_cast<std::size_t>(index)];
    k.collider = c;
    k.object = c->gameObject();
    const Transform* placed = k.object->transform();
    serials_[static_cast<std::size_t>(index)] = ++c->serial_;
    refs_[static_cast<std::size_t>(index)] = c;
    h = Hot{};
    h.transform = k.object->transform();
    h.parent = placed->parent();
    h.colliderId = c->GetInstanceID();
    h.layer = k.object->layer();
    c->proxy_ = index;
    ++dirtyCount_;
    ResolveBody(index);
    AddToLayer(index);
}

void PhysicsWorld2D::Remove(Collider2D* c) {
    const int index = c->proxy_;
    if (index < 0) return;
    RemoveFromLayer(index);
    // No order anywhere follows the proxy indices (pairs, contacts, events and query answers go by collider
    // id), so the place stays empty until the next add rather than taking the last proxy: the cold records of
    // the last one and of this one are not touched.
    hot_[static_cast<std::size_t>(index)].transform = nullptr;
    if (index == count_ - 1) {
        --count_;
    } else {
        holeBits_[static_cast<std::size_t>(index) / 64] |= std::uint64_t{1} << (index % 64);
        lowestHoleWord_ = std::min(lowestHoleWord_, index / 64);
        ++holeCount_;
    }
    ++mutations_;
    c->proxy_ = -1;
}

void PhysicsWorld2D::AddToLayer(int index) {
    const int layer = hot_[static_cast<std::size_t>(index)].layer;
    auto& list = members_[static_cast<std::size_t>(layer)];
    MarkLayers(1u << layer);
    layerSeenGlobal_[static_cast<std::size_t>(layer)] = 0;
    layerSlots_[static_cast<std::size_t>(index)] = static_cast<int>(list.size());
    list.push_back(index);
}

void PhysicsWorld2D::RemoveFromLayer(int index) {
    const int layer = hot_[static_cast<std::size_t>(index)].layer;
    auto& list = members_[static_cast<std::size_t>(layer)];
    MarkLayers(1u << layer);
    const int back = list.back();
    const int slot = layerSlots_[static_cast<std::size_t>(index)];
    list[static_cast<std::size_t>(slot)] = back;
    layerSlots_[static_cast<std::size_t>(back)] = slot;
    list.pop_back();
}

void PhysicsWorld2D::MarkShapeDirty(Collider2D* c) {
    if (c->proxy_ < 0) return;
    Hot& h = hot_[static_cast<std::size_t>(c->proxy_)];
    if (!h.dirty) ++dirtyCount_;
    h.dirty = true;
    layerSeenGlobal_[static_cast<std::size_t>(h.layer)] = 0;
}

// GetComponentInParent<Rigidbody2D>(true): the own object's answer is kept while no component comes or goes.
Rigidbody2D* PhysicsWorld2D::FindBody(const Collider2D* c) {
    const std::uint64_t seen = GameObject::componentChangeCount();
    if (c->ownBodySeenAt_ != seen) {
        c->ownBody_ = c->gameObject()->GetComponent<Rigidbody2D>();
        c->ownBodySeenAt_ = seen;
    }
    if (c->ownBody_) return c->ownBody_;
    const GameObject* parent = Component::ParentObject(c->gameObject());
    return parent ? parent->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

void PhysicsWorld2D::ResolveBody(int index) {
    Cold& k = cold_[static_cast<std::size_t>(index)];
    Rigidbody2D* b = FindBody(k.collider);
    k.body = b && b->IsEngineEnabled() ? b : nullptr;
    hot_[static_cast<std::size_t>(index)].bodyId = k.body ? k.body->GetInstanceID() : 0;
    // Its body's object may hold other handlers: the collider's answer names the body it was read with.
    handlerFlags_[static_cast<std::size_t>(index)] = 0;
}

void PhysicsWorld2D::RefreshBodies(Rigidbody2D& body) {
    if (count_ == 0) return;
    const GameObject* root = body.gameObject();
    // Nothing below calls out of the world, so one kept list serves every call.
    if (root->transform()->childCount() == 0) {
        // A childless object's colliders change only with its components, so its body keeps what it found.
        const std::uint64_t seen = GameObject::componentChangeCount();
        if (body.collidersOf_ != root || body.collidersSeenAt_ != seen) {
            root->GetComponentsInChildren<Collider2D>(true, body.collidersFound_);
            body.collidersOf_ = root;
            body.collidersSeenAt_ = seen;
            body.onlyCollider_ = body.collidersFound_.size() == 1 ? body.collidersFound_[0] : nullptr;
        }
        if (Collider2D* c = body.onlyCollider_) {
            if (c->proxy_ >= 0) ResolveBody(c->proxy_);
            return;
        }
        for (Collider2D* c : body.collidersFound_)
            if (c->proxy_ >= 0) ResolveBody(c->proxy_);
        return;
    }
    root->GetComponentsInChildren<Collider2D>(true, bodyScratch_);
    for (Collider2D* c : bodyScratch_)
        if (c->proxy_ >= 0) ResolveBody(c->proxy_);
    bodyScratch_.clear();
}

Rigidbody2D* PhysicsWorld2D::BodyOf(const Collider2D* c) {
    if (c->proxy_ >= 0) return cold_[static_cast<std::size_t>(c->proxy_)].body;
    Rigidbody2D* b = FindBody(c);
    return b && b->IsEngineEnabled() ? b : nullptr;
}

// ---- placement ----

void PhysicsWorld2D::ReadShape(int index) {
    Hot& h = hot_[static_cast<std::size_t>(index)];
    Cold& k = cold_[static_cast<std::size_t>(index)];
    float radius = 0;
    k.kind = k.collider->ReadShape(k.local, radius);
    k.localRadius = radius;
    h.localRadius = radius;
    k.offset = k.collider->offset();
    h.trigger = k.collider->isTrigger();
    h.circle = k.kind == Shape2D::Kind::Point && k.local.size() == 1 && k.local[0].x + k.offset.x == 0 &&
               k.local[0].y + k.offset.y == 0;
    h.box = k.collider->IsBox();
}

float PhysicsWorld2D::PlacePoints(const Transform& t, const PointBuffer2D& local, const Vector2& offset,
                                  float localRadius, PointBuffer2D& world) {
    const Vector3 pos = t.position();
    const Vector3 scale = t.lossyScale();
    const Vector2 turn = TurnOf(t.rotation());
    const int n = local.size();
    world.Resize(n);
    const Vector2* from = local.data();
    Vector2* to = world.data();
    for (int i = 0; i < n; ++i) {
        const Vector2 v((from[i].x + offset.x) * scale.x, (from[i].y + offset.y) * scale.y);
        to[i] = Vector2(turn.x * v.x - turn.y * v.y + pos.x, turn.y * v.x + turn.x * v.y + pos.y);
    }
    return localRadius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// Every bullet: a circle on its object's origin needs no turn and no points.
inline void PhysicsWorld2D::PlaceCircle(Hot& h, const Vector3& pos, const Vector3& scale, Box2D& box) {
    const float sx = scale.x < 0 ? -scale.x : scale.x;
    const float sy = scale.y < 0 ? -scale.y : scale.y;
    h.center = Vector2(pos.x, pos.y);
    h.radius = h.localRadius * (sx > sy ? sx : sy);
    box.min = Vector2(h.center.x - h.radius, h.center.y - h.radius);
    box.max = Vector2(h.center.x + h.radius, h.center.y + h.radius);
}

void PhysicsWorld2D::Place(int index) {
    Hot& h = hot_[static_cast<std::size_t>(index)];
    Box2D& box = boxes_[static_cast<std::size_t>(index)];
    if (h.circle) {
        const bool root = h.parent == nullptr;
        const Transform* t = h.transform;
        PlaceCircle(h, root ? t->localPosition() : t->position(), root ? t->localScale() : t->lossyScale(), box);
    } else {
        Cold& k = cold_[static_cast<std::size_t>(index)];
        h.radius = PlacePoints(*h.transform, k.local, k.offset, k.localRadius, k.world);
        if (h.box) {
            // Corners in the order (-x -y) (+x -y) (+x +y) (-x +y).
            const Vector2* w = k.world.data();
            const Vector2 ex = w[1] - w[0];
            const Vector2 ey = w[3] - w[0];
            const float lx = ex.magnitude();
            k.boxCenter = (w[0] + w[2]) * 0.5f;
            k.boxAxis = lx > 0 ? ex / lx : Vector2(1, 0);
            k.boxHalf = Vector2(lx * 0.5f, ey.magnitude() * 0.5f);
        }
        if (k.world.size() == 0) {
            const Vector3 pos = h.transform->position();
            box.min = box.max = Vector2(pos.x, pos.y);
        } else {
            ShapeMath2D::Bounds(ShapeOf(index), box.min, box.max);
        }
    }
}

Shape2D PhysicsWorld2D::ShapeOf(int index) const {
    const Hot& h = hot_[static_cast<std::size_t>(index)];
    Shape2D s;
    s.radius = h.radius;
    if (h.circle) {
        s.kind = Shape2D::Kind::Point;
        s.vertices = &h.center;
        s.count = 1;
    } else {
        const Cold& k = cold_[static_cast<std::size_t>(index)];
        s.kind = k.kind;
        s.vertices = k.world.data();
        s.count = k.world.size();
    }
    return s;
}

// Transforms replaced by another kind and objects moved to another layer: read again at this sync.
void PhysicsWorld2D::Restructure(bool relayer, bool restructure) {
    for (int i = 0; i < count_; ++i) {
        Hot& h = hot_[static_cast<std::size_t>(i)];
        if (!h.transform) continue;
        Cold& k = cold_[static_cast<std::size_t>(i)];
        if (restructure && k.object->transform() != h.transform) {
            h.transform = k.object->transform();
            h.seenLocal = 0;
        }
        if (relayer && k.object->layer() != h.layer) {
            RemoveFromLayer(i);
            h.layer = k.object->layer();
            AddToLayer(i);
            h.seenLocal = 0;
        }
    }
}

// Takes proxy i's placement again if its transform, its parent or its shape changed; answers whether it moved.
[[gnu::always_inline]] inline bool PhysicsWorld2D::SyncProxy(int i, Hot& h, Box2D& box) {
    const Transform* t = h.transform;
    Transform* parent = t->parent();
    const std::uint64_t local = t->localChangeCount();
    if (parent == nullptr && h.parent == nullptr && !h.dirty) {
        // A root, as when last placed (its parent's version then was 0): its own change count says it all
        // and settles nothing. Every bullet takes this way.
        if (local == h.seenLocal) return false;
        if (h.circle) {
            h.seenLocal = local;
            PlaceCircle(h, t->localPosition(), t->localScale(), box);
            return true;
        }
    }
    // A child adds its parent's version.
    const std::uint64_t above = parent ? parent->changeVersion() : 0;
    if (local == h.seenLocal && above == h.seenParent && parent == h.parent && !h.dirty) return false;
    if (h.circle && parent == h.parent && above == h.seenParent && !h.dirty) {
        // Moved under a parent that did not (pooled bullets fly under the pool's node): the parent's settled
        // matrix places it, as its own position would, and its world cache waits for whoever reads it.
        h.seenLocal = local;
        PlaceCircle(h, parent->TransformPoint(t->localPosition()), t->lossyScale(), box);
        return true;
    }
    if (parent != h.parent) {
        h.parent = parent;
        ResolveBody(i);
    }
    if (h.dirty) ReadShape(i);
    h.dirty = false;
    h.seenLocal = local;
    h.seenParent = above;
    Place(i);
    return true;
}

void PhysicsWorld2D::Sync() {
    EnsureSettings();
    const std::uint64_t layers = GameObject::layerChangeCount();
    const std::uint64_t components = GameObject::componentChangeCount();
    const std::uint64_t global = Transform::globalChangeVersion();
    if (global == seenGlobalVersion_ && dirtyCount_ == 0 && layers == seenLayerChanges_ &&
        components == seenComponentChanges_)
        return;
    if (layers != seenLayerChanges_ || components != seenComponentChanges_)
        Restructure(layers != seenLayerChanges_, components != seenComponentChanges_);
    Hot* const hot = hot_.data();
    Box2D* const boxes = boxes_.data();
    const int count = count_;
    std::uint32_t moved = 0;
    for (int i = 0; i < count; ++i) {
        Hot& h = hot[i];
        // The transforms live all over the heap: ask for those a few proxies ahead early.
        PrefetchPlacement(hot[i + 8 < count ? i + 8 : i].transform);
        PrefetchSource(hot[i + 4 < count ? i + 4 : i].transform);
        if (h.transform && SyncProxy(i, h, boxes[i])) moved |= 1u << h.layer;
    }
    MarkLayers(moved);
    dirtyCount_ = 0;
    seenGlobalVersion_ = global;
    seenLayerChanges_ = layers;
    seenComponentChanges_ = components;
    layerSeenGlobal_.fill(global);
}

void PhysicsWorld2D::SyncLayers(std::uint32_t mask) {
    EnsureSettings();
    // A layer or component change anywhere restructures the proxies: that is the whole sync's work.
    if (GameObject::layerChangeCount() != seenLayerChanges_ ||
        GameObject::componentChangeCount() != seenComponentChanges_)
        return Sync();
    const std::uint64_t global = Transform::globalChangeVersion();
    if (global == seenGlobalVersion_ && dirtyCount_ == 0) return;
    Hot* const hot = hot_.data();
    Box2D* const boxes = boxes_.data();
    std::uint32_t moved = 0;
    for (std::uint32_t rest = mask; rest != 0; rest &= rest - 1) {
        const auto l = static_cast<std::size_t>(std::countr_zero(rest));
        // Walked since the last transform change anywhere, and no proxy of it came or changed shape since.
        if (layerSeenGlobal_[l] == global) continue;
        const std::vector<int>& members = members_[l];
        const std::size_t n = members.size();
        for (std::size_t k = 0; k < n; ++k) {
            PrefetchPlacement(hot[members[k + 8 < n ? k + 8 : k]].transform);
            const int i = members[k];
            if (SyncProxy(i, hot[i], boxes[i])) moved |= 1u << l;
        }
        layerSeenGlobal_[l] = global;
    }
    // The other layers and the counters stay as they were: the next whole sync walks every proxy still.
    MarkLayers(moved);
}

Shape2D PhysicsWorld2D::ShapeOf(const Collider2D& c) {
    if (c.proxy_ >= 0) {
        Sync();
        return ShapeOf(c.proxy_);
    }
    float radius = 0;
    Shape2D s;
    s.kind = c.ReadShape(scratchLocal_, radius);
    s.radius = PlacePoints(*c.transform(), scratchLocal_, c.offset(), radius, scratchWorld_);
    s.vertices = scratchWorld_.data();
    s.count = scratchWorld_.size();
    return s;
}

// ---- pairs ----

bool PhysicsWorld2D::MayMeet(const Hot& p, const Hot& q) {
    if (!p.trigger && !q.trigger) return false;
    if (p.bodyId == 0 && q.bodyId == 0) return false;
    return p.bodyId == 0 || p.bodyId != q.bodyId;
}

// The circle's centre in the box's frame, clamped to it: the nearest point of the box.
bool PhysicsWorld2D::CircleMeetsBox(const Hot& circle, const Cold& box) {
    const Vector2 d = circle.center - box.boxCenter;
    const float x = d.x * box.boxAxis.x + d.y * box.boxAxis.y;
    const float y = -d.x * box.boxAxis.y + d.y * box.boxAxis.x;
    const float ox = std::max(std::fabs(x) - box.boxHalf.x, 0.0f);
    const float oy = std::max(std::fabs(y) - box.boxHalf.y, 0.0f);
    return ox * ox + oy * oy <= circle.radius * circle.radius;
}

void PhysicsWorld2D::TryPair(int i, int j) {
    if (boxes_[static_cast<std::size_t>(i)].Meets(boxes_[static_cast<std::size_t>(j)])) TryMetPair(i, j);
}

void PhysicsWorld2D::TryMetPair(int i, int j) {
    const Hot& p = hot_[static_cast<std::size_t>(i)];
    const Hot& q = hot_[static_cast<std::size_t>(j)];
    if (!MayMeet(p, q)) return;
    bool overlap;
    if (p.circle && q.circle)
        overlap = (p.center - q.center).sqrMagnitude() <= (p.radius + q.radius) * (p.radius + q.radius);
    else if (p.circle && q.box)
        overlap = CircleMeetsBox(p, cold_[static_cast<std::size_t>(j)]);
    else if (q.circle && p.box)
        overlap = CircleMeetsBox(q, cold_[static_cast<std::size_t>(i)]);
    else
        overlap = ShapeMath2D::Overlap(ShapeOf(i), ShapeOf(j));
    if (!overlap) return;
    if (p.colliderId < q.colliderId)
        pairs_.push_back({Key(p.colliderId, q.colliderId), i, j});
    else
        pairs_.push_back({Key(q.colliderId, p.colliderId), j, i});
}

void PhysicsWorld2D::FindPairsBrute() {
    for (int i = 0; i < count_; ++i) {
        const Hot& p = hot_[static_cast<std::size_t>(i)];
        if (!p.transform) continue;
        for (int j = i + 1; j < count_; ++j) {
            const Hot& q = hot_[static_cast<std::size_t>(j)];
            if (q.transform && (matrix_[static_cast<std::size_t>(p.layer)] >> q.layer & 1u)) TryPair(i, j);
        }
    }
}

const LayerGrid2D& PhysicsWorld2D::GridOf(int layer) {
    LayerGrid2D& g = grids_[static_cast<std::size_t>(layer)];
    if (stale_ >> layer & 1u) {
        g.Build(members_[static_cast<std::size_t>(layer)], boxes_.data());
        stale_ &= ~(1u << layer);
        queriesWhileStale_[static_cast<std::size_t>(layer)] = 0;
    }
    return g;
}

namespace {

// Writes the proxies whose boxes meet `extent` to `out`, in order; answers how many.
std::size_t KeepMeeting(const Box2D& extent, std::span<const Box2D> boxes, std::span<const int> proxies, int* out) {
    std::size_t n = 0;
#if defined(__SSE2__)
    // A box as (min x, min y, max x, max y) in one register: its mins against the extent's maxes and its maxes
    // against the extent's mins in two comparisons (NaN compares false, as in Box2D::Meets).
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const __m128 highs = _mm_setr_ps(extent.max.x, extent.max.y, kInf, kInf);
    const __m128 lows = _mm_setr_ps(-kInf, -kInf, extent.min.x, extent.min.y);
    static_assert(sizeof(Box2D) == 4 * sizeof(float));
    for (const int j : proxies) {
        const __m128 b = _mm_loadu_ps(&boxes[static_cast<std::size_t>(j)].min.x);
        const __m128 ok = _mm_and_ps(_mm_cmple_ps(b, highs), _mm_cmpge_ps(b, lows));
        out[n] = j;
        n += _mm_movemask_ps(ok) == 0xf ? 1 : 0;
    }
#else
    for (const int j : proxies) {
        out[n] = j;
        n += extent.Meets(boxes[static_cast<std::size_t>(j)]) ? 1 : 0;
    }
#endif
    return n;
}

// Calls f(proxy) for every proxy listed in the grid's cells whose box meets `box`, each once (not those kept
// apart). A proxy listed in several of the cells walked is taken in the one that holds the corner of the two
// boxes' overlap.
template <class F>
void ForEachListedMeeting(const LayerGrid2D& g, std::span<const Box2D> boxes, const Box2D& box, F&& f) {
    const LayerGrid2D::Range r = g.Clip(g.RangeOf(box));
    if (r.empty()) return;
    if (g.ScanIsCheaper(r.cells())) {
        for (const int k : g.listed())
            if (boxes[static_cast<std::size_t>(k)].Meets(box)) f(k);
        return;
    }
    const bool multi = r.x1 > r.x0 || r.y1 > r.y0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            g.ForEachInCell(x, y, [&](const LayerGrid2D::Entry& e) {
                if (!e.box.Meets(box)) return;
                if (multi && e.multi &&
                    (g.CellOf(std::max(box.min.x, e.box.min.x)) != x ||
                     g.CellOf(std::max(box.min.y, e.box.min.y)) != y))
                    return;
                f(e.proxy);
            });
}

}  // namespace

void PhysicsWorld2D::FindPairsAcross(int built, int probe) {
    const LayerGrid2D& g = GridOf(built);
    const std::span<const Box2D> boxes(boxes_.data(), static_cast<std::size_t>(count_));
    const auto& probes = members_[static_cast<std::size_t>(probe)];
    for (const int o : g.oversize())
        for (const int j : probes) TryPair(o, j);
    // Most probes are far from every listed box (bullets against the player): a pass without branches keeps
    // those that reach into the grid's extent.
    if (candidates_.size() < probes.size()) candidates_.resize(probes.size());
    const std::size_t n = KeepMeeting(g.extent(), boxes, probes, candidates_.data());
    for (std::size_t k = 0; k < n; ++k) {
        const int j = candidates_[k];
        ForEachListedMeeting(g, boxes, boxes[static_cast<std::size_t>(j)], [&](int i) { TryMetPair(i, j); });
    }
}

void PhysicsWorld2D::FindPairsWithin(int layer) {
    const LayerGrid2D& g = GridOf(layer);
    const std::span<const Box2D> boxes(boxes_.data(), static_cast<std::size_t>(count_));
    // Each pair once: the kept-apart boxes against all the others, the listed ones by the lower proxy.
    const std::span<const int> apart = g.oversize();
    for (std::size_t a = 0; a < apart.size(); ++a) {
        for (std::size_t b = a + 1; b < apart.size(); ++b) TryPair(apart[a], apart[b]);
        for (const int k : g.listed()) TryPair(apart[a], k);
    }
    for (const int j : g.listed())
        ForEachListedMeeting(g, boxes, boxes[static_cast<std::size_t>(j)], [&](int i) {
            if (i > j) TryMetPair(j, i);
        });
}

void PhysicsWorld2D::FindPairsGrid() {
    for (int a = 0; a < 32; ++a) {
        const auto na = static_cast<long long>(members_[static_cast<std::size_t>(a)].size());
        if (na == 0) continue;
        for (int b = a; b < 32; ++b) {
            const auto nb = static_cast<long long>(members_[static_cast<std::size_t>(b)].size());
            if (nb == 0 || !(matrix_[static_cast<std::size_t>(a)] >> b & 1u)) continue;
            if (a == b) {
                FindPairsWithin(a);
                continue;
            }
            // Building a grid and probing one cost about alike per collider: use a built one, else build the
            // smaller layer's.
            const long long buildA = (stale_ >> a & 1u ? na : 0) + nb;
            const long long buildB = (stale_ >> b & 1u ? nb : 0) + na;
            if (buildA < buildB || (buildA == buildB && na <= nb))
                FindPairsAcross(a, b);
            else
                FindPairsAcross(b, a);
        }
    }
}

// ---- contacts and events ----

void PhysicsWorld2D::Step() {
    if (delivering_) {
        Log::Error("Physics2D: a step was asked for from inside a trigger callback; ignored");
        return;
    }
    Sync();
    pairs_.clear();
    if (broadphase_ == Physics2D::Broadphase::Grid)
        FindPairsGrid();
    else
        FindPairsBrute();
    RadixSort(pairs_, pairScratch_, [](const Pair& x) { return x.key; });
    Diff();
    ScopedFlag delivering(delivering_);
    const std::uint64_t mutations = mutations_;
    // Most colliders (bullets handled in bulk) have no handlers: known from one small array while no component
    // comes or goes, which only a delivered callback can do.
    std::uint64_t noHandlers = GameObject::componentChangeCount() << 1;
    for (std::size_t k = 0; k < events_.size(); ++k) {
        // Proxy indices from the diff hold while no collider comes or goes.
        const int proxy = mutations_ == mutations ? eventProxies_[k] : -1;
        if (proxy >= 0 && handlerFlags_[static_cast<std::size_t>(proxy)] == noHandlers) continue;
        const TriggerEvent2D e = events_[k];
        Deliver(e, proxy);
        noHandlers = GameObject::componentChangeCount() << 1;
    }
}

void PhysicsWorld2D::SortReversed(std::vector<std::uint32_t>& indices, const std::vector<Contact>& contacts) {
    RadixSort(indices, sortScratch_, [&](std::uint32_t k) { return Reversed(contacts[k].key); });
}

void PhysicsWorld2D::Diff() {
    const std::size_t old = contacts_.size();
    fate_.resize(old);
    nextContacts_.clear();
    ended_.clear();
    entered_.clear();
    stayed_.clear();
    auto leave = [&](std::size_t i) {
        fate_[i] = -1;
        ended_.push_back(static_cast<std::uint32_t>(i));
    };
    auto meet = [&](const Pair& p) {
        const auto a = static_cast<std::size_t>(p.a);
        const auto b = static_cast<std::size_t>(p.b);
        entered_.push_back(static_cast<std::uint32_t>(nextContacts_.size()));
        nextContacts_.push_back({p.key, serials_[a], serials_[b], refs_[a], refs_[b], p.a, p.b});
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < old || j < pairs_.size()) {
        if (j == pairs_.size() || (i < old && contacts_[i].key < pairs_[j].key)) {
            leave(i++);
        } else if (i == old || pairs_[j].key < contacts_[i].key) {
            meet(pairs_[j++]);
        } else {
            const Pair& p = pairs_[j++];
            Contact c = contacts_[i];
            // A collider enabled again since is a new contact.
            if (c.serialA == serials_[static_cast<std::size_t>(p.a)] &&
                c.serialB == serials_[static_cast<std::size_t>(p.b)]) {
                fate_[i] = static_cast<int>(nextContacts_.size());
                stayed_.push_back(static_cast<std::uint32_t>(nextContacts_.size()));
                c.proxyA = p.a;
                c.proxyB = p.b;
                nextContacts_.push_back(c);
            } else {
                leave(i);
                meet(p);
            }
            ++i;
        }
    }
    // The last step's reversed order, split into what ended and what stayed; what began is sorted.
    endedReversed_.clear();
    stayedReversed_.clear();
    for (const std::uint32_t k : reversed_) {
        const int f = fate_[k];
        if (f < 0)
            endedReversed_.push_back(k);
        else
            stayedReversed_.push_back(static_cast<std::uint32_t>(f));
    }
    enteredReversed_.assign(entered_.begin(), entered_.end());
    SortReversed(enteredReversed_, nextContacts_);

    // Two events a contact: the exits, then the enters, then the stays.
    const std::size_t exits = 2 * ended_.size();
    const std::size_t enters = 2 * entered_.size();
    events_.resize(exits + enters + 2 * stayed_.size());
    eventProxies_.resize(events_.size());
    Emit(TriggerPhase2D::Exit, contacts_, ended_, endedReversed_, false, events_.data(), eventProxies_.data());
    Emit(TriggerPhase2D::Enter, nextContacts_, entered_, enteredReversed_, true, events_.data() + exits,
         eventProxies_.data() + exits);
    Emit(TriggerPhase2D::Stay, nextContacts_, stayed_, stayedReversed_, true, events_.data() + exits + enters,
         eventProxies_.data() + exits + enters);

    nextReversed_.clear();
    std::merge(stayedReversed_.begin(), stayedReversed_.end(), enteredReversed_.begin(), enteredReversed_.end(),
               std::back_inserter(nextReversed_), [&](std::uint32_t x, std::uint32_t y) {
                   return Reversed(nextContacts_[x].key) < Reversed(nextContacts_[y].key);
               });
    contacts_.swap(nextContacts_);
    reversed_.swap(nextReversed_);
}

void PhysicsWorld2D::Emit(TriggerPhase2D phase, const std::vector<Contact>& contacts,
                          std::span<const std::uint32_t> forward, std::span<const std::uint32_t> reversed, bool proxies,
                          TriggerEvent2D* out, int* outProxies) {
    std::size_t f = 0;
    std::size_t b = 0;
    while (f < forward.size() || b < reversed.size()) {
        if (b == reversed.size() ||
            (f < forward.size() && contacts[forward[f]].key < Reversed(contacts[reversed[b]].key))) {
            const Contact& c = contacts[forward[f++]];
            *out++ = {phase, c.a, c.b};
            *outProxies++ = proxies ? c.proxyA : -1;
        } else {
            const Contact& c = contacts[reversed[b++]];
            *out++ = {phase, c.b, c.a};
            *outProxies++ = proxies ? c.proxyB : -1;
        }
    }
}

void PhysicsWorld2D::ColliderDestroyed(Collider2D* c) {
    // Its contacts as the lower id are a run of contacts_, as the higher id a run of reversed_.
    const std::uint64_t id = static_cast<std::uint32_t>(c->GetInstanceID());
    const auto lower =
        std::partition_point(contacts_.begin(), contacts_.end(), [&](const Contact& k) { return k.key >> 32 < id; });
    const auto higher = std::partition_point(reversed_.begin(), reversed_.end(),
                                             [&](std::uint32_t k) { return Reversed(contacts_[k].key) >> 32 < id; });
    if ((lower == contacts_.end() || lower->key >> 32 != id) &&
        (higher == reversed_.end() || (contacts_[*higher].key & 0xffffffffu) != id))
        return;
    // Rare (pooled objects are deactivated, not destroyed): lists of its own, so a delivery in progress and
    // nested destructions keep theirs.
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& k) {
        if (k.key >> 32 != id && (k.key & 0xffffffffu) != id) return false;
        ended.push_back(k);
        return true;
    });
    reversed_.resize(contacts_.size());
    std::iota(reversed_.begin(), reversed_.end(), 0u);
    SortReversed(reversed_, contacts_);
    std::vector<std::uint32_t> forward(ended.size());
    std::iota(forward.begin(), forward.end(), 0u);
    std::vector<std::uint32_t> backward = forward;
    std::sort(backward.begin(), backward.end(),
              [&](std::uint32_t x, std::uint32_t y) { return Reversed(ended[x].key) < Reversed(ended[y].key); });
    std::vector<TriggerEvent2D> exits(2 * ended.size());
    std::vector<int> proxies(exits.size());
    Emit(TriggerPhase2D::Exit, ended, forward, backward, false, exits.data(), proxies.data());
    for (const TriggerEvent2D& e : exits) Deliver(e, -1);
}

// Whether trigger handlers sit on the collider's object or its body's, known from the last look while no
// component has come or gone anywhere.
bool PhysicsWorld2D::HasHandlers(Collider2D* c, int proxy) {
    const std::uint64_t components = GameObject::componentChangeCount();
    if (proxy >= 0) {
        const std::uint64_t f = handlerFlags_[static_cast<std::size_t>(proxy)];
        if (f >> 1 == components) return f & 1u;
    }
    GameObject* go = c->gameObject();
    const Rigidbody2D* body = BodyOf(c);
    GameObject* bodyObject = body && body->gameObject() != go ? body->gameObject() : nullptr;
    const int bodyObjectId = bodyObject ? bodyObject->GetInstanceID() : 0;
    if (c->handlersSeenAt_ != components || c->handlersBodyObjectId_ != bodyObjectId) {
        c->handlersSeenAt_ = components;
        c->handlersBodyObjectId_ = bodyObjectId;
        c->hasHandlers_ = false;
        for (GameObject* g : {go, bodyObject})
            for (int i = 0; g && i < g->componentCount() && !c->hasHandlers_; ++i)
                c->hasHandlers_ = CachedCast<ITriggerHandler2D>(g->GetComponentAtIndex(i)) != nullptr;
    }
    if (proxy >= 0) handlerFlags_[static_cast<std::size_t>(proxy)] = components << 1 | (c->hasHandlers_ ? 1u : 0u);
    return c->hasHandlers_;
}

void PhysicsWorld2D::Deliver(const TriggerEvent2D& e, int proxy) {
    Collider2D* c = e.collider.get();
    if (!c || !e.other) return;
    if (!HasHandlers(c, proxy)) return;
    GameObject* go = c->gameObject();
    const Rigidbody2D* body = BodyOf(c);
    GameObject* bodyObject = body && body->gameObject() != go ? body->gameObject() : nullptr;
    const std::size_t base = receivers_.size();
    for (GameObject* g : {go, bodyObject})
        for (int i = 0; g && i < g->componentCount(); ++i)
            if (Component* k = g->GetComponentAtIndex(i); CachedCast<ITriggerHandler2D>(k)) receivers_.emplace_back(k);
    for (std::size_t i = base; i < receivers_.size(); ++i) {
        Component* k = receivers_[i].get();
        Collider2D* o = e.other.get();
        // An object being destroyed has had its last calls.
        if (!k || !o || k->IsBeingDestroyed()) continue;
        if (const Behaviour* b = k->AsBehaviour(); b && b->IsFaulted()) continue;
        auto* h = CachedCast<ITriggerHandler2D>(k);
        switch (e.phase) {
            case TriggerPhase2D::Exit:
                GameCall::Run(k, "OnTriggerExit2D", [h, o] { h->OnTriggerExit2D(o); });
                break;
            case TriggerPhase2D::Enter:
                GameCall::Run(k, "OnTriggerEnter2D", [h, o] { h->OnTriggerEnter2D(o); });
                break;
            case TriggerPhase2D::Stay:
                GameCall::Run(k, "OnTriggerStay2D", [h, o] { h->OnTriggerStay2D(o); });
                break;
        }
    }
    receivers_.resize(base);
}

// ---- queries ----

// Orders the first `room` of the found colliders (the caller's buffer takes no more); answers how many.
template <class Less>
std::size_t PhysicsWorld2D::KeepFirst(std::size_t room, Less less) {
    const std::size_t n = std::min(found_.size(), room);
    if (n < found_.size())
        std::nth_element(found_.begin(), found_.begin() + static_cast<std::ptrdiff_t>(n), found_.end(), less);
    std::sort(found_.begin(), found_.begin() + static_cast<std::ptrdiff_t>(n), less);
    return n;
}

template <class Test>
void PhysicsWorld2D::Gather(const Vector2& min, const Vector2& max, int mask, Test&& test) {
    const Box2D region{min, max};
    const std::span<const Box2D> boxes(boxes_.data(), static_cast<std::size_t>(count_));
    const auto visit = [&](int i) { test(i, hot_[static_cast<std::size_t>(i)]); };
    for (int l = 0; l < 32; ++l) {
        const auto& members = members_[static_cast<std::size_t>(l)];
        if (!(static_cast<std::uint32_t>(mask) >> l & 1u) || members.empty()) continue;
        // A layer that changed since its grid was built is walked once; asked again, its grid is built.
        const bool grid = broadphase_ == Physics2D::Broadphase::Grid &&
                          (!(stale_ >> l & 1u) || ++queriesWhileStale_[static_cast<std::size_t>(l)] > 1);
        if (grid) {
            const LayerGrid2D& g = GridOf(l);
            for (const int o : g.oversize())
                if (boxes[static_cast<std::size_t>(o)].Meets(region)) visit(o);
            ForEachListedMeeting(g, boxes, region, visit);
            continue;
        }
        for (const int i : members)
            if (boxes[static_cast<std::size_t>(i)].Meets(region)) visit(i);
    }
}

int PhysicsWorld2D::OverlapCircle(const Vector2& center, float radius, int mask, std::span<Ref<Collider2D>> out) {
    SyncLayers(static_cast<std::uint32_t>(mask));
    found_.clear();
    const Vector2 pt[1] = {center};
    Shape2D probe;
    probe.vertices = pt;
    probe.count = 1;
    probe.radius = std::max(0.0f, radius);
    const Vector2 r(probe.radius, probe.radius);
    Gather(center - r, center + r, mask, [&](int i, const Hot& p) {
        if (ShapeMath2D::Overlap(ShapeOf(i), probe)) found_.push_back({i, p.colliderId, {}});
    });
    const std::size_t n = KeepFirst(out.size(), [](const Found& a, const Found& b) { return a.id < b.id; });
    for (std::size_t k = 0; k < n; ++k) out[k] = cold_[static_cast<std::size_t>(found_[k].proxy)].collider;
    return static_cast<int>(n);
}

std::uint64_t PhysicsWorld2D::LayerChangeCount(int mask) {
    SyncLayers(static_cast<std::uint32_t>(mask));
    // Each layer's count only grows, so the sum stays put exactly while every one of them does.
    std::uint64_t sum = 0;
    for (std::uint32_t rest = static_cast<std::uint32_t>(mask); rest != 0; rest &= rest - 1)
        sum += layerChanges_[static_cast<std::size_t>(std::countr_zero(rest))];
    return sum;
}

int PhysicsWorld2D::OverlapPoint(const Vector2& point, int mask, std::span<Ref<Collider2D>> out) {
    SyncLayers(static_cast<std::uint32_t>(mask));
    found_.clear();
    Gather(point, point, mask, [&](int i, const Hot& p) {
        if (ShapeMath2D::ContainsPoint(ShapeOf(i), point)) found_.push_back({i, p.colliderId, {}});
    });
    const std::size_t n = KeepFirst(out.size(), [](const Found& a, const Found& b) { return a.id < b.id; });
    for (std::size_t k = 0; k < n; ++k) out[k] = cold_[static_cast<std::size_t>(found_[k].proxy)].collider;
    return static_cast<int>(n);
}

int PhysicsWorld2D::Cast(const Vector2& origin, float radius, const Vector2& direction, float distance, int mask,
                         std::span<RaycastHit2D> out) {
    SyncLayers(static_cast<std::uint32_t>(mask));
    found_.clear();
    radius = std::max(0.0f, radius);
    const Vector2 dir = direction.normalized();
    const bool bounded = distance >= 0;
    float reach = bounded ? distance : 0;
    if (!bounded) {
        // Far enough to leave every collider on the mask behind.
        Vector2 lo = origin;
        Vector2 hi = origin;
        for (int l = 0; l < 32; ++l)
            if (static_cast<std::uint32_t>(mask) >> l & 1u)
                for (const int i : members_[static_cast<std::size_t>(l)]) {
                    const Box2D& b = boxes_[static_cast<std::size_t>(i)];
                    if (!Finite(b.min) || !Finite(b.max)) continue;
                    lo = Vector2::Min(lo, b.min);
                    hi = Vector2::Max(hi, b.max);
                }
        reach = std::max((lo - origin).magnitude(), (hi - origin).magnitude()) * 2 + 1;
    }
    if (dir.sqrMagnitude() == 0) reach = 0;
    const Vector2 end = origin + dir * reach;
    const Vector2 r(radius, radius);
    const float limit = bounded ? distance : std::numeric_limits<float>::infinity();
    Gather(Vector2::Min(origin, end) - r, Vector2::Max(origin, end) + r, mask, [&](int i, const Hot& p) {
        ShapeHit2D hit;
        if (ShapeMath2D::Cast(ShapeOf(i), origin, dir, dir.sqrMagnitude() == 0 ? 0 : limit, radius, hit))
            found_.push_back({i, p.colliderId, hit});
    });
    const std::size_t n = KeepFirst(out.size(), [](const Found& a, const Found& b) {
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.id < b.id;
    });
    for (std::size_t k = 0; k < n; ++k) {
        const Found& f = found_[k];
        RaycastHit2D& h = out[k];
        h.collider = cold_[static_cast<std::size_t>(f.proxy)].collider;
        h.point = f.hit.point;
        h.normal = f.hit.normal;
        h.centroid = f.hit.centroid;
        h.distance = f.hit.distance;
        h.fraction = bounded && distance > 0 ? f.hit.distance / distance : 0;
    }
    return static_cast<int>(n);
}

}  // namespace engine
