#pragma once

// Engine-internal: the state behind Physics2D. Not for game code.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/LayerGrid2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PointBuffer2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/Shape2D.h"
#include "platform/physics/TriggerEvent2D.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class Transform;

// Enabled colliders live here as proxies in flat arrays (a disabled collider's slot is reused by the next one,
// storage and all). Each sync re-places only proxies whose transform or shape changed. Each layer's colliders
// are listed in a grid of their own, built again from their boxes when one of them moved and the grid is asked
// for. A step finds the overlapping pairs of the layers the matrix lets meet (one layer's grid probed with the
// other layer's boxes, whichever costs less), sorts them, and merges them with the last step's contacts into
// exits, enters and stays. Nothing allocates once the buffers have grown.
class PhysicsWorld2D {
public:
    static PhysicsWorld2D& Get();

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void MarkShapeDirty(Collider2D* c);
    // Colliders at or below the body's object look up their body again.
    void RefreshBodies(Rigidbody2D& body);
    // Delivers the remaining exits of a collider being destroyed.
    void ColliderDestroyed(Collider2D* c);
    Rigidbody2D* BodyOf(const Collider2D* c);

    void Sync();
    // Sync for a query: only the proxies on the mask's layers are placed again (a search for the player after
    // ten thousand bullets moved walks the player's layer); the rest wait for the next whole sync.
    void SyncLayers(std::uint32_t mask);
    void Step();

    int OverlapCircle(const Vector2& center, float radius, int mask, std::span<Ref<Collider2D>> out);
    // After a sync: steps whenever a collider on the mask's layers comes, goes, moves or changes shape.
    std::uint64_t LayerChangeCount(int mask);
    int OverlapPoint(const Vector2& point, int mask, std::span<Ref<Collider2D>> out);
    // `distance` < 0: unbounded. `direction` need not be unit length.
    int Cast(const Vector2& origin, float radius, const Vector2& direction, float distance, int mask,
             std::span<RaycastHit2D> out);
    // The collider's world shape: the proxy's when enabled, else made now into a scratch buffer.
    Shape2D ShapeOf(const Collider2D& c);

    int LayerMask(int layer);
    void SetLayerMask(int layer, int mask);
    void SetBroadphase(Physics2D::Broadphase b) { broadphase_ = b; }
    Physics2D::Broadphase broadphase() const { return broadphase_; }
    void SetCellSize(float size);
    float cellSize();

    const std::vector<TriggerEvent2D>& events() const { return events_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }

private:
    // What the sync loop and the pair tests read, packed: one array walked in order, a cache line each.
    struct alignas(64) Hot {
        Transform* transform = nullptr;
        Transform* parent = nullptr;  // the one the body was looked up under
        // The placement last taken: the transform's own change count and its parent's version (0 for a
        // root); 0 and 0 before the first.
        std::uint64_t seenLocal = 0;
        std::uint64_t seenParent = 0;
        Vector2 center;  // a centred circle's: with `radius` its whole shape
        float radius = 0;
        float localRadius = 0;
        int layer = 0;
        int colliderId = 0;
        int bodyId = 0;
        bool trigger = false;
        bool dirty = true;    // the shape must be read again
        bool circle = false;  // a circle on its object's origin: no points kept
        bool box = false;     // a box: its frame below answers circles without the general test
    };
    // The rest, read when a proxy changes or a pair is confirmed.
    struct Cold {
        Collider2D* collider = nullptr;
        GameObject* object = nullptr;
        Rigidbody2D* body = nullptr;
        Shape2D::Kind kind = Shape2D::Kind::Point;
        float localRadius = 0;
        Vector2 offset;
        PointBuffer2D local;
        PointBuffer2D world;
        // A box's frame in the world: centre, unit x axis, half sizes.
        Vector2 boxCenter;
        Vector2 boxAxis{1, 0};
        Vector2 boxHalf;
    };
    struct Pair {
        std::uint64_t key;  // (lower collider id << 32) | higher id
        int a;              // proxy of the lower id
        int b;
    };
    struct Contact {
        std::uint64_t key;
        std::uint32_t serialA;
        std::uint32_t serialB;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int proxyA;  // as of the step that found it
        int proxyB;
    };
    struct Found {
        int proxy;
        int id;
        ShapeHit2D hit;
    };

    PhysicsWorld2D();
    void Reset();
    void EnsureSettings();
    void LoadSettings();

    Shape2D ShapeOf(int index) const;
    // The points carried into the world by the transform's position, turn about z and lossy scale; answers the
    // scaled radius.
    static float PlacePoints(const Transform& t, const PointBuffer2D& local, const Vector2& offset, float localRadius,
                             PointBuffer2D& world);
    void ReadShape(int index);
    bool SyncProxy(int index, Hot& h, Box2D& box);
    void Place(int index);
    static void PlaceCircle(Hot& h, const Vector3& pos, const Vector3& scale, Box2D& box);
    void Restructure(bool relayer, bool restructure);
    void ResolveBody(int index);
    static Rigidbody2D* FindBody(const Collider2D* c);
    void AddToLayer(int index);
    void RemoveFromLayer(int index);

