/*
 * Asks the 2D physics world for rays, circle casts, overlaps and closest points in a small fixed
 * scene and checks the answers against values worked out by hand. Two tests look at how changes
 * reach the queries: one watches the change count of each layer, the other mixes moves with
 * queries on different layers. The last test leaves the scene aside and calls the shape overlap
 * routine directly. Expected orders depend on the order in which the fixture creates its
 * colliders.
 */
#include "platform/physics/tests/PhysicsScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::physics_test {
namespace {

void ExpectNear(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// A row of enemies on the x axis with a thin "Ignore Raycast" post between the first two, a triangle above
// and an edge below:
//   E1 circle r 0.5 at (0, 0) | Post 0.2 x 2 at (1, 0) | E2 trigger box 1 x 1 at (2, 0) | E3 circle at (4, 0)
//   Roof: triangle around (0, 3) on the player layer; Floor: edge y = -2 from x -1 to 5, radius 0.1.
class Queries : public PhysicsTest {
protected:
    // Overlap results are expected in creation order, here E1, E2, E3, Post, Roof, Floor, so
    // moving these lines changes what the tests below must expect.
    void SetUp() override {
        PhysicsTest::SetUp();
        Circle("E1", {.at = {0, 0}, .layer = kEnemy, .trigger = false, .body = false});
        Box("E2", {.at = {2, 0}, .layer = kEnemy, .trigger = true, .body = false});
        Circle("E3", {.at = {4, 0}, .layer = kEnemy, .trigger = false, .body = false});
        Box("Post", {.at = {1, 0}, .layer = 2, .trigger = false, .body = false}, {0.2f, 2});
        auto* roof = Place("Roof", {.at = {0, 3}, .layer = kPlayer, .body = false})->AddComponent<PolygonCollider2D>();
        roof->SetPoints({{-1, 0}, {1, 0}, {0, 1}});
        auto* floor = Place("Floor", {.at = {0, 0}, .body = false})->AddComponent<EdgeCollider2D>();
        floor->SetPoints({{-1, -2}, {5, -2}});
        floor->SetEdgeRadius(0.1f);
    }

    // Reads the first n entries and no more, because a query leaves the rest of the buffer
    // untouched.
    static std::vector<std::string> Names(std::span<const Ref<Collider2D>> hits, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(hits[static_cast<size_t>(i)]->gameObject()->name());
        return out;
    }
    static std::vector<std::string> Names(std::span<const RaycastHit2D> hits, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(hits[static_cast<size_t>(i)].collider->gameObject()->name());
        return out;
    }
};

TEST_F(Queries, RaysComeByDistanceWithinTheBufferAndLeaveTheRestAlone) {
    std::array<RaycastHit2D, 5> hits;
    for (RaycastHit2D& h : hits) h.distance = -7;  // untouched entries keep this
    // The direction has length 2, yet the distances below are in world units: the ray meets E1 at
    // x = -0.5, 1.5 from its start. The length of the direction must not scale them.
    int n = Physics2D::RaycastNonAlloc({-2, 0}, {2, 0}, hits, 20);
    EXPECT_EQ(Names(hits, n), (std::vector<std::string>{"E1", "E2", "E3"})) << "the post ignores rays";
    EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
    EXPECT_FLOAT_EQ(hits[0].fraction, 1.5f / 20);
    ExpectNear(hits[0].point, {-0.5f, 0});
    ExpectNear(hits[0].normal, {-1, 0});
    EXPECT_FLOAT_EQ(hits[1].distance, 3.5f) << "triggers are hit";
    EXPECT_FLOAT_EQ(hits[2].distance, 5.5f);
    // Three hits were written, so the fourth entry keeps its marker and has no collider.
    EXPECT_EQ(hits[3].distance, -7);
    EXPECT_FALSE(hits[3]);

    std::array<RaycastHit2D, 2> two;
    // Of the three colliders on the ray, the two nearest are kept, not just any two.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({-2, 0}, {1, 0}, two), 2) << "extras are dropped";
    EXPECT_EQ(Names(two, 2), (std::vector<std::string>{"E1", "E2"}));

    // Three units from x = -2 end at x = 1. That reaches the post's face at 0.9, hence 2.9, but
    // not E2, which starts at 1.5.
    n = Physics2D::RaycastNonAlloc({-2, 0}, {1, 0}, hits, 3, Physics2D::AllLayers);
    EXPECT_EQ(Names(hits, n), (std::vector<std::string>{"E1", "Post"})) << "all layers, and only 3 units";
    EXPECT_FLOAT_EQ(hits[1].distance, 2.9f);

    // The roof's tip is at y = 3 + 1 = 4, one unit below the start.
    const RaycastHit2D first = Physics2D::Raycast({0, 5}, {0, -1}, 10, 1 << kPlayer);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject()->name(), "Roof");
    EXPECT_FLOAT_EQ(first.distance, 1.0f);
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 1}));
}

