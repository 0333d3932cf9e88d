/*
 * Plays a crowded random scene from a fixed seed and reduces all it reports to one pinned number.
 * Build creates the objects, and each step then moves and alters them, simulates, writes down the
 * contact count and trigger events, and adds the answers of a few random queries. Building,
 * changes and queries draw from the same generator, so an added, removed or reordered draw shifts
 * all that follow. The lines are hashed in the order they were written.
 */
#include "platform/physics/tests/PhysicsScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine::physics_test {
namespace {

// A busy seeded scene played for 40 steps: bullets on their own and under a turning, scaled emitter, circles
// off their object's origin, turned and mirrored boxes, polygons and edges, bodies on parents; placements,
// enabled flags, active flags and layers change between steps and colliders are destroyed. Every trigger event
// and a set of query answers after each step go into one hash, pinned: any change to what the world reports
// (order included) shows here, whatever the broadphase, the sync or the contact list do inside.
class SeededScene : public PhysicsTest {
protected:
    float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int I(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    struct Mover {
        // Taken from objects that may be destroyed during the run, so it is tested before each
        // use.
        Ref<Transform> transform;  // null once destroyed
        Vector2 velocity;
    };

    // The order of creation and of the random draws is part of the pinned result, so even a
    // harmless-looking reordering here changes the hash.
    void Build() {
        Circle("player", {.at = {0, -3}, .layer = kPlayer, .recorder = false}, 0.15f);
        for (int i = 0; i < 24; ++i) {
            BoxCollider2D* box = Box("enemy" + std::to_string(i),
                                     {.at = {U(-3, 3), U(-5, 5)}, .layer = kEnemy, .recorder = false}, {0.6f, 0.5f});
            Transform* t = box->transform();
            t->SetEulerAngles({0, 0, U(0, 360)});
            // Plain, uniformly enlarged, stretched and mirrored in turn, six enemies of each.
            const std::array<Vector3, 4> scales = {Vector3(1, 1, 1), Vector3(1.5f, 1.5f, 1), Vector3(1, 2, 1),
                                                   Vector3(-1, 1, 1)};
            t->SetLocalScale(scales[static_cast<std::size_t>(i % 4)]);
            movers_.push_back({t, {U(-0.02f, 0.02f), U(-0.02f, 0.02f)}});
        }
        // Emitters: a body on the parent, circles below it, the parent turning and scaled.
        for (int e = 0; e < 3; ++e) {
            GameObject* emitter = Make("emitter" + std::to_string(e));
            emitter->SetLayer(kEnemy);
            emitter->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            emitter->transform()->SetPosition({U(-2, 2), U(-3, 3), 0});
            // The first emitter is unscaled, the second scaled evenly and the third unevenly, so
            // the circles below it inherit different factors in x and y.
            emitter->transform()->SetLocalScale(e == 0 ? Vector3(1, 1, 1) : Vector3(1.25f, e == 1 ? 1.25f : 0.75f, 1));
            emitters_.push_back(emitter->transform());
            for (int k = 0; k < 8; ++k) {
                GameObject* child = Make("orb" + std::to_string(e) + "_" + std::to_string(k), emitter->transform());
                child->SetLayer(kEnemy);
                // Steps of 0.785 radians, about 45 degrees, spread the eight orbs evenly round the
                // emitter. They are not movers: they travel only because their parent turns.
                child->transform()->SetLocalPosition({std::cos(0.785f * k), std::sin(0.785f * k), 0});
                auto* c = child->AddComponent<CircleCollider2D>();
                c->SetRadius(0.1f);
                c->SetIsTrigger(true);
                // Orbs 0, 3 and 6 sit off their object's origin, so the parent's rotation and
                // scale must be applied to the offset too.
                if (k % 3 == 0) c->SetOffset({0.05f, -0.05f});
            }
        }
        for (int i = 0; i < 400; ++i) {
            CircleCollider2D* c = Circle("bullet" + std::to_string(i),
                                         {.at = {U(-3, 3), U(-5, 5)}, .layer = kBullet, .recorder = false}, 0.08f);
            if (i % 17 == 0) c->SetOffset({0.02f, 0.03f});
            // An uneven scale on a circle: x is doubled and y is halved.
            if (i % 23 == 0) c->transform()->SetLocalScale({2, 0.5f, 1});
            bullets_.push_back(c);
            movers_.push_back({c->transform(), {U(-0.05f, 0.05f), U(-0.05f, 0.05f)}});
        }
        for (int i = 0; i < 6; ++i) {
            GameObject* go =
                Place("wall" + std::to_string(i), {.at = {U(-3, 3), U(-5, 5)}, .body = false, .recorder = false});
            if (i % 2 == 0) {
                auto* poly = go->AddComponent<PolygonCollider2D>();
                // The third point, (0.1, 0.1), is pushed inwards, so this outline is not convex.
                poly->SetPoints({{-0.5f, -0.2f}, {0.6f, -0.3f}, {0.1f, 0.1f}, {0.4f, 0.7f}, {-0.3f, 0.4f}});
                poly->SetIsTrigger(i == 0);
            } else {
                auto* edge = go->AddComponent<EdgeCollider2D>();
                edge->SetPoints({{-1, 0}, {0, 0.5f}, {1, 0}});
                // Wall 1 has a thick edge, while walls 3 and 5 have edges of zero radius.
                edge->SetEdgeRadius(i == 1 ? 0.05f : 0);
            }
            go->transform()->SetEulerAngles({0, 0, U(0, 360)});
        }
    }

    void Move(int step) {
        for (Mover& m : movers_) {
            if (!m.transform) continue;
            Vector3 p = m.transform->position() + Vector3(m.velocity.x, m.velocity.y, 0);
            // Wraps to the opposite side, so 3.01 becomes -2.99 and the scene stays crowded. One
            // shift is enough because no mover travels more than 0.05 per axis in a step.
            if (p.x < -3) p.x += 6;
            if (p.x > 3) p.x -= 6;
            if (p.y < -5) p.y += 10;
            if (p.y > 5) p.y -= 10;
            m.transform->SetPosition(p);
        }
        for (Transform* e : emitters_) e->Rotate({0, 0, 7});
        // Runs at steps 2, 7, 12 and so on up to 37. The same bullet can be drawn twice in one
        // round, which switches it back.
        if (step % 5 == 2)
            for (int k = 0; k < 6; ++k) {
                Collider2D* c = bullets_[static_cast<std::size_t>(I(0, 399))];
                c->SetEnabled(!c->enabled());
            }
        if (step % 7 == 3)
            for (int k = 0; k < 4; ++k) {
                GameObject* go = bullets_[static_cast<std::size_t>(I(0, 399))]->gameObject();
                go->SetActive(!go->activeSelf());
            }
        // At steps 4, 13, 22 and 31 a bullet joins the enemies. It then meets the other bullets,
        // which its old layer ignored.
        if (step % 9 == 4) bullets_[static_cast<std::size_t>(I(0, 399))]->gameObject()->SetLayer(kEnemy);
        // The whole object goes here, so its mover is skipped from the next step on.
        if (step == 20) Object::DestroyImmediate(GameObject::Find("enemy3"));
        // Only the collider is destroyed: the orb's object stays and keeps turning with its
        // emitter.
        if (step == 30) Object::DestroyImmediate(GameObject::Find("orb1_2")->GetComponent<CircleCollider2D>());
    }

    // Writes a dash for a null reference, so an event whose collider is gone still adds a line.
    static std::string NameOf(const Ref<Collider2D>& c) { return c ? c->gameObject()->name() : "-"; }
    // Rounds to whole units of 0.00001, so 1.5 becomes 150000. Most differences below that size
    // leave the text, and so the hash, unchanged.
    static std::string Fixed(float v) { return std::to_string(std::lround(static_cast<double>(v) * 1e5)); }

    void Queries(std::vector<std::string>& lines) {
        std::array<Ref<Collider2D>, 20> found;
        std::array<RaycastHit2D, 20> hits;
        for (int q = 0; q < 3; ++q) {
            const Vector2 p(U(-3, 3), U(-5, 5));
            std::string line = "overlap";
            const int n = Physics2D::OverlapCircleNonAlloc(p, q == 0 ? 1.0f : 0.4f, found);
            for (int i = 0; i < n; ++i) line += " " + NameOf(found[static_cast<std::size_t>(i)]);
            line += " | point";
            const int m = Physics2D::OverlapPointNonAlloc(p, found);
            for (int i = 0; i < m; ++i) line += " " + NameOf(found[static_cast<std::size_t>(i)]);
            line += " | cast";
            // Sweeps from the bottom of the scene to the top, y = -5 to 5. The first round has
            // radius 0, the second 0.1, and the third 0.1 against the bullet layer alone.
            const int k = Physics2D::CircleCastNonAlloc({p.x, -5}, q == 0 ? 0 : 0.1f, {0, 1}, hits, 10,
                                                        q == 2 ? (1 << kBullet) : Physics2D::DefaultRaycastLayers());
            for (int i = 0; i < k; ++i) {
                const RaycastHit2D& h = hits[static_cast<std::size_t>(i)];
                line += " " + NameOf(h.collider) + "@" + Fixed(h.distance) + "," + Fixed(h.point.x) + "," +
                        Fixed(h.point.y);
            }
            lines.push_back(line);
        }
    }

    std::mt19937 rng_{2024};
    std::vector<Mover> movers_;
    std::vector<Transform*> emitters_;
    // Plain pointers are enough because the run only toggles bullets or changes their layer and
    // never destroys one.
    std::vector<Collider2D*> bullets_;
};

std::uint64_t Fnv(const std::vector<std::string>& lines) {
    std::uint64_t h = 1469598103934665603ull;
    // The added newline marks where a line ends: without it, "ab", "c" and "a", "bc" would hash
    // alike. The cast gives the same bytes whether char is signed or not, and the product wraps
    // modulo 2^64.
    for (const std::string& s : lines)
        for (const char c : s + "\n") h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

TEST_F(SeededScene, FortyStepsGiveThePinnedEventsAndAnswers) {
    Build();
    std::vector<std::string> lines;
    std::size_t events = 0;
    for (int step = 0; step < 40; ++step) {
        // Changes come before the simulation and queries after it, so the answers describe the
        // world that the step has just reported on.
        Move(step);
        Physics2D::Simulate();
        lines.push_back("step " + std::to_string(step) + " contacts " + std::to_string(Physics2D::contactCount()));
        for (const TriggerEvent2D& e : Physics2D::triggerEvents())
            lines.push_back(std::to_string(static_cast<int>(e.phase)) + " " + NameOf(e.collider) + " " +
                            NameOf(e.other));
        events += Physics2D::triggerEvents().size();
        Queries(lines);
    }
    // Keeps the pinned number meaningful: a scene in which little met would give a stable hash
    // too, but test hardly anything.
    EXPECT_GT(events, 2000u) << "the scene must make things meet";
    // The hash tells that something differs but not where; comparing the collected lines of two
    // runs shows the first step that departs.
    EXPECT_EQ(Fnv(lines), 4022071063195411610ull);
}

}  // namespace
}  // namespace engine::physics_test
