#include "platform/physics/PhysicsWorld2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/RadixSort.h"
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A proxy over this many cells is tested against its layer pairs directly instead of through the grid.
constexpr long long kMaxCells = 256;

std::uint64_t Key(int lo, int hi) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(lo)) << 32) | static_cast<std::uint32_t>(hi);
}

void Prefetch(const void* p) {
#if defined(__GNUC__)
    const char* c = static_cast<const char*>(p);
    for (int line = 0; line < 4; ++line) __builtin_prefetch(c + 64 * line);
#else
    (void)p;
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
    grid_.SetCellSize(cellSize_);
}

void PhysicsWorld2D::Reset() {
    // Every collider has left through OnDisable by the time the reset hooks run.
    count_ = 0;
    for (auto& m : members_) m.clear();
    for (auto& o : oversize_) o.clear();
    grid_.Clear();
    broadphase_ = Physics2D::Broadphase::Grid;
    settingsLoaded_ = false;
    dirtyCount_ = 0;
    pairs_.clear();
    contacts_.clear();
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
    grid_.SetCellSize(cell);
    cellSize_ = grid_.cellSize();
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
    grid_.SetCellSize(size);
    cellSize_ = grid_.cellSize();
    for (int i = 0; i < count_; ++i) Unlist(i);
    grid_.Clear();
    for (int i = 0; i < count_; ++i) Relist(i);
}

float PhysicsWorld2D::cellSize() {
    EnsureSettings();
    return cellSize_;
}

// ---- membership ----

void PhysicsWorld2D::Add(Collider2D* c) {
    EnsureSettings();
    if (c->proxy_ >= 0) return;
    if (static_cast<std::size_t>(count_) == hot_.size()) {
        hot_.emplace_back();
        cold_.emplace_back();
        boxes_.emplace_back();
        stamps_.push_back(0);
        handlerFlags_.push_back(0);
    }
    ++mutations_;
    const int index = count_++;
    handlerFlags_[static_cast<std::size_t>(index)] = 0;
    Hot& h = hot_[static_cast<std::size_t>(index)];
    Cold& k = cold_[static_cast<std::size_t>(index)];
    k.collider = c;
    k.object = c->gameObject();
    const Transform* placed = k.object->transform();
    k.serial = ++c->serial_;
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
    Unlist(index);
    RemoveFromLayer(index);
    const int last = count_ - 1;
    if (index != last) {
        // The last proxy takes the freed place; the freed storage moves to the end for reuse.
        Unlist(last);
        std::swap(hot_[static_cast<std::size_t>(index)], hot_[static_cast<std::size_t>(last)]);
        std::swap(cold_[static_cast<std::size_t>(index)], cold_[static_cast<std::size_t>(last)]);
        handlerFlags_[static_cast<std::size_t>(index)] = handlerFlags_[static_cast<std::size_t>(last)];
        boxes_[static_cast<std::size_t>(index)] = boxes_[static_cast<std::size_t>(last)];
        std::swap(stamps_[static_cast<std::size_t>(index)], stamps_[static_cast<std::size_t>(last)]);
        const Cold& moved = cold_[static_cast<std::size_t>(index)];
        members_[static_cast<std::size_t>(hot_[static_cast<std::size_t>(index)].layer)]
                [static_cast<std::size_t>(moved.layerSlot)] = index;
        moved.collider->proxy_ = index;
        Relist(index);
    }
    cold_[static_cast<std::size_t>(last)].collider = nullptr;
    --count_;
    ++mutations_;
    c->proxy_ = -1;
}

void PhysicsWorld2D::AddToLayer(int index) {
    auto& list = members_[static_cast<std::size_t>(hot_[static_cast<std::size_t>(index)].layer)];
    cold_[static_cast<std::size_t>(index)].layerSlot = static_cast<int>(list.size());
    list.push_back(index);
}