    // Layers whose colliders came, went, moved or changed since their grid was built.
    void MarkLayers(std::uint32_t layers) {
        stale_ |= layers;
        for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1)
            ++layerChanges_[static_cast<std::size_t>(std::countr_zero(rest))];
    }
    const LayerGrid2D& GridOf(int layer);

    // Whether two proxies whose boxes meet may be a contact: a trigger among them, a body, not the same one.
    static bool MayMeet(const Hot& p, const Hot& q);
    static bool CircleMeetsBox(const Hot& circle, const Cold& box);
    void TryPair(int i, int j);
    void TryMetPair(int i, int j);  // boxes known to meet
    void FindPairsGrid();
    void FindPairsBrute();
    // The pairs of one layer's colliders with another's: `built`'s grid probed with `probe`'s boxes.
    void FindPairsAcross(int built, int probe);
    void FindPairsWithin(int layer);

    void Diff();
    // Sorts contact indices by reversed key (higher id, lower id).
    void SortReversed(std::vector<std::uint32_t>& indices, const std::vector<Contact>& contacts);
    // A phase's events: each of `forward` (contact indices by key) heard by its lower id, each of `reversed` (by
    // reversed key) by its higher id, merged in (collider id, other id) order. `proxies`: whether the contacts'
    // proxies still hold.
    static void Emit(TriggerPhase2D phase, const std::vector<Contact>& contacts, std::span<const std::uint32_t> forward,
                     std::span<const std::uint32_t> reversed, bool proxies, TriggerEvent2D* out, int* outProxies);
    // `proxy`: the collider's proxy if known and still valid, else -1.
    void Deliver(const TriggerEvent2D& e, int proxy);
    bool HasHandlers(Collider2D* c, int proxy);

    template <class Less>
    std::size_t KeepFirst(std::size_t room, Less less);
    // Candidates in a box on the mask's layers, each given to `test` once.
    template <class Test>
    void Gather(const Vector2& min, const Vector2& max, int mask, Test&& test);

    // Parallel arrays: [0, count_) are live proxies and holes (a null transform), the rest keep their storage for
    // reuse. A removed proxy leaves a hole the next one fills: nothing moves, so a store touches only its own.
    std::vector<Hot> hot_;
    std::vector<Cold> cold_;
    // Each proxy's box: what most pair candidates and queries are turned away by.
    std::vector<Box2D> boxes_;
    int count_ = 0;
    // The holes below count_ as bits: an add takes the lowest, so a burst of adds fills the arrays in order.
    std::vector<std::uint64_t> holeBits_;
    int holeCount_ = 0;
    int lowestHoleWord_ = 0;       // no hole in the words below
    std::vector<int> layerSlots_;  // per proxy, its place in its layer's members
    std::array<std::vector<int>, 32> members_;
    std::array<LayerGrid2D, 32> grids_;
    std::uint32_t stale_ = ~0u;
    // Per layer, how often it was marked: never reset, so an unchanged sum means unchanged answers.
    std::array<std::uint64_t, 32> layerChanges_{};
    // Queries of each stale layer since it changed: the first walks the layer's boxes, the next builds its grid.
    std::array<int, 32> queriesWhileStale_{};
    Physics2D::Broadphase broadphase_ = Physics2D::Broadphase::Grid;
    std::array<std::uint32_t, 32> matrix_{};
    bool settingsLoaded_ = false;
    float cellSize_ = 1.0f;

    std::uint64_t seenGlobalVersion_ = 0;
    // Per layer, the global transform version its proxies were last all placed at (0: not since one came or
    // changed shape).
    std::array<std::uint64_t, 32> layerSeenGlobal_{};
    std::uint64_t seenLayerChanges_ = 0;
    std::uint64_t seenComponentChanges_ = 0;
    int dirtyCount_ = 0;

    std::vector<int> candidates_;  // probes of a layer pair near the other layer
    std::vector<Pair> pairs_;
    std::vector<Pair> pairScratch_;
    // Sorted by key. The step's events need them by reversed key too: that order is carried from step to step
    // (most contacts stay), so a step sorts only the contacts that began.
    std::vector<Contact> contacts_;
    std::vector<std::uint32_t> reversed_;  // indices into contacts_ by reversed key
    // The diff's lists: indices of the last step's contacts that ended, and of this step's that began or stayed.
    std::vector<Contact> nextContacts_;
    std::vector<int> fate_;  // per last step's contact: its index among this step's, or -1
    std::vector<std::uint32_t> ended_;
    std::vector<std::uint32_t> endedReversed_;
    std::vector<std::uint32_t> entered_;
    std::vector<std::uint32_t> enteredReversed_;
    std::vector<std::uint32_t> stayed_;
    std::vector<std::uint32_t> stayedReversed_;
    std::vector<std::uint32_t> nextReversed_;
    std::vector<std::uint32_t> sortScratch_;
    std::vector<TriggerEvent2D> events_;
    std::vector<int> eventProxies_;  // parallel to events_
    bool delivering_ = false;
    // Per proxy: the component change count its "has trigger handlers" answer was read at, shifted up one,
    // with the answer in bit 0 (0: not read). Kept apart from the proxies so the delivery of thousands of
    // events nobody listens to reads one small array.
    std::vector<std::uint64_t> handlerFlags_;
    // Per proxy: its collider's enable count when it joined; a contact that saw another is a new one.
    std::vector<std::uint32_t> serials_;
    std::vector<Ref<Collider2D>> refs_;      // per proxy, its collider
    std::uint64_t mutations_ = 0;            // proxies added or removed: indices held from before are stale
    std::vector<Ref<Component>> receivers_;  // a stack: nested deliveries push above
    std::vector<Found> found_;
    std::vector<Collider2D*> bodyScratch_;
    PointBuffer2D scratchLocal_;
    PointBuffer2D scratchWorld_;
};

}  // namespace engine
