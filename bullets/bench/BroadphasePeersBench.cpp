// The heavy battle's bullet placements, recorded once, collided three ways: by our physics world, by Box2D's
// dynamic tree (bullet proxies moved each frame, one query per target) and by Chipmunk's space hash (rehashed
// each frame, one query per target). The peers' candidates go through one exact circle-box test; all three
// give one checksum of the overlapping bullet-target pairs. Built only where `scripts/setup.sh bench` put the
// peer libraries.
#ifdef BULLETS_BENCH_PEERS

#include "bullets/bench/HeavyBattle.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/TriggerEvent2D.h"

#include <benchmark/benchmark.h>

#include <box2d/b2_dynamic_tree.h>
#include <chipmunk/chipmunk.h>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using namespace bullets_bench;

// The bullet radius and the target's half side are shared by all three worlds and the exact test.
// A size changed in one place alone would make the checksums differ.
constexpr float kRadius = 0.08f;
constexpr float kHalfBox = 0.15f;
// Report also divides by this, so one pass must replay exactly this many frames.
constexpr int kFrames = 120;
constexpr float kFar = 1000;  // where unused bullet slots wait, one apart so no structure piles them up

// Slot 0 waits at x 1000 and slot 1 at 1001, far more than two radii (0.16) apart.
float Parked(std::size_t i) {
    return kFar + static_cast<float>(i);
}

// A bullet is known by its index within its frame. Slot 7 is just the eighth live bullet visited,
// and may be a different bullet in the next frame.
struct Placement {
    float x, y;
    int layer;
};
struct Target {
    float x, y;
    int layer;
};
// Targets are sampled once and stay put for all frames. maxBullets is the size of the fullest
// frame and sets how many bullet slots each world creates.
struct Recording {
    std::vector<Target> targets;
    std::vector<std::vector<Placement>> frames;
    std::size_t maxBullets = 0;
};

// The battle runs on the first call, whichever benchmark makes it, and later calls share the
// result. Callers fetch it before their timed loop, so the battle is not measured.
const Recording& Record() {
    static const Recording rec = [] {
        Recording r;
        HeavyBattle battle;
        engine::Runtime::RunFrames(360, kFrame);
        for (auto* e : battle.enemies) {
            const engine::Vector3 p = e->transform()->position();
            // The layer is written as the number Meets expects for an enemy. The enemies come
            // first and the player last, and this order gives the target indices that enter the
            // checksum.
            r.targets.push_back({p.x, p.y, 10});
        }
        const engine::Vector3 p = battle.player->transform()->position();
        r.targets.push_back({p.x, p.y, 9});
        for (int f = 0; f < kFrames; ++f) {
            engine::Runtime::RunFrames(1, kFrame);
            std::vector<Placement> frame;
            game::BulletSystem::Instance().ForEachLive([&](game::NormalBullet& b) {
                const engine::Vector3 q = b.transform()->position();
                frame.push_back({q.x, q.y, b.gameObject()->layer()});
            });
            // Must come before the move below, after which the frame's size can no longer be
            // relied on.
            r.maxBullets = std::max(r.maxBullets, frame.size());
            r.frames.push_back(std::move(frame));
        }
        return r;
    }();
    return rec;
}

// Which bullets may touch which targets: player bullets the enemies, enemy bullets the player.
bool Meets(int bulletLayer, int targetLayer) {
    // Any other pairing is refused, such as a player bullet (11) with the player (9). Our physics
    // world does not call this, so its own layer rules must agree for the checksums to match.
    return (bulletLayer == 11 && targetLayer == 10) || (bulletLayer == 12 && targetLayer == 9);
}

// Measures from the circle's centre to the nearest point of the box. A bullet 0.2 to the side has
// dx 0.05, and 0.0025 is within 0.0064, so it hits. At 0.21 on both axes the sum is 0.0072, a miss
// at the corner although the bounding boxes overlap.
bool Overlaps(const Placement& b, const Target& t) {
    const float dx = std::max(std::fabs(b.x - t.x) - kHalfBox, 0.0f);
    const float dy = std::max(std::fabs(b.y - t.y) - kHalfBox, 0.0f);
    return dx * dx + dy * dy <= kRadius * kRadius;
}

