#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TransformTest : public testsupport::EngineTest {};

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
    ExpectNear(c->position(), {10, 2, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(p->InverseTransformPoint(c->position()), {1, 0, 0});
    ExpectNear(c->right(), {0, 1, 0});
    c->SetPosition({10, 0, 0});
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

    const Vector3 local = b->localPosition();
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), local);  // local values kept, so the world placement moves
    EXPECT_EQ(b->parent(), nullptr);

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
    g->transform()->SetParent(nullptr);
    EXPECT_TRUE(g->activeInHierarchy());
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
    root->DetachChildren();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(deep->parent(), b);
}

TEST_F(TransformTest, ChangeVersionMovesWithAncestors) {
    Transform* p = Make("P")->transform();
    Transform* c = Make("C", p)->transform();
    const auto v0 = c->changeVersion();
    p->SetPosition({1, 0, 0});
    const auto v1 = c->changeVersion();
    EXPECT_NE(v0, v1);
    EXPECT_EQ(c->changeVersion(), v1) << "reading does not move it";
    p->SetPosition({2, 0, 0});
    p->SetPosition({3, 0, 0});
    EXPECT_NE(c->changeVersion(), v1);
    ExpectNear(c->position(), {3, 0, 0});
}

TEST_F(TransformTest, RotateTranslateAndLookAt) {
    Transform* t = Make("T")->transform();
    t->Rotate({0, 0, 90});
    t->Translate({1, 0, 0});  // self space: along the rotated right
    ExpectNear(t->position(), {0, 1, 0});
    t->Translate({1, 0, 0}, Space::World);
    ExpectNear(t->position(), {1, 1, 0});
    t->SetPosition({0, 0, 0});
    t->SetRotation(Quaternion::identity());
    t->LookAt(Vector3{0, 0, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    t->SetPosition({1, 0, 0});
    t->RotateAround(Vector3::zero(), Vector3::forward(), 90);
    ExpectNear(t->position(), {0, 1, 0});
}

class FancyTransform : public Transform {};

TEST_F(TransformTest, ADerivedTransformReplacesThePlainOneInPlace) {
    GameObject* g = Make("G");
    Transform* child = Make("Child", g->transform())->transform();
    g->transform()->SetLocalPosition({1, 2, 3});
    Ref<Transform> old(g->transform());
    auto* fancy = g->AddComponent<FancyTransform>();
    EXPECT_EQ(g->transform(), fancy);
    EXPECT_FALSE(old) << "the plain transform is gone";
    ExpectNear(fancy->localPosition(), {1, 2, 3});
    EXPECT_EQ(child->parent(), fancy);
    EXPECT_EQ(fancy->GetChild(0), child);
    EXPECT_EQ(g->AddComponent<FancyTransform>(), fancy) << "asking again answers the one it has";
    EXPECT_EQ(g->componentCount(), 1);
}

}  // namespace
}  // namespace engine
