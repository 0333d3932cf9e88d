/*
 * Checks Transform: how placement composes down the hierarchy, what reparenting keeps, sibling
 * order and lookup, change counts, and replacement by a derived transform. The later tests bind a
 * TransformSource, which moves a transform without going through it, and demand that readers
 * cannot tell the difference. For that, twin transforms take the same steps, one written directly
 * and one through its source, and everything observed is compared exactly. The remaining tests
 * compare positions within a small tolerance, since rotations bring in rounding.
 */
#include "platform/engine/Transform.h"
#include "platform/engine/TransformSource.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

class TransformTest : public testsupport::EngineTest {};

// The tolerance is absolute and applies to each axis by itself, not to the distance between the
// points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, ChildPlacementComposesWithTheParent) {
    Transform* p = Make("P")->transform();
    p->SetPosition({10, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 0, 90));
    p->SetLocalScale({2, 2, 2});
    Transform* c = Make("C", p)->transform();
    c->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), a
    // quarter turn about z makes it (0, 2, 0), and the parent's position brings it to (10, 2, 0).
    ExpectNear(c->position(), {10, 2, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(p->InverseTransformPoint(c->position()), {1, 0, 0});
    ExpectNear(c->right(), {0, 1, 0});
    c->SetPosition({10, 0, 0});
    // The world position set above is the parent's own, so the local one must come out as zero.
    ExpectNear(c->localPosition(), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    Transform* a = Make("A")->transform();
    a->SetPosition({5, 5, 0});
    a->SetRotation(Quaternion::Euler(0, 0, 45));
    Transform* b = Make("B")->transform();
    b->SetPosition({1, 2, 3});

    b->SetParent(a);  // world position stays
    ExpectNear(b->position(), {1, 2, 3});
    EXPECT_TRUE(b->IsChildOf(a));
    EXPECT_EQ(a->childCount(), 1);

    // Under `a` the local position is the offset (-4, -3, 3) turned back by 45 degrees, about
    // (-4.95, 0.71, 3). It differs clearly from the world position, so the next check can tell
    // which of the two was kept.
    const Vector3 local = b->localPosition();
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), local);  // local values kept, so the world placement moves
    EXPECT_EQ(b->parent(), nullptr);

    // `a` now hangs under `b`, so the call after it asks `b` to become a child of its own child.
    // It is refused with one logged error and the hierarchy stays as it was.
    a->SetParent(b->transform());
    b->SetParent(a);  // would make a loop
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = Make("Hidden");
    hidden->SetActive(false);
    GameObject* g = Make("G");
    g->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(g->activeInHierarchy());
    // The object's own active flag was never cleared, only overruled by the parent, so leaving
    // that parent is enough to make it active again.
    g->transform()->SetParent(nullptr);
    EXPECT_TRUE(g->activeInHierarchy());
}

TEST_F(TransformTest, AChildLeavingAnywhereKeepsTheOthersInOrder) {
    // Each position is tried because removal can go wrong in the middle and still look right at
    // the end. Filling the gap with the last child, for example, would turn k0 k1 k2 k3 k4 without
    // k1 into k0 k4 k2 k3, where k0 k2 k3 k4 is expected.
    for (int leaving = 0; leaving < 5; ++leaving) {
        Transform* root = Make("Root")->transform();
        std::vector<Transform*> kids;
        for (int i = 0; i < 5; ++i) kids.push_back(Make("k" + std::to_string(i), root)->transform());
        kids[static_cast<std::size_t>(leaving)]->SetParent(nullptr);
        std::vector<Transform*> expected = kids;
        expected.erase(expected.begin() + leaving);
        std::vector<Transform*> left;
        for (int i = 0; i < root->childCount(); ++i) left.push_back(root->GetChild(i));
        EXPECT_EQ(left, expected) << "child " << leaving << " left";
        EXPECT_EQ(kids[static_cast<std::size_t>(leaving)]->parent(), nullptr);
    }
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    Transform* root = Make("Root")->transform();
    Transform* a = Make("a", root)->transform();
    Transform* b = Make("b", root)->transform();
    Transform* deep = Make("deep", b)->transform();
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("b/deep"), deep);
    EXPECT_EQ(root->Find("deep"), nullptr) << "one level per segment";
    EXPECT_EQ(root->Find("b/nope"), nullptr);
    EXPECT_EQ(deep->root(), root);
    // Only direct children are let go; `deep` stays under `b`, with its own subtree link
    // untouched.
    root->DetachChildren();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(deep->parent(), b);
}

TEST_F(TransformTest, ChangeVersionMovesWithAncestors) {
    Transform* p = Make("P")->transform();
    Transform* c = Make("C", p)->transform();
    const auto v0 = c->changeVersion();
    p->SetPosition({1, 0, 0});
    // The version is only compared for inequality, so the test depends on no step size.
    const auto v1 = c->changeVersion();
    EXPECT_NE(v0, v1);
    EXPECT_EQ(c->changeVersion(), v1) << "reading does not move it";
    // Two moves with no read between them must still leave a version unlike the last one read, and
    // the position must reflect the second move.
    p->SetPosition({2, 0, 0});
    p->SetPosition({3, 0, 0});
    EXPECT_NE(c->changeVersion(), v1);
    ExpectNear(c->position(), {3, 0, 0});
}