void PhysicsWorld2D::RemoveFromLayer(int index) {
    Cold& k = cold_[static_cast<std::size_t>(index)];
    auto& list = members_[static_cast<std::size_t>(hot_[static_cast<std::size_t>(index)].layer)];
    const int back = list.back();
    list[static_cast<std::size_t>(k.layerSlot)] = back;
    cold_[static_cast<std::size_t>(back)].layerSlot = k.layerSlot;
    list.pop_back();
    k.layerSlot = -1;
}

// Out of the grid or the oversize list.
void PhysicsWorld2D::Unlist(int index) {
    Hot& h = hot_[static_cast<std::size_t>(index)];
    if (h.oversizeSlot >= 0) {
        auto& list = oversize_[static_cast<std::size_t>(h.layer)];
        const int back = list.back();
        list[static_cast<std::size_t>(h.oversizeSlot)] = back;
        hot_[static_cast<std::size_t>(back)].oversizeSlot = h.oversizeSlot;
        list.pop_back();
        h.oversizeSlot = -1;
    } else {
        grid_.Remove(index);
    }
    h.cellLo = Vector2(1e30f, 1e30f);
    h.cellHi = Vector2(-1e30f, -1e30f);
}

// Into the grid, or the oversize list for huge or broken boxes. Unplaced proxies wait for their sync.
void PhysicsWorld2D::Relist(int index) {
    const Hot& h = hot_[static_cast<std::size_t>(index)];
    if (h.dirty || h.seenLocal == 0) return;
    const bool finite = Finite(h.min) && Finite(h.max);
    ListAt(index, finite, finite ? grid_.RangeOf(h.min.x, h.min.y, h.max.x, h.max.y) : SpatialHashGrid2D::Range{});
}

void PhysicsWorld2D::ListAt(int index, bool finite, const SpatialHashGrid2D::Range& cells) {
    Hot& h = hot_[static_cast<std::size_t>(index)];
    h.cells = cells;
    if (!finite || cells.cells() > kMaxCells) {
        auto& list = oversize_[static_cast<std::size_t>(h.layer)];
        h.oversizeSlot = static_cast<int>(list.size());
        list.push_back(index);
    } else {
        grid_.Insert(index, h.layer, cells);
        const float size = grid_.cellSize();
        h.cellLo = Vector2(static_cast<float>(cells.x0) * size, static_cast<float>(cells.y0) * size);
        h.cellHi = Vector2(static_cast<float>(cells.x1 + 1) * size, static_cast<float>(cells.y1 + 1) * size);
    }
}

void PhysicsWorld2D::MarkShapeDirty(Collider2D* c) {
    if (c->proxy_ < 0) return;
    Hot& h = hot_[static_cast<std::size_t>(c->proxy_)];
    if (!h.dirty) ++dirtyCount_;
    h.dirty = true;
}

void PhysicsWorld2D::ResolveBody(int index) {
    Cold& k = cold_[static_cast<std::size_t>(index)];
    Rigidbody2D* b = k.object->GetComponentInParent<Rigidbody2D>(true);
    k.body = b && b->IsEngineEnabled() ? b : nullptr;
    hot_[static_cast<std::size_t>(index)].bodyId = k.body ? k.body->GetInstanceID() : 0;
    // Its body's object may hold other handlers.
    k.collider->handlersSeenAt_ = 0;
    handlerFlags_[static_cast<std::size_t>(index)] = 0;
}

void PhysicsWorld2D::RefreshBodies(GameObject* root) {
    if (count_ == 0) return;
    for (Collider2D* c : root->GetComponentsInChildren<Collider2D>(true))
        if (c->proxy_ >= 0) ResolveBody(c->proxy_);
}