TEST_F(Queries, ARayFromInsideHitsAtZero) {
    std::array<RaycastHit2D, 4> hits;
    // The start is inside E1, whose centre is at 0 and radius 0.5.
    const int n = Physics2D::RaycastNonAlloc({0.1f, 0}, {1, 0}, hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "E1");
    EXPECT_EQ(hits[0].distance, 0);
    ExpectNear(hits[0].point, {0.1f, 0});
    // With no surface crossed, the normal is the reverse of the ray's direction. The nearest point
    // of the outline would lie the other way, at x = 0.5.
    ExpectNear(hits[0].normal, {-1, 0});

    // At x = -0.8 the ray passes E1, which ends at -0.5, and still falls within the floor's span.
    // It stops at the thickened top, y = -2 + 0.1 = -1.9.
    const RaycastHit2D edge = Physics2D::Raycast({-0.8f, 0}, {0, -1});
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge.collider->gameObject()->name(), "Floor");
    EXPECT_NEAR(edge.distance, 1.9f, 1e-5f) << "the edge's radius counts";
    ExpectNear(edge.normal, {0, 1});
}

TEST_F(Queries, CircleCastsSweepAndAZeroCastOverlapsWhereItIs) {
    std::array<RaycastHit2D, 4> hits;
    int n = Physics2D::CircleCastNonAlloc({-2, 0.3f}, 0.2f, {1, 0}, hits, 10);
    ASSERT_EQ(Names(hits, n), (std::vector<std::string>{"E1", "E2", "E3"}));
    // The circles touch when their centres are 0.5 + 0.2 = 0.7 apart. At height 0.3 that is
    // sqrt(0.49 - 0.09) = 0.632 before E1's centre, so the cast travels about 1.368.
    const float touch = 2 - std::sqrt(0.7f * 0.7f - 0.09f);
    EXPECT_NEAR(hits[0].distance, touch, 1e-5f);
    ExpectNear(hits[0].centroid, {-2 + touch, 0.3f});
    EXPECT_NEAR(hits[0].point.magnitude(), 0.5f, 1e-5f) << "the contact lies on the circle";
    // The moving centre stops one radius before the box's face: 1.5 - 0.2 = 1.3, which is 3.3 from
    // the start. The contact point itself is on the face.
    EXPECT_NEAR(hits[1].distance, 3.3f, 1e-5f);
    ExpectNear(hits[1].point, {1.5f, 0.3f});
    ExpectNear(hits[1].normal, {-1, 0});
    // Past the box's side the cast meets its rounded corner.
    n = Physics2D::CircleCastNonAlloc({-2, 0.6f}, 0.2f, {1, 0}, hits, 10);
    // The path runs 0.1 above the box's top, so the corner at (1.5, 0.5) is met when the centre is
    // sqrt(0.04 - 0.01) = 0.173 before it, at distance 3.327. A box merely grown by the radius
    // would give 3.3.
    EXPECT_NEAR(hits[1].distance, 3.5f - std::sqrt(0.04f - 0.01f), 1e-5f);

    // A zero direction cannot be normalised, so this case has to act as an overlap test at the
    // start and report distance 0.
    n = Physics2D::CircleCastNonAlloc({0.4f, 0}, 0.2f, Vector2::zero(), hits, 0);
    ASSERT_EQ(Names(hits, n), (std::vector<std::string>{"E1"}));
    EXPECT_EQ(hits[0].distance, 0);
    // The small circle lies between E1's top at 0.5 and the roof's base at 3, and touches neither.
    EXPECT_FALSE(Physics2D::CircleCast({0, 1.5f}, 0.2f, Vector2::zero()));
}