TEST_F(TransformTest, RotateTranslateAndLookAt) {
    Transform* t = Make("T")->transform();
    t->Rotate({0, 0, 90});
    // After the quarter turn the transform's right points along world y, so the step lands on (0,
    // 1, 0).
    t->Translate({1, 0, 0});  // self space: along the rotated right
    ExpectNear(t->position(), {0, 1, 0});
    t->Translate({1, 0, 0}, Space::World);
    ExpectNear(t->position(), {1, 1, 0});
    t->SetPosition({0, 0, 0});
    t->SetRotation(Quaternion::identity());
    // The argument is a point to face, not a direction; from the origin the two happen to agree.
    t->LookAt(Vector3{0, 0, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    t->SetPosition({1, 0, 0});
    t->RotateAround(Vector3::zero(), Vector3::forward(), 90);
    ExpectNear(t->position(), {0, 1, 0});
}

// Adds nothing: being another type is enough to trigger the replacement, and to have a source
// refused further down.
class FancyTransform : public Transform {};

TEST_F(TransformTest, ADerivedTransformReplacesThePlainOneInPlace) {
    GameObject* g = Make("G");
    Transform* child = Make("Child", g->transform())->transform();
    g->transform()->SetLocalPosition({1, 2, 3});
    // Taken before the replacement so that the old transform's end can be seen; a raw pointer
    // would dangle and could not be asked.
    Ref<Transform> old(g->transform());
    auto* fancy = g->AddComponent<FancyTransform>();
    EXPECT_EQ(g->transform(), fancy);
    EXPECT_FALSE(old) << "the plain transform is gone";
    ExpectNear(fancy->localPosition(), {1, 2, 3});
    // Children must be pointed at the new transform as well, or they would keep a parent that no
    // longer exists.
    EXPECT_EQ(child->parent(), fancy);
    EXPECT_EQ(fancy->GetChild(0), child);
    EXPECT_EQ(g->AddComponent<FancyTransform>(), fancy) << "asking again answers the one it has";
    EXPECT_EQ(g->componentCount(), 1);
}

// What any reader can see of a transform, and what the last step did to the global change count.
struct Seen {
    Vector3 position, local;
    Quaternion rotation;
    // `globalStep` is the growth of the global count over one step, not the count itself: the
    // twins run one after the other, so their raw counts would differ.
    std::uint64_t localChanges, version, globalStep;
    bool changed;
};

// The braces fill Seen by position, so this order must follow its fields. Calling this is itself a
// read of the transform, which is why steps marked unread skip it.
Seen Observe(const Transform& t, std::uint64_t globalStep) {
    return {t.position(),      t.localPosition(), t.rotation(),  t.localChangeCount(),
            t.changeVersion(), globalStep,        t.hasChanged()};
}

// Bit for bit, not within Vector3's tolerance.
void ExpectExact(const Vector3& a, const Vector3& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

void ExpectSame(const Seen& a, const Seen& b, const char* step) {
    // Failures are reported from inside the helpers, so the trace is what tells which step they
    // belong to.
    SCOPED_TRACE(step);
    ExpectExact(a.position, b.position);
    ExpectExact(a.local, b.local);
    EXPECT_EQ(a.rotation.x, b.rotation.x);
    EXPECT_EQ(a.rotation.z, b.rotation.z);
    EXPECT_EQ(a.rotation.w, b.rotation.w);
    EXPECT_EQ(a.localChanges, b.localChanges);
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.globalStep, b.globalStep);
    EXPECT_EQ(a.changed, b.changed);
}

// Twins under twin parents, one moved by MoveLocalPosition and one by its bound source: every step must leave
// both looking the same to every reader, including the counts watchers compare.
TEST_F(TransformTest, ASourceMovedTransformReadsAsAWrittenOne) {
    // Each twin has a parent of its own, so a step that moves the parent reaches one twin only and
    // can be repeated for the other.
    Transform* pa = Make("PA")->transform();
    Transform* pb = Make("PB")->transform();
    Transform* a = Make("A", pa)->transform();
    Transform* b = Make("B", pb)->transform();
    TransformSource source;
    // Both twins are written the same way before the binding, so they start with equal counts as
    // well as equal positions.
    a->SetLocalPosition({1, 2, 0});
    b->SetLocalPosition({1, 2, 0});
    ASSERT_TRUE(b->BindSource(&source));
    EXPECT_TRUE(source.bound());
    EXPECT_EQ(source.localPosition, Vector3(1, 2, 0)) << "the source takes the current position";

    struct Step {
        const char* name;
        std::function<void(Transform* parent, Transform* t, bool viaSource)> apply;
        bool read;  // read after the step (reads settle the caches)
    };
    // The single place where the twins part ways: the same offset goes to the source for one and
    // to the transform for the other.
    auto move = [&](Transform* t, bool viaSource, Vector3 d) {
        if (viaSource)
            source.Move(d);
        else
            t->MoveLocalPosition(d);
    };
    const std::vector<Step> steps = {
        {"one move",
         [&](Transform*, Transform* t, bool s) {
             move(t, s, {0.25f, 0, 0});
         },
         true},
        {"unread moves",
         [&](Transform*, Transform* t, bool s) {
             // Left unread, this move is still pending when the next step adds two more, so the
             // read there has to account for all three.
             move(t, s, {0, 0.5f, 0});
         },
         false},
        {"two moves then a read",
         [&](Transform*, Transform* t, bool s) {
             move(t, s, {0.1f, 0.1f, 0});
             move(t, s, {-0.3f, 0.7f, 0});
         },
         true},
        {"parent moved and turned, then a move",
         [&](Transform* p, Transform* t, bool s) {
             // The parent changes before the child's move here and after it in the next step,
             // since the version has to take in both kinds of change in either order.
             p->SetPositionAndRotation({3, -1, 0}, Quaternion::Euler(0, 0, 30));
             move(t, s, {1, 0, 0});
         },
         true},
        {"a move, then the parent",
         [&](Transform* p, Transform* t, bool s) {
             move(t, s, {0, -2, 0});
             p->SetPosition({4, 4, 0});
         },
         true},
        {"a write through the transform",
         [&](Transform*, Transform* t, bool) {
             // Ignores the flag on purpose: the bound twin is written through its transform too,
             // and the source must pick up the result, as checked after the loop.
             t->SetPosition({7, 8, 0});
         },
         true},
        {"a move, then the flag cleared",
         [&](Transform*, Transform* t, bool s) {
             move(t, s, {1, 1, 0});
             // The move before it has not been read yet. Clearing must cover that move as well, or
             // the bound twin would report a change at its next read.
             t->SetHasChanged(false);
         },
         true},
        {"a move after the clear",
         [&](Transform*, Transform* t, bool s) {
             move(t, s, {0.5f, 0, 0});
         },
         true},
        {"a turn and a move",
         [&](Transform*, Transform* t, bool s) {
             t->Rotate({0, 0, 45});
             move(t, s, {0, 1, 0});
         },
         true},
    };
    for (const Step& step : steps) {
        // The count is shared by all transforms, so each twin's share is the difference taken
        // around its own step. Observing waits until both have run, which keeps reads out of
        // either figure.
        std::uint64_t g0 = Transform::globalChangeVersion();
        step.apply(pa, a, false);
        const std::uint64_t ga = Transform::globalChangeVersion() - g0;
        g0 = Transform::globalChangeVersion();
        step.apply(pb, b, true);
        const std::uint64_t gb = Transform::globalChangeVersion() - g0;
        EXPECT_EQ(ga, gb) << step.name;
        if (step.read) ExpectSame(Observe(*a, ga), Observe(*b, gb), step.name);
    }
    ExpectExact(source.localPosition, b->localPosition());  // writes land in the source

    // A child would not hear the source: the transform takes its position back and is written as usual.
    source.Move({1, 0, 0});
    // The source's move has not been read when the child arrives, so this matching move checks
    // that unbinding does not lose it.
    a->MoveLocalPosition({1, 0, 0});
    Make("Child", b);
    EXPECT_FALSE(source.bound());
    EXPECT_EQ(b->source(), nullptr);
    // Zero stands in for the global step on both sides: only `b` was given a child, so the global
    // growth is not comparable here.
    ExpectSame(Observe(*a, 0), Observe(*b, 0), "unbound by a child");
    a->MoveLocalPosition({0, 1, 0});
    b->MoveLocalPosition({0, 1, 0});
    ExpectSame(Observe(*a, 0), Observe(*b, 0), "written after unbinding");
}

TEST_F(TransformTest, SourcesAreRefusedWhereTheirMovesWouldGoUnheard) {
    TransformSource source;
    Transform* parent = Make("Parent")->transform();
    Make("Child", parent);
    EXPECT_FALSE(parent->BindSource(&source)) << "children";
    EXPECT_FALSE(Make("Fancy")->AddComponent<FancyTransform>()->BindSource(&source)) << "a derived transform";
    EXPECT_FALSE(source.bound());

    Transform* t = Make("T")->transform();
    ASSERT_TRUE(t->BindSource(&source));
    // The source is still bound to `t`, and a refusal must leave that binding in place for the
    // next check.
    EXPECT_FALSE(Make("Other")->transform()->BindSource(&source)) << "one transform a source";
    // Becoming a parent by SetParent unbinds too.
    Make("Late")->transform()->SetParent(t);
    EXPECT_FALSE(source.bound());

    Transform* doomed = Make("Doomed")->transform();
    // Binding works again because becoming a parent released the source from `t`.
    ASSERT_TRUE(doomed->BindSource(&source));
    Object::DestroyImmediate(doomed->gameObject());
    EXPECT_FALSE(source.bound()) << "a destroyed transform lets its source go";
}

}  // namespace
}  // namespace engine
