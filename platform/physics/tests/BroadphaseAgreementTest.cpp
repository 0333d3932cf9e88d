/*
 * Checks the grid broadphase against the brute-force one by comparing text logs. Play resets the
 * runtime, seeds the generator, builds a scene and runs three steps, writing one line per trigger
 * event and one per round of queries. The two logs must match line for line, order included. This
 * rests on both plays making the same random draws in the same sequence, so no draw may depend on
 * which broadphase is active or on what it answered.
 */
#include "platform/physics/tests/PhysicsScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace engine::physics_test {
namespace {

// Random scenes played twice from one seed, through the grid and by trying every pair: the callbacks and
// query answers must be the same, by collider name. Scenes mix every shape, turns, mirrored and uneven scales,
// children of bodies, far-away and oversized colliders, and change placements, layers and enabled flags
// between steps.
class BroadphaseAgreement : public PhysicsTest {
protected:
    struct Run {
        std::vector<std::string> lines;
    };

    float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // Both ends are included, so I(0, 3) can pick any of the four layers below.
    int I(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(float p) { return U(0, 1) < p; }

    static constexpr int kLayers[] = {0, kPlayer, kEnemy, kBullet};

    void Build(std::vector<Collider2D*>& colliders) {
        const int n = I(5, 120);
        std::vector<GameObject*> objects;
        for (int i = 0; i < n; ++i) {
            // The index makes each name unique within a scene, so a log line identifies its
            // colliders.
            GameObject* go = Make("c" + std::to_string(i));
            // The parent is drawn from objects finished in earlier rounds, so the hierarchy cannot
            // form a cycle.
            if (!objects.empty() && Chance(0.1f))
                go->transform()->SetParent(
                    objects[static_cast<size_t>(I(0, static_cast<int>(objects.size()) - 1))]->transform());
            // A far object lands up to 1600 units out on x, while y stays within 8.
            const bool far = Chance(0.05f);
            go->transform()->SetPosition({U(-8, 8) * (far ? 200.0f : 1.0f), U(-8, 8), 0});
            go->transform()->SetEulerAngles({0, 0, U(0, 360)});
            // Only x is ever mirrored, and x and y are drawn separately, so circles and boxes also
            // meet uneven scales.
            go->transform()->SetLocalScale({U(0.5f, 2) * (Chance(0.1f) ? -1.0f : 1.0f), U(0.5f, 2), 1});
            go->SetLayer(kLayers[I(0, 3)]);
            if (Chance(0.5f)) go->AddComponent<Rigidbody2D>();
            Collider2D* c = nullptr;
            switch (I(0, 3)) {
                case 0: {
                    auto* circle = go->AddComponent<CircleCollider2D>();
                    circle->SetRadius(U(0.05f, 1.5f));
                    c = circle;
                    break;
                }
                case 1: {
                    auto* box = go->AddComponent<BoxCollider2D>();
                    // Now and then a wall far larger than the cells.
                    box->SetSize(Chance(0.05f) ? Vector2(U(20, 40), U(10, 20)) : Vector2(U(0.1f, 3), U(0.1f, 3)));
                    c = box;
                    break;
                }
                case 2: {
                    auto* poly = go->AddComponent<PolygonCollider2D>();
                    std::vector<Vector2> pts;
                    const int k = I(3, 7);
                    for (int j = 0; j < k; ++j) {
                        // The angles rise in equal steps around the origin and only the radius
                        // varies, so the outline can be dented but does not cross itself.
                        const float a = 6.2831853f * static_cast<float>(j) / static_cast<float>(k);
                        const float r = U(0.2f, 1.5f);  // a star, not always convex
                        pts.push_back({std::cos(a) * r, std::sin(a) * r});
                    }
                    poly->SetPoints(pts);
                    c = poly;
                    break;
                }
                default: {
                    auto* edge = go->AddComponent<EdgeCollider2D>();
                    std::vector<Vector2> pts;
                    // The point count is drawn once, in the loop's initialiser, and then counted
                    // down. Unlike the polygon's, these points are unordered, so the chain may
                    // cross itself.
                    for (int j = I(2, 6); j > 0; --j) pts.push_back({U(-2, 2), U(-2, 2)});
                    edge->SetPoints(pts);
                    edge->SetEdgeRadius(Chance(0.5f) ? U(0, 0.3f) : 0);
                    c = edge;
                    break;
                }
            }
            c->SetIsTrigger(Chance(0.5f));
            c->SetOffset(Chance(0.3f) ? Vector2(U(-1, 1), U(-1, 1)) : Vector2::zero());
            colliders.push_back(c);
            objects.push_back(go);
        }
    }

    // An empty reference is logged as "-" instead of being dereferenced.
    static std::string NameOf(const Ref<Collider2D>& c) { return c ? c->gameObject()->name() : "-"; }

    void Query(Run& run) {
        // With room for eight answers, a crowded query fills the array, and then the log also
        // compares which colliders were kept.
        std::array<Ref<Collider2D>, 8> found;
        std::array<RaycastHit2D, 8> hits;
        // The drawn masks run from 0, which selects no layer, through every combination of layers
        // 0 to 11, up to 4096, which is layer 12 alone.
        const int mask = Chance(0.3f) ? Physics2D::AllLayers : I(0, 1 << 12);
        const Vector2 p(U(-10, 10), U(-10, 10));
        std::string line = "overlap";
        // Small probes go through the grid's cells, large ones walk the layers: both must agree.
        const int n = Physics2D::OverlapCircleNonAlloc(p, Chance(0.5f) ? U(0, 0.5f) : U(0, 3), found, mask);
        for (int i = 0; i < n; ++i) line += " " + NameOf(found[static_cast<size_t>(i)]);
        line += " | point";
        const int m = Physics2D::OverlapPointNonAlloc(p, found, mask);
        for (int i = 0; i < m; ++i) line += " " + NameOf(found[static_cast<size_t>(i)]);
        // The direction is passed on without being normalised, so its length varies from cast to
        // cast.
        const Vector2 dir(U(-1, 1), U(-1, 1));
        const float radius = Chance(0.5f) ? 0 : U(0.05f, 1);
        // Half the casts are short, at most 3 units; of the rest a fifth pass -1, about one cast
        // in ten overall, and the others reach up to 30.
        const float distance = Chance(0.5f) ? U(0, 3) : (Chance(0.2f) ? -1 : U(0, 30));
        line += " | cast";
        const int k = Physics2D::CircleCastNonAlloc(p, radius, dir, hits, distance, mask);
        for (int i = 0; i < k; ++i) {
            const RaycastHit2D& h = hits[static_cast<size_t>(i)];
            // Distances are compared in whole thousandths: 1.2344 is logged as 1234.
            line += " " + NameOf(h.collider) + "@" + std::to_string(std::lround(h.distance * 1000));
        }
        run.lines.push_back(line);
    }

    Run Play(std::uint32_t seed, Physics2D::Broadphase broadphase) {
        // Clears what the previous play left behind, so that both plays of a seed start from the
        // same state.
        Runtime::Reset();
        ProjectSettings::LoadFromText(kSettings, "test settings");
        rng_.seed(seed);
        Physics2D::SetBroadphase(broadphase);
        const float cells[] = {0.5f, 1, 2};
        // The size is drawn in the brute-force play too; skipping it there would shift all later
        // draws and produce a different scene.
        Physics2D::SetGridCellSize(cells[I(0, 2)]);
        std::vector<Collider2D*> colliders;
        Build(colliders);
        Run run;
        for (int step = 0; step < 3; ++step) {
            // These changes come before each Simulate, the first included, so some colliders may
            // already be moved or disabled when the first step runs.
            for (Collider2D* c : colliders) {
                if (Chance(0.5f)) {
                    const Vector3 at = c->transform()->position();
                    c->transform()->SetPosition(at + Vector3(U(-1, 1), U(-1, 1), 0) * (Chance(0.1f) ? 5.0f : 1.0f));
                }
                if (Chance(0.1f)) c->SetEnabled(!c->enabled());
                if (Chance(0.05f)) c->gameObject()->SetLayer(kLayers[I(0, 3)]);
            }
            Physics2D::Simulate();
            // The phase is logged as its number, so "1 c3 c7" says that c3 heard c7 enter.
            for (const TriggerEvent2D& e : Physics2D::triggerEvents())
                run.lines.push_back(std::to_string(static_cast<int>(e.phase)) + " " + NameOf(e.collider) + " " +
                                    NameOf(e.other));
            for (int q = 0; q < 4; ++q) Query(run);
        }
        return run;
    }

    // Reseeded at the start of each Play, so a scene depends on its seed and not on the scenes
    // before it.
    std::mt19937 rng_;
};

TEST_F(BroadphaseAgreement, GridAndEveryPairAgreeOnAThousandRandomScenes) {
    std::size_t events = 0;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        const Run grid = Play(seed, Physics2D::Broadphase::Grid);
        const Run brute = Play(seed, Physics2D::Broadphase::BruteForce);
        // Stops at the first scene that differs and prints its seed, which is enough to replay
        // that scene alone.
        ASSERT_EQ(grid.lines, brute.lines) << "scene " << seed;
        // Counts all log lines, not just trigger events. Three steps of four queries give 12 lines
        // a scene, or 12,000 over the thousand, so passing the limit below takes more than 8,000
        // trigger lines as well.
        events += grid.lines.size();
    }
    EXPECT_GT(events, 20000u) << "the scenes must make something happen";
}

}  // namespace
}  // namespace engine::physics_test