TEST_F(Queries, OverlapsComeInColliderOrderOnTheMask) {
    std::array<Ref<Collider2D>, 4> found;
    // The circle covers x from 0.4 to 1.6, which just takes in E1's edge at 0.5 and E2's at 1.5.
    // The default mask leaves out the post.
    int n = Physics2D::OverlapCircleNonAlloc({1, 0}, 0.6f, found);
    EXPECT_EQ(Names(found, n), (std::vector<std::string>{"E1", "E2"}));
    n = Physics2D::OverlapCircleNonAlloc({1, 0}, 0.6f, found, Physics2D::AllLayers);
    // The post holds the circle's centre but comes last, since the order is that of creation and
    // not of distance.
    EXPECT_EQ(Names(found, n), (std::vector<std::string>{"E1", "E2", "Post"}));
    // A full buffer keeps the first colliders in that same order, so E1 wins over the nearer post.
    n = Physics2D::OverlapCircleNonAlloc({1, 0}, 0.6f, std::span(found).first(1), Physics2D::AllLayers);
    EXPECT_EQ(Names(found, n), (std::vector<std::string>{"E1"}));
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0.4f}, 0.05f)->gameObject()->name(), "E3");
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0.4f}, 0.05f, 1 << kPlayer), nullptr);

    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0.4f})->gameObject()->name(), "E2");
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 3.5f})->gameObject()->name(), "Roof");
    // Halfway up, at y = 3.5, the triangle is only 0.5 wide to each side: x = 0.1 is inside and x
    // = 0.9 is not, though the bounding box reaches 1.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 3.5f}), nullptr) << "outside the triangle, inside its box";
    n = Physics2D::OverlapPointNonAlloc({1, 0}, found, Physics2D::AllLayers);
    EXPECT_EQ(Names(found, n), (std::vector<std::string>{"Post"}));
}