// Scrambles each key before the keys are summed. Plain keys would let different sets agree: pairs
// (1,0) and (0,1) give 256 + 1, and pairs (1,1) and (0,0) give 257 + 0. Unsigned overflow wraps,
// so the result is well defined.
std::uint64_t Mix(std::uint64_t v) {
    v += 0x9e3779b97f4a7c15ull;
    v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ull;
    v = (v ^ (v >> 27)) * 0x94d049bb133111ebull;
    return v ^ (v >> 31);
}
// Order-free: each world finds the pairs in its own order.
std::uint64_t PairHash(std::size_t bullet, std::size_t target) {
    // The target takes the low 8 bits, so keys are unique only with at most 256 targets. Bullet 3
    // with target 5 gives 768 + 5 = 773.
    return Mix((static_cast<std::uint64_t>(bullet) << 8) | target);
}

// `checksum` is one pass's; `pairs` counts over all passes.
void Report(benchmark::State& state, std::uint64_t checksum, long long pairs) {
    // Counters are doubles, which hold whole numbers exactly only up to 2^53. The remainder stays
    // far below that, so equal checksums are reported as equal values.
    state.counters["checksum"] = static_cast<double>(checksum % 1000000007ull);
    state.counters["pairs_per_frame"] =
        static_cast<double>(pairs) / static_cast<double>(state.iterations() * static_cast<long long>(kFrames));
    // The rate is frames per second of measured time, and the inversion makes it time per frame.
    // Ten passes are 1200 frames; in 0.06 seconds that is 0.00005 seconds, or 50 microseconds,
    // each.
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Objects are built once, outside the timed loop. The loop measures placing the bullets, the
// simulation step and reading its events. The two maps turn collider ids back into recording
// indices, so pairs hash the same as in the other worlds.
void BM_CollideOurWorld(benchmark::State& state) {
    const Recording& rec = Record();
    // Follows Record, because a first call there runs the whole battle in this same runtime.
    engine::Runtime::Reset();
    std::vector<engine::Transform*> bullets;
    std::unordered_map<int, std::size_t> bulletOf, targetOf;
    for (std::size_t i = 0; i < rec.targets.size(); ++i) {
        engine::GameObject* g = engine::GameObject::Create("Target");
        g->SetLayer(rec.targets[i].layer);
        g->transform()->SetPosition({rec.targets[i].x, rec.targets[i].y, 0});
        auto* box = g->AddComponent<engine::BoxCollider2D>();
        // Takes the full side, 0.3, where the exact test works with half of it.
        box->SetSize({2 * kHalfBox, 2 * kHalfBox});
        box->SetIsTrigger(true);
        targetOf[box->GetInstanceID()] = i;
    }
    for (std::size_t i = 0; i < rec.maxBullets; ++i) {
        engine::GameObject* g = engine::GameObject::Create("Bullet");
        g->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
        auto* c = g->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(kRadius);
        c->SetIsTrigger(true);
        bulletOf[c->GetInstanceID()] = i;
        g->transform()->SetPosition({Parked(i), kFar, 0});
        bullets.push_back(g->transform());
    }
    std::uint64_t checksum = 0;
    long long pairs = 0;
    for (auto _ : state) {
        checksum = 0;  // of one pass over the recording
        for (const auto& frame : rec.frames) {
            for (std::size_t i = 0; i < bullets.size(); ++i) {
                if (i < frame.size()) {
                    engine::GameObject* g = bullets[i]->gameObject();
                    // A slot may hold a player bullet in one frame and an enemy bullet in the
                    // next, so the layer is replayed along with the position.
                    if (g->layer() != frame[i].layer) g->SetLayer(frame[i].layer);
                    bullets[i]->SetPosition({frame[i].x, frame[i].y, 0});
                } else {
                    // Slots beyond this frame's count go back to their waiting place. Left where
                    // they were, they would go on touching targets: after a frame of 50 bullets,
                    // one of 40 must clear slots 40 to 49.
                    bullets[i]->SetPosition({Parked(i), kFar, 0});
                }
            }
            engine::Physics2D::Simulate();
            for (const engine::TriggerEvent2D& e : engine::Physics2D::triggerEvents()) {
                // An exit means the pair no longer overlaps. The other phases count, so a pair
                // that touches for five frames adds five times, as it does with the per-frame
                // queries of the peers.
                if (e.phase == engine::TriggerPhase2D::Exit) continue;
                const auto b = bulletOf.find(e.collider.InstanceID());
                const auto t = targetOf.find(e.other.InstanceID());
                if (b == bulletOf.end() || t == targetOf.end()) continue;  // each pair once, bullet side first
                checksum += PairHash(b->second, t->second);
                ++pairs;
            }
        }
    }
    Report(state, checksum, pairs);
    engine::Runtime::Reset();
}
BENCHMARK(BM_CollideOurWorld)->Unit(benchmark::kMillisecond);

// Lives for one frame and adds up over its targets. The caller sets target and targetIndex before
// each query.
struct Box2DQuery {
    const b2DynamicTree* tree;
    const Target* target;
    std::size_t targetIndex;
    const std::vector<Placement>* frame;
    std::uint64_t checksum = 0;
    long long pairs = 0;
    // The tree calls this for each proxy whose enlarged box meets the query box, so a candidate
    // may still miss and needs the exact test. Returning true keeps the query going; false would
    // end it early.
    bool QueryCallback(int32 proxyId) {
        const auto i = reinterpret_cast<std::uintptr_t>(tree->GetUserData(proxyId));
        // Waiting slots have no placement in this frame, so this check must come before the
        // lookup.
        if (i >= frame->size()) return true;
        const Placement& b = (*frame)[i];
        if (Meets(b.layer, target->layer) && Overlaps(b, *target)) {
            checksum += PairHash(i, targetIndex);
            ++pairs;
        }
        return true;
    }
};

b2AABB BulletBox(float x, float y) {
    b2AABB a;
    a.lowerBound.Set(x - kRadius, y - kRadius);
    a.upperBound.Set(x + kRadius, y + kRadius);
    return a;
}

void BM_CollideBox2DTree(benchmark::State& state) {
    const Recording& rec = Record();
    b2DynamicTree tree;
    std::vector<int32> proxies;
    // The position last given to the tree for each slot, from which the next displacement is
    // worked out.
    std::vector<b2Vec2> at;
    for (std::size_t i = 0; i < rec.maxBullets; ++i) {
        at.emplace_back(Parked(i), kFar);
        // The tree's user data carries the bullet's index, not an address.
        proxies.push_back(tree.CreateProxy(BulletBox(at[i].x, at[i].y),
                                           reinterpret_cast<void*>(i)));  // NOLINT(performance-no-int-to-ptr)
    }
    std::uint64_t checksum = 0;
    long long pairs = 0;
    for (auto _ : state) {
        checksum = 0;  // of one pass over the recording
        for (const auto& frame : rec.frames) {
            for (std::size_t i = 0; i < proxies.size(); ++i) {
                const b2Vec2 to = i < frame.size() ? b2Vec2(frame[i].x, frame[i].y) : b2Vec2(Parked(i), kFar);
                // The tree uses the displacement to stretch the box ahead of the motion, and
                // leaves the proxy in place while its enlarged box still fits. The old position
                // must therefore be read here before the next line replaces it.
                tree.MoveProxy(proxies[i], BulletBox(to.x, to.y), to - at[i]);
                at[i] = to;
            }
            Box2DQuery q{&tree, nullptr, 0, &frame};
            for (std::size_t t = 0; t < rec.targets.size(); ++t) {
                q.target = &rec.targets[t];
                q.targetIndex = t;
                b2AABB box;
                box.lowerBound.Set(q.target->x - kHalfBox, q.target->y - kHalfBox);
                box.upperBound.Set(q.target->x + kHalfBox, q.target->y + kHalfBox);
                tree.Query(&q, box);
            }
            // The query object starts from zero each frame, so its sums are added once, after the
            // last target.
            checksum += q.checksum;
            pairs += q.pairs;
        }
    }
    Report(state, checksum, pairs);
}
BENCHMARK(BM_CollideBox2DTree)->Unit(benchmark::kMillisecond);

// The space hash stores pointers to the elements of ids, so the vector must not grow or move while
// the hash is in use.
struct ChipmunkWorld {
    const std::vector<Placement>* frame = nullptr;
    std::vector<std::uintptr_t> ids;
};
// The box callback receives nothing but the object pointer, so it finds the current frame through
// this global.
ChipmunkWorld* g_chipmunk = nullptr;

// Chipmunk calls this when a slot is inserted and again when the hash is rebuilt. It reads
// whichever frame is set at that moment, and slots past the frame's end get their waiting place.
cpBB ChipmunkBox(void* obj) {
    const auto i = *static_cast<std::uintptr_t*>(obj);
    const auto& frame = *g_chipmunk->frame;
    const float x = i < frame.size() ? frame[i].x : Parked(i);
    const float y = i < frame.size() ? frame[i].y : kFar;
    return cpBBNew(x - kRadius, y - kRadius, x + kRadius, y + kRadius);
}

struct ChipmunkQuery {
    const Target* target;
    std::size_t targetIndex;
    std::uint64_t checksum = 0;
    long long pairs = 0;
};

// The hash offers whatever shares a cell with the target's box, so the index, layer and exact
// overlap are all tested here. The collision id is handed back unchanged because nothing here uses
// it.
cpCollisionID ChipmunkCandidate(void* data, void* obj, cpCollisionID id, void*) {
    auto* q = static_cast<ChipmunkQuery*>(data);
    const auto i = *static_cast<std::uintptr_t*>(obj);
    const auto& frame = *g_chipmunk->frame;
    if (i < frame.size() && Meets(frame[i].layer, q->target->layer) && Overlaps(frame[i], *q->target)) {
        q->checksum += PairHash(i, q->targetIndex);
        ++q->pairs;
    }
    return id;
}

void BM_CollideChipmunkSpaceHash(benchmark::State& state) {
    const Recording& rec = Record();
    ChipmunkWorld world;
    g_chipmunk = &world;
    // Set before the inserts below, which already ask ChipmunkBox for each slot's box.
    world.frame = &rec.frames.front();
    world.ids.resize(rec.maxBullets);
    // Cells of 0.5 are wider than a bullet (0.16) or a target (0.3), so either one spans at most
    // two cells per axis, four in all. The table is asked for two cells per bullet slot.
    cpSpatialIndex* hash = cpSpaceHashNew(0.5, static_cast<int>(rec.maxBullets) * 2, ChipmunkBox, nullptr);
    for (std::size_t i = 0; i < rec.maxBullets; ++i) {
        world.ids[i] = i;
        cpSpatialIndexInsert(hash, &world.ids[i], static_cast<cpHashValue>(i));
    }
    std::uint64_t checksum = 0;
    long long pairs = 0;
    for (auto _ : state) {
        checksum = 0;  // of one pass over the recording
        for (const auto& frame : rec.frames) {
            world.frame = &frame;
            // The frame pointer is switched first, since the rebuild asks for every slot's box
            // anew. In the other order the queries would search the previous frame's positions.
            cpSpatialIndexReindex(hash);
            ChipmunkQuery q{nullptr, 0};
            for (std::size_t t = 0; t < rec.targets.size(); ++t) {
                q.target = &rec.targets[t];
                q.targetIndex = t;
                const cpBB box = cpBBNew(q.target->x - kHalfBox, q.target->y - kHalfBox, q.target->x + kHalfBox,
                                         q.target->y + kHalfBox);
                // The query object is passed twice. The callback gets the first as its `data`
                // argument and ignores the last.
                cpSpatialIndexQuery(hash, &q, box, ChipmunkCandidate, &q);
            }
            checksum += q.checksum;
            pairs += q.pairs;
        }
    }
    // Freed while world is still alive, as the hash points into its ids.
    cpSpatialIndexFree(hash);
    Report(state, checksum, pairs);
}
BENCHMARK(BM_CollideChipmunkSpaceHash)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // BULLETS_BENCH_PEERS