Rigidbody2D* PhysicsWorld2D::BodyOf(const Collider2D* c) {
    if (c->proxy_ >= 0) return cold_[static_cast<std::size_t>(c->proxy_)].body;
    Rigidbody2D* b = c->gameObject()->GetComponentInParent<Rigidbody2D>(true);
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
inline void PhysicsWorld2D::PlaceCircle(Hot& h) {
    const bool root = h.parent == nullptr;
    const Vector3 pos = root ? h.transform->localPosition() : h.transform->position();
    const Vector3 scale = root ? h.transform->localScale() : h.transform->lossyScale();
    const float sx = scale.x < 0 ? -scale.x : scale.x;
    const float sy = scale.y < 0 ? -scale.y : scale.y;
    h.center = Vector2(pos.x, pos.y);
    h.radius = h.localRadius * (sx > sy ? sx : sy);
    h.min = Vector2(h.center.x - h.radius, h.center.y - h.radius);
    h.max = Vector2(h.center.x + h.radius, h.center.y + h.radius);
}

void PhysicsWorld2D::Place(int index) {
    Hot& h = hot_[static_cast<std::size_t>(index)];
    if (h.circle) {
        PlaceCircle(h);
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
            h.min = h.max = Vector2(pos.x, pos.y);
        } else {
            ShapeMath2D::Bounds(ShapeOf(index), h.min, h.max);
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

void PhysicsWorld2D::Sync() {
    EnsureSettings();
    const std::uint64_t layers = GameObject::layerChangeCount();
    const std::uint64_t components = GameObject::componentChangeCount();
    const std::uint64_t global = Transform::globalChangeVersion();
    if (global == seenGlobalVersion_ && dirtyCount_ == 0 && layers == seenLayerChanges_ &&
        components == seenComponentChanges_)
        return;
    const bool relayer = layers != seenLayerChanges_;
    const bool restructure = components != seenComponentChanges_;
    for (int i = 0; i < count_; ++i) {
        Hot& h = hot_[static_cast<std::size_t>(i)];
        // The transforms live all over the heap: ask for those a few proxies ahead early.
        if (i + 8 < count_) Prefetch(hot_[static_cast<std::size_t>(i) + 8].transform);
        if (relayer || restructure) {
            Cold& k = cold_[static_cast<std::size_t>(i)];
            if (restructure && k.object->transform() != h.transform) {
                h.transform = k.object->transform();  // replaced by another kind of transform
                h.seenLocal = 0;
            }
            if (relayer && k.object->layer() != h.layer) {
                Unlist(i);
                RemoveFromLayer(i);
                h.layer = k.object->layer();
                AddToLayer(i);
                h.seenLocal = 0;
            }
        }
        // A root's own change count says it all and settles nothing; a child adds its parent's version.
        const Transform* parent = h.transform->parent();
        const std::uint64_t local = h.transform->localChangeCount();
        const std::uint64_t above = parent ? parent->changeVersion() : 0;
        if (local == h.seenLocal && above == h.seenParent && parent == h.parent && !h.dirty) continue;
        if (parent != h.parent) {
            h.parent = h.transform->parent();
            ResolveBody(i);
        }
        if (h.dirty) ReadShape(i);
        h.dirty = false;
        h.seenLocal = local;
        h.seenParent = above;
        if (h.circle)
            PlaceCircle(h);
        else
            Place(i);
        boxes_[static_cast<std::size_t>(i)] = {h.min, h.max};
        // Only a change of cells touches the grid (the cell size is a power of two: the edges are exact).
        if (h.min.x >= h.cellLo.x && h.min.y >= h.cellLo.y && h.max.x < h.cellHi.x && h.max.y < h.cellHi.y) continue;
        const bool finite = Finite(h.min) && Finite(h.max);
        Unlist(i);
        ListAt(i, finite, finite ? grid_.RangeOf(h.min.x, h.min.y, h.max.x, h.max.y) : SpatialHashGrid2D::Range{});
    }
    dirtyCount_ = 0;
    seenGlobalVersion_ = global;
    seenLayerChanges_ = layers;
    seenComponentChanges_ = components;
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
    if (!(p.min.x <= q.max.x && q.min.x <= p.max.x && p.min.y <= q.max.y && q.min.y <= p.max.y)) return false;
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
        const int li = hot_[static_cast<std::size_t>(i)].layer;
        for (int j = i + 1; j < count_; ++j)
            if (matrix_[static_cast<std::size_t>(li)] >> hot_[static_cast<std::size_t>(j)].layer & 1u) TryPair(i, j);
    }
}

void PhysicsWorld2D::FindPairsOfLayers(int la, int lb) {
    const auto& small = members_[static_cast<std::size_t>(la)];
    const auto& big = members_[static_cast<std::size_t>(lb)];
    const bool same = la == lb;
    for (const int i : small) {
        const Hot& p = hot_[static_cast<std::size_t>(i)];
        if (p.oversizeSlot >= 0) {
            // Against everything of the other layer; within one layer, an oversize pair once.
            for (const int j : big)
                if (j != i && (!same || hot_[static_cast<std::size_t>(j)].oversizeSlot < 0 || j > i)) TryPair(i, j);
            continue;
        }
        if (!same)
            for (const int j : oversize_[static_cast<std::size_t>(lb)]) TryPair(i, j);
        const SpatialHashGrid2D::Range& r = p.cells;
        const bool multi = r.cells() > 1;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                grid_.ForEachInCell(lb, x, y, [&](int j) {
                    if (same && j <= i) return;
                    const Box& b = boxes_[static_cast<std::size_t>(j)];
                    if (p.min.x > b.max.x || b.min.x > p.max.x || p.min.y > b.max.y || b.min.y > p.max.y) return;
                    const Hot& q = hot_[static_cast<std::size_t>(j)];
                    // A pair sharing several cells is taken in the one holding the corner of their overlap
                    // (only possible when both span more than one cell).
                    if (multi && q.cells.cells() > 1 &&
                        (grid_.CellOf(std::max(p.min.x, q.min.x)) != x ||
                         grid_.CellOf(std::max(p.min.y, q.min.y)) != y))
                        return;
                    TryPair(i, j);
                });
    }
}

void PhysicsWorld2D::FindPairsGrid() {
    for (int a = 0; a < 32; ++a) {
        if (members_[static_cast<std::size_t>(a)].empty()) continue;
        for (int b = a; b < 32; ++b) {
            if (members_[static_cast<std::size_t>(b)].empty() || !(matrix_[static_cast<std::size_t>(a)] >> b & 1u))
                continue;
            // Walk the smaller layer against the larger one's cells.
            if (members_[static_cast<std::size_t>(a)].size() <= members_[static_cast<std::size_t>(b)].size())
                FindPairsOfLayers(a, b);
            else
                FindPairsOfLayers(b, a);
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
    delivering_ = true;
    const std::uint64_t mutations = mutations_;
    for (std::size_t k = 0; k < events_.size(); ++k) {
        // Proxy indices from the diff hold while no collider comes or goes.
        const int proxy = mutations_ == mutations ? eventProxies_[k] : -1;
        const TriggerEvent2D e = events_[k];
        Deliver(e, proxy);
    }
    delivering_ = false;
}

void PhysicsWorld2D::Diff() {
    for (auto& list : ordered_) list.clear();
    auto& exitF = ordered_[0];
    auto& exitB = ordered_[1];
    auto& enterF = ordered_[2];
    auto& enterB = ordered_[3];
    auto& stayF = ordered_[4];
    auto& stayB = ordered_[5];
    auto add = [](std::vector<Ordered>& f, std::vector<Ordered>& b, const Contact& c, int pa, int pb) {
        const std::uint64_t lo = c.key >> 32;
        const std::uint64_t hi = c.key & 0xffffffffu;
        f.push_back({c.key, c.a, c.b, pa});
        b.push_back({hi << 32 | lo, c.b, c.a, pb});
    };
    auto leave = [&](const Contact& c) {
        add(exitF, exitB, c, -1, -1);
        if (Collider2D* a = c.a.get()) --a->contactCount_;
        if (Collider2D* b = c.b.get()) --b->contactCount_;
    };
    auto meet = [&](const Pair& p) {
        Cold& a = cold_[static_cast<std::size_t>(p.a)];
        Cold& b = cold_[static_cast<std::size_t>(p.b)];
        ++a.collider->contactCount_;
        ++b.collider->contactCount_;
        nextContacts_.push_back({p.key, a.serial, b.serial, Ref<Collider2D>(a.collider), Ref<Collider2D>(b.collider)});
        add(enterF, enterB, nextContacts_.back(), p.a, p.b);
    };

    nextContacts_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts_.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < contacts_.size() && contacts_[i].key < pairs_[j].key)) {
            leave(contacts_[i++]);
        } else if (i == contacts_.size() || pairs_[j].key < contacts_[i].key) {
            meet(pairs_[j++]);
        } else {
            const Contact& c = contacts_[i++];
            const Pair& p = pairs_[j++];
            // A collider enabled again since is a new contact.
            if (c.serialA == cold_[static_cast<std::size_t>(p.a)].serial &&
                c.serialB == cold_[static_cast<std::size_t>(p.b)].serial) {
                nextContacts_.push_back(c);
                add(stayF, stayB, c, p.a, p.b);
            } else {
                leave(c);
                meet(p);
            }
        }
    }
    contacts_.swap(nextContacts_);

    events_.clear();
    eventProxies_.clear();
    AppendEvents(exitF, exitB, TriggerPhase2D::Exit, events_, eventProxies_, orderedScratch_);
    AppendEvents(enterF, enterB, TriggerPhase2D::Enter, events_, eventProxies_, orderedScratch_);
    AppendEvents(stayF, stayB, TriggerPhase2D::Stay, events_, eventProxies_, orderedScratch_);
}

// `forward` is in order already (contacts are sorted by key); `backward` is sorted, then the two merged.
void PhysicsWorld2D::AppendEvents(std::vector<Ordered>& forward, std::vector<Ordered>& backward, TriggerPhase2D phase,
                                  std::vector<TriggerEvent2D>& out, std::vector<int>& outProxies,
                                  std::vector<Ordered>& scratch) {
    RadixSort(backward, scratch, [](const Ordered& o) { return o.order; });
    std::size_t f = 0;
    std::size_t b = 0;
    while (f < forward.size() || b < backward.size()) {
        const bool takeForward = b == backward.size() || (f < forward.size() && forward[f].order < backward[b].order);
        const Ordered& o = takeForward ? forward[f++] : backward[b++];
        out.push_back({phase, o.collider, o.other});
        outProxies.push_back(o.proxy);
    }
}

void PhysicsWorld2D::ColliderDestroyed(Collider2D* c) {
    if (c->contactCount_ <= 0) return;
    // Rare (pooled objects are deactivated, not destroyed): lists of its own, so a delivery in progress and
    // nested destructions keep theirs.
    const std::uint64_t id = static_cast<std::uint32_t>(c->GetInstanceID());
    std::vector<Ordered> forward;
    std::vector<Ordered> backward;
    std::erase_if(contacts_, [&](const Contact& k) {
        const std::uint64_t lo = k.key >> 32;
        const std::uint64_t hi = k.key & 0xffffffffu;
        if (lo != id && hi != id) return false;
        forward.push_back({k.key, k.a, k.b, -1});
        backward.push_back({hi << 32 | lo, k.b, k.a, -1});
        if (Collider2D* a = k.a.get()) --a->contactCount_;
        if (Collider2D* b = k.b.get()) --b->contactCount_;
        return true;
    });
    std::vector<TriggerEvent2D> exits;
    std::vector<int> proxies;
    std::vector<Ordered> scratch;
    AppendEvents(forward, backward, TriggerPhase2D::Exit, exits, proxies, scratch);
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
    if (c->handlersSeenAt_ != components) {
        GameObject* go = c->gameObject();
        const Rigidbody2D* body = BodyOf(c);
        GameObject* bodyObject = body && body->gameObject() != go ? body->gameObject() : nullptr;
        c->handlersSeenAt_ = components;
        c->hasHandlers_ = false;
        for (GameObject* g : {go, bodyObject})
            for (int i = 0; g && i < g->componentCount() && !c->hasHandlers_; ++i)
                c->hasHandlers_ = dynamic_cast<ITriggerHandler2D*>(g->GetComponentAtIndex(i)) != nullptr;
    }
    if (proxy >= 0) handlerFlags_[static_cast<std::size_t>(proxy)] = components << 1 | (c->hasHandlers_ ? 1u : 0u);
    return c->hasHandlers_;
}

void PhysicsWorld2D::Deliver(const TriggerEvent2D& e, int proxy) {
    if (proxy >= 0) {
        // Most colliders (bullets handled in bulk) have no handlers: known from one small array.
        const std::uint64_t f = handlerFlags_[static_cast<std::size_t>(proxy)];
        if (f >> 1 == GameObject::componentChangeCount() && !(f & 1u)) return;
    }
    Collider2D* c = e.collider.get();
    if (!c || !e.other) return;
    if (!HasHandlers(c, proxy)) return;
    GameObject* go = c->gameObject();
    const Rigidbody2D* body = BodyOf(c);
    GameObject* bodyObject = body && body->gameObject() != go ? body->gameObject() : nullptr;
    const std::size_t base = receivers_.size();
    for (GameObject* g : {go, bodyObject})
        for (int i = 0; g && i < g->componentCount(); ++i)
            if (Component* k = g->GetComponentAtIndex(i); dynamic_cast<ITriggerHandler2D*>(k))
                receivers_.emplace_back(k);
    for (std::size_t i = base; i < receivers_.size(); ++i) {
        Component* k = receivers_[i].get();
        Collider2D* o = e.other.get();
        // An object being destroyed has had its last calls.
        if (!k || !o || k->IsBeingDestroyed()) continue;
        auto* h = dynamic_cast<ITriggerHandler2D*>(k);
        switch (e.phase) {
            case TriggerPhase2D::Exit:
                h->OnTriggerExit2D(o);
                break;
            case TriggerPhase2D::Enter:
                h->OnTriggerEnter2D(o);
                break;
            case TriggerPhase2D::Stay:
                h->OnTriggerStay2D(o);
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
    ++stamp_;
    auto visit = [&](int i) {
        std::uint32_t& seen = stamps_[static_cast<std::size_t>(i)];
        if (seen == stamp_) return;
        seen = stamp_;
        const Box& b = boxes_[static_cast<std::size_t>(i)];
        if (b.min.x <= max.x && min.x <= b.max.x && b.min.y <= max.y && min.y <= b.max.y)
            test(i, hot_[static_cast<std::size_t>(i)]);
    };
    long long inMask = 0;
    int layers = 0;
    for (int l = 0; l < 32; ++l)
        if ((static_cast<std::uint32_t>(mask) >> l & 1u) && !members_[static_cast<std::size_t>(l)].empty()) {
            inMask += static_cast<long long>(members_[static_cast<std::size_t>(l)].size());
            ++layers;
        }
    if (inMask == 0) return;
    SpatialHashGrid2D::Range r;
    const bool finite = Finite(min) && Finite(max);
    if (finite) r = grid_.RangeOf(min.x, min.y, max.x, max.y);
    // Walking every proxy of the mask is cheaper than a large region.
    const bool scan = broadphase_ == Physics2D::Broadphase::BruteForce || !finite || r.cells() * layers > inMask;
    for (int l = 0; l < 32; ++l) {
        if (!(static_cast<std::uint32_t>(mask) >> l & 1u) || members_[static_cast<std::size_t>(l)].empty()) continue;
        if (scan) {
            for (const int i : members_[static_cast<std::size_t>(l)]) visit(i);
            continue;
        }
        for (const int i : oversize_[static_cast<std::size_t>(l)]) visit(i);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) grid_.ForEachInCell(l, x, y, visit);
    }
}

int PhysicsWorld2D::OverlapCircle(const Vector2& center, float radius, int mask, std::span<Ref<Collider2D>> out) {
    Sync();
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

int PhysicsWorld2D::OverlapPoint(const Vector2& point, int mask, std::span<Ref<Collider2D>> out) {
    Sync();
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
    Sync();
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
                    const Hot& h = hot_[static_cast<std::size_t>(i)];
                    if (!Finite(h.min) || !Finite(h.max)) continue;
                    lo = Vector2::Min(lo, h.min);
                    hi = Vector2::Max(hi, h.max);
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