// A search may keep its answer while the count of its layers stays: every change that can move an answer steps
// the count of the layers it touches, and only theirs.
TEST_F(Queries, TheLayerChangeCountStepsForWhatCanChangeAnAnswerOnItsLayers) {
    using Self = std::remove_reference_t<decltype(*this)>;
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and are given the fixture
        // instead. The parameter is the test's own class because protected helpers such as Circle
        // can be called from here only through that type.
        void (*act)(Self&);
        bool enemy;   // the count of the enemy layer steps
        bool player;  // the count of the player layer steps
    };
    const Case cases[] = {
        {"nothing", [](Self&) {}, false, false},
        {"an enemy moves",
         [](Self&) {
             GameObject::Find("E3")->transform()->SetPosition({4, 1, 0});
         },
         true, false},
        {"an enemy turns", [](Self&) { GameObject::Find("E2")->transform()->SetRotation(Quaternion::Euler(0, 0, 30)); },
         true, false},
        {"the roof moves",
         [](Self&) {
             GameObject::Find("Roof")->transform()->SetPosition({0, 4, 0});
         },
         false, true},
        {"an enemy's parent moves",
         [](Self& q) {
             GameObject* anchor = q.Make("Anchor");
             GameObject::Find("E1")->transform()->SetParent(anchor->transform());
             // Takes in the new parent first, so that the move after it touches only the anchor,
             // which has no collider of its own.
             Physics2D::SyncTransforms();
             anchor->transform()->SetPosition({0, 1, 0});
         },
         true, false},
        {"an enemy grows", [](Self&) { GameObject::Find("E1")->GetComponent<CircleCollider2D>()->SetRadius(2); }, true,
         false},
        {"an enemy is switched off",
         [](Self&) { GameObject::Find("E2")->GetComponent<Collider2D>()->SetEnabled(false); }, true, false},
        {"an enemy is deactivated", [](Self&) { GameObject::Find("E3")->SetActive(false); }, true, false},
        {"an enemy joins the player layer", [](Self&) { GameObject::Find("E3")->SetLayer(kPlayer); }, true, true},
        {"an enemy is destroyed", [](Self&) { Object::DestroyImmediate(GameObject::Find("E1")); }, true, false},
        {"a new player collider",
         [](Self& q) {
             q.Circle("P", {.at = {9, 9}, .layer = kPlayer});
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases destroy or switch off objects, so the whole scene is rebuilt for each one.
        // The counts are read after that, or the rebuilding itself would show as a change.
        Runtime::Reset();
        SetUp();
        const std::uint64_t enemy = Physics2D::LayerChangeCount(1 << kEnemy);
        const std::uint64_t player = Physics2D::LayerChangeCount(1 << kPlayer);
        const std::uint64_t both = Physics2D::LayerChangeCount(1 << kEnemy | 1 << kPlayer);
        c.act(*this);
        // Only a difference is checked, not its size. Most acts are followed by no sync or query,
        // so the count itself must take in moves that are still pending.
        EXPECT_EQ(Physics2D::LayerChangeCount(1 << kEnemy) != enemy, c.enemy);
        EXPECT_EQ(Physics2D::LayerChangeCount(1 << kPlayer) != player, c.player);
        // A mask of two layers must change when either of them does, so a caller can keep one
        // number for its whole search.
        EXPECT_EQ(Physics2D::LayerChangeCount(1 << kEnemy | 1 << kPlayer) != both, c.enemy || c.player);
    }
}

// A query places again only the colliders on its own layers: each layer must still see every move and change
// made since it was last asked, whatever the other layers' queries took in between.
TEST_F(Queries, AQueryOnOneLayerLeavesNoMoveUnseenOnAnother) {
    std::array<Ref<Collider2D>, 4> found;
    // Asks a single layer each time, so that every call leaves the other layers with their changes
    // still to be taken in.
    const auto at = [&](Vector2 p, float r, int layer) {
        const int n = Physics2D::OverlapCircleNonAlloc(p, r, found, 1 << layer);
        return Names(found, n);
    };
    using Names_ = std::vector<std::string>;
    // This first query brings the enemies up to date, so later answers depend on noticing what has
    // changed since.
    EXPECT_EQ(at({4, 0}, 0.1f, kEnemy), Names_{"E3"});
    GameObject::Find("Roof")->transform()->SetPosition({4, 6, 0});
    EXPECT_EQ(at({4, 0}, 0.1f, kEnemy), Names_{"E3"}) << "the enemies walked again, the roof left for later";
    GameObject::Find("E3")->transform()->SetPosition({4, 6.5f, 0});
    // The enemy query in between must not have marked the roof's move as handled, or the roof
    // would still be found here.
    EXPECT_EQ(at({0, 3.5f}, 0.1f, kPlayer), Names_{}) << "the roof has gone from where it was";
    // E3 now lies at the same spot but is on another layer. Its move is pending during this query
    // and has to stay so until the enemies are asked.
    EXPECT_EQ(at({4, 6.5f}, 0.1f, kPlayer), Names_{"Roof"});
    EXPECT_EQ(at({4, 6.5f}, 0.1f, kEnemy), Names_{"E3"}) << "and the enemy's move waited for the enemies' query";
    // The circle's edge passes x = 1 only with the new radius of 1.2. No transform has moved, so a
    // check of transforms alone would miss it.
    GameObject::Find("E1")->GetComponent<CircleCollider2D>()->SetRadius(1.2f);
    EXPECT_EQ(at({1, 0}, 0.05f, kEnemy), Names_{"E1"}) << "a new radius with nothing moved";
    const int n = Physics2D::OverlapCircleNonAlloc({4, 6.5f}, 0.1f, found, Physics2D::AllLayers);
    EXPECT_EQ(Names(found, n), (Names_{"E3", "Roof"}));
}

TEST_F(Queries, ClosestPointsAndBounds) {
    Collider2D* box = GameObject::Find("E2")->GetComponent<Collider2D>();
    // The box spans 1.5 to 2.5 by -0.5 to 0.5, so the point is clamped on both axes to the corner.
    ExpectNear(Physics2D::ClosestPoint({5, 3}, box), {2.5f, 0.5f});
    ExpectNear(box->ClosestPoint({2.1f, 0.2f}), {2.1f, 0.2f});  // inside: the point itself
    Collider2D* floor = GameObject::Find("Floor")->GetComponent<Collider2D>();
    ExpectNear(floor->ClosestPoint({0, 0}), {0, -1.9f});
    Collider2D* circle = GameObject::Find("E1")->GetComponent<Collider2D>();
    // The point is 5 from the centre, so it is scaled by 0.5 / 5 onto the circle: (0.3, 0.4).
    ExpectNear(circle->ClosestPoint({3, 4}), {0.3f, 0.4f});

    // The placement is taken at each query, and a disabled collider still answers from its transform.
    box->transform()->SetPosition({10, 0, 0});
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    // The move came just before the collider was disabled, and no query had placed it there yet;
    // its left side is now at 10 - 0.5.
    ExpectNear(box->ClosestPoint({0, 0}), {9.5f, 0});
    EXPECT_EQ(box->bounds().min(), Vector3(9.5f, -0.5f, 0));
}

// The shapes' own tests, as a table: touching counts, outlines need not be convex, edges have thickness.
TEST(ShapeMath2D, Overlaps) {
    const Vector2 origin[1] = {{0, 0}};
    const Vector2 far[1] = {{1, 0}};
    const Vector2 ell[6] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // an L: the notch is empty
    const Vector2 inner[4] = {{0.2f, 0.2f}, {0.4f, 0.2f}, {0.4f, 0.4f}, {0.2f, 0.4f}};
    const Vector2 segment[2] = {{-1, 3}, {3, 3}};
    auto point = [](const Vector2* v, float r) { return Shape2D{Shape2D::Kind::Point, v, 1, r}; };
    const Shape2D lShape{Shape2D::Kind::Loop, ell, 6, 0};
    const Shape2D innerBox{Shape2D::Kind::Loop, inner, 4, 0};
    struct Case {
        const char* what;
        Shape2D a;
        Shape2D b;
        bool overlap;
    };
    // The notch point is 0.5 from both inner sides of the L, so a radius of 0.4 misses and 0.6
    // reaches. It also lies on the line from (2, 1) to (1, 2), so a test against the convex hull
    // would wrongly report the smaller circle.
    const Vector2 notch[1] = {{1.5f, 1.5f}};
    const Vector2 arm[1] = {{1.5f, 0.5f}};
    // The inner box crosses no side of the L, so it is found only if containment is tested as
    // well. For the edge the gap is 3 - 1.5 = 1.5: radii 0.5 + 1.0 just touch, 0.1 + 1.0 do not.
    const Case cases[] = {
        {"circles touching", point(origin, 0.5f), point(far, 0.5f), true},
        {"circles apart", point(origin, 0.5f), point(far, 0.49f), false},
        {"a circle in the L's notch", point(notch, 0.4f), lShape, false},
        {"a circle reaching into the L's arm", point(notch, 0.6f), lShape, true},
        {"a point inside the L", point(arm, 0), lShape, true},
        {"a box wholly inside the L", innerBox, lShape, true},
        {"an edge within its radius", Shape2D{Shape2D::Kind::Chain, segment, 2, 0.5f}, point(notch, 1.0f), true},
        {"an edge beyond its radius", Shape2D{Shape2D::Kind::Chain, segment, 2, 0.1f}, point(notch, 1.0f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeMath2D::Overlap(c.a, c.b), c.overlap) << c.what;
        // Each pair also runs in reverse, since the two shapes may be of different kinds and the
        // answer must not depend on their order.
        EXPECT_EQ(ShapeMath2D::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

}  // namespace
}  // namespace engine::physics_test
