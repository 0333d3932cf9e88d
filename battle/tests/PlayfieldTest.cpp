/*
 * Checks how the visible playfield is measured and how the warning ring reacts to bodies near the
 * player. The base fixture sets up a portrait screen, a camera and a flat surface; adding the
 * generator then casts the view's corners onto that surface, stores the limits in the shared game
 * manager and builds trigger bands around them. The ring tests add a player, a ring and an enemy
 * on top of this, and move bodies between frames so that physics reports the contacts. Camera and
 * surface must exist before the generator is added, because the limits are read straight after.
 */
#include "battle/EnemyAndBulletCheck.h"
#include "battle/GenerateReboundPhysicObject.h"
#include "battle/LandObjectColliderPositionAdjust.h"
#include "battle/player/Player.h"
#include "battle/tests/BattleFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using V = engine::Vector2;

// A 9:16 screen, the main camera at (0, 0, -10) and the layer-8 playfield surface at z = 0.
class PlayfieldTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera = cam->AddComponent<engine::Camera>();
        engine::GameObject* surface = Make("PlayField");
        surface->SetLayer(8);
        // The box reaches 20 units each way, well past the view's corners, so corner rays hit it.
        // It is almost flat, which keeps the hit points within 0.0005 of z = 0.
        surface->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(40, 40, 0.001f));
    }
    game::GenerateReboundPhysicObject* Generate() {
        return Make("Bounds")->AddComponent<game::GenerateReboundPhysicObject>();
    }
    // A missing child or collider gives an empty list, so the size check in ExpectPoints fails
    // with the band's name instead of a null access.
    static std::vector<V> Points(const game::GenerateReboundPhysicObject& g, const char* name) {
        engine::Transform* child = g.transform()->Find(name);
        auto* c = child ? child->gameObject()->GetComponent<engine::PolygonCollider2D>() : nullptr;
        return c ? c->points() : std::vector<V>{};
    }
    // Points are compared index by index, so their order is part of what is expected. The size
    // check also guards expected[i]; when it fails it leaves only this helper, and the calling
    // test goes on.
    static void ExpectPoints(const std::vector<V>& actual, const std::vector<V>& expected, const char* name) {
        ASSERT_EQ(actual.size(), expected.size()) << name;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3) << name << " point " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << name << " point " << i;
        }
    }

    engine::Camera* camera = nullptr;
};

// The half height is 5 and the screen is 9:16, so the half width is 5 × 9 / 16 = 2.8125. Max and
// min limits agree on each side because an orthographic view has no slant.
TEST_F(PlayfieldTest, AnOrthographicViewGivesTheLimitsAndTheNineBands) {
    game::GenerateReboundPhysicObject* g = Generate();
    EXPECT_NEAR(gm->mMaxLeftScreenX_, -2.8125f, 1e-4);
    EXPECT_NEAR(gm->mMinLeftScreenX_, -2.8125f, 1e-4);
    EXPECT_NEAR(gm->mMaxRightScreenX_, 2.8125f, 1e-4);
    EXPECT_NEAR(gm->mMinRightScreenX_, 2.8125f, 1e-4);
    EXPECT_NEAR(gm->mMaxScreenY_, 5, 1e-4);
    EXPECT_NEAR(gm->mMinScreenY_, -5, 1e-4);

    // Inner bands are 3 thick and start at the screen edge; the outer ones start 3 further out, so
    // the left one spans x -5.8125 to -8.8125. The enemy strip straddles the top edge, from y 3.5
    // to 6.5.
    const float l = -2.8125f, r = 2.8125f, t = 5, b = -5;
    const struct {
        const char* name;
        int layer;
        std::vector<V> points;
    } bands[] = {
        {"LeftScreenCollider", 15, {V(l, t), V(l, b), V(l - 3, b), V(l - 3, t)}},
        {"RightScreenCollider", 16, {V(r, t), V(r, b), V(r + 3, b), V(r + 3, t)}},
        {"TopScreenCollider", 17, {V(l, t), V(r, t), V(r, t + 3), V(l, t + 3)}},
        {"EnemyActiveScreenCollider", 21, {V(l, t - 1.5f), V(r, t - 1.5f), V(r, t + 1.5f), V(l, t + 1.5f)}},
        {"BottomScreenCollider", 18, {V(r, b), V(l, b), V(l, b - 3), V(r, b - 3)}},
        {"OutLeftScreenCollider", 20, {V(l - 3, t + 3), V(l - 3, b - 3), V(l - 6, b - 3), V(l - 6, t + 3)}},
        {"OutRightScreenCollider", 20, {V(r + 3, t + 3), V(r + 3, b - 3), V(r + 6, b - 3), V(r + 6, t + 3)}},
        {"OutTopScreenCollider", 20, {V(l - 3, t + 3), V(r + 3, t + 3), V(r + 3, t + 6), V(l - 3, t + 6)}},
        {"OutBottomScreenCollider", 20, {V(r + 3, b - 3), V(l - 3, b - 3), V(l - 3, b - 6), V(r + 3, b - 6)}},
    };
    ASSERT_EQ(g->transform()->childCount(), 9);
    for (const auto& band : bands) {
        ExpectPoints(Points(*g, band.name), band.points, band.name);
        engine::Transform* child = g->transform()->Find(band.name);
        ASSERT_NE(child, nullptr) << band.name;
        EXPECT_EQ(child->gameObject()->layer(), band.layer) << band.name;
        EXPECT_TRUE(child->gameObject()->GetComponent<engine::PolygonCollider2D>()->isTrigger()) << band.name;
        EXPECT_NE(child->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr) << band.name;
    }
    // Eight of the nine children are in this list; the enemy strip is held apart in
    // mEnemyActiveCollider. The order matters too: index 3 has to be the bottom band.
    ASSERT_EQ(g->mScreenBoundColliders.size(), 8u);
    EXPECT_EQ(g->mScreenBoundColliders[3]->gameObject()->name(), "BottomScreenCollider");
    EXPECT_EQ(g->mEnemyActiveCollider->gameObject()->name(), "EnemyActiveScreenCollider");
}

TEST_F(PlayfieldTest, APerspectiveViewKeepsTheBannerFreeAtTheBottom) {
    game::GenerateReboundPhysicObject* g = Generate();
    const auto ortho = g->GetCorners(10);
    EXPECT_NEAR(ortho[2].y, -5, 1e-4) << "the orthographic view keeps its full height";
    camera->orthographic = false;
    camera->fieldOfView = 60;
    const auto corners = g->GetCorners(10);
    // Half of the 60 degree field at distance 10 gives h = 5.7735. The bottom corner is 0.4 higher
    // than the mirror of the top, at -5.3735, while the width still follows the full h.
    const float h = std::tan(30 * engine::Mathf::Deg2Rad) * 10;
    EXPECT_NEAR(corners[0].y, h, 1e-4);
    EXPECT_NEAR(corners[2].y, -(h - 0.4f), 1e-4);
    EXPECT_NEAR(corners[3].x, h * 9 / 16, 1e-4);
    // The limits were stored while the view was orthographic, so they have to be generated again
    // after the camera changes.
    g->GeneratePhysic();
    // The looser tolerance is needed because a slanted ray stops at the box's front face, 0.0005
    // before z = 0, which shifts y by about 0.0003.
    EXPECT_NEAR(gm->mMinScreenY_, -(h - 0.4f), 1e-3) << "the ray from the camera lands on the surface";
    EXPECT_NEAR(gm->mMaxScreenY_, h, 1e-3);
}

TEST_F(PlayfieldTest, ASecondGenerationReplacesTheBands) {
    game::GenerateReboundPhysicObject* g = Generate();
    g->GeneratePhysic();
    // No frame runs between the two generations, so the old bands must already be gone when
    // GeneratePhysic returns.
    EXPECT_EQ(g->transform()->childCount(), 9);
    EXPECT_EQ(g->mScreenBoundColliders.size(), 8u);
}

TEST_F(PlayfieldTest, ACornerRayThatMissesLeavesTheCornerAsItWas) {
    // The surface has to go before Generate, since the corner rays are cast while the component is
    // being added.
    engine::Object::DestroyImmediate(engine::GameObject::Find("PlayField"));
    game::GenerateReboundPhysicObject* g = Generate();
    EXPECT_EQ(gm->mMaxScreenY_, 0) << "no surface: the stored corners stay at their start";
    EXPECT_EQ(g->transform()->childCount(), 9);
}

TEST_F(PlayfieldTest, GroundPointsAreRaisedToWhereTheyAreSeen) {
    // Camera at z -10, a point 5 below the plane at y 2: seen at 10 × 2 / 15.
    EXPECT_NEAR(game::LandObjectColliderPositionAdjust::GetLandObjectOffectInYAxis(engine::Vector3(0, 2, 5)),
                10.0f * 2 / 15 - 2, 1e-4);
    engine::GameObject* ground = Make("Ground");
    ground->transform()->SetPosition(engine::Vector3(3, 3, 5));
    engine::GameObject* part = Make("Part", ground->transform());
    part->transform()->SetLocalPosition(engine::Vector3(0.5f, 0, 0));
    auto* collider = part->AddComponent<engine::CircleCollider2D>();
    auto* adjust = ground->AddComponent<game::LandObjectColliderPositionAdjust>();
    adjust->mColliders_ = {collider};
    // Awake is called by hand once the list is filled, so this call sees the collider. The
    // ground's 3 becomes 10 × 3 / 15 = 2, and the part's own 0.5 is added unscaled, giving x 2.5.
    adjust->Awake();
    adjust->Update();
    EXPECT_NEAR(part->transform()->position().x, 10.0f * 3 / 15 + 0.5f, 1e-4);
    EXPECT_NEAR(part->transform()->position().y, 10.0f * 3 / 15, 1e-4);
}

// The warning ring on the player's plane, with a marker; an enemy body moves through it.
class WarningRingTest : public PlayfieldTest {
protected:
    // The player is stored in the game manager before the ring is added and the first frame runs.
    // The enemy waits at y 4, 3.5 above the ring's centre, so each test starts with a count of
    // zero.
    void SetUp() override {
        PlayfieldTest::SetUp();
        engine::GameObject* plane = Make("Plane");
        plane->SetLayer(9);
        player = plane->AddComponent<game::Player>();
        gm->mPlayer_ = player;
        engine::GameObject* ringObject = Make("Ring", plane->transform());
        ringObject->SetLayer(9);
        ringObject->transform()->SetLocalPosition(engine::Vector3(0, 0.5f, 0));
        ringObject->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        ringObject->AddComponent<engine::Rigidbody2D>();
        marker = Make("Marker", ringObject->transform());
        ring = ringObject->AddComponent<game::EnemyAndBulletCheck>();
        ring->mShowObject_ = marker;
        ring->mChangeRate_ = 2;
        enemy = Make("Enemy");
        enemy->SetLayer(10);
        enemy->transform()->SetPosition(engine::Vector3(0, 4, 0));
        enemy->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        RunFrames(1);
    }
    game::Player* player = nullptr;
    game::EnemyAndBulletCheck* ring = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* enemy = nullptr;
};

// With a change rate of 2, one second would bring the timer to 2, but it stops at 1, and the
// marker's scale follows it. After the enemy leaves, 0.25 s takes off 0.5, and the next 0.5 s is
// more than enough to reach zero and hide the marker.
TEST_F(WarningRingTest, TheMarkerGrowsWhileAnEnemyIsCloseAndFadesAfter) {
    EXPECT_EQ(gm->GetRegisterGameObject("EnemyAndBulletCheck"), ring->gameObject());
    EXPECT_EQ(ring->transform()->parent(), nullptr);
    EXPECT_FALSE(marker->activeSelf());
    enemy->transform()->SetPosition(engine::Vector3(0, 0.5f, 0));
    RunFrames(3);
    EXPECT_EQ(ring->mCheckCount_, 1);
    EXPECT_TRUE(marker->activeSelf());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ring->mTimer_, 1);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 1);
    enemy->transform()->SetPosition(engine::Vector3(0, 4, 0));
    RunSeconds(0.25);
    EXPECT_EQ(ring->mCheckCount_, 0);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(ring->mTimer_, 0.5f, 0.05f);
    RunSeconds(0.5);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(WarningRingTest, ScreenBandsDoNotCountAndAMissedExitIsFixedWithin3s) {
    Generate();
    // At x -2.8 the player stands just inside the left limit of -2.8125, which brings the ring
    // over the left band.
    player->transform()->SetPosition(engine::Vector3(-2.8f, 0, 0));
    RunFrames(3);
    EXPECT_EQ(ring->mCheckCount_, 0) << "the left band overlaps the ring and is not counted";
    // Nothing countable is near the ring, so the false count can only be put right by the ring's
    // own periodic check, not by an exit event.
    ring->mCheckCount_ = 2;  // two exits the physics never reported
    ring->mIsShowCheckObject_ = true;
    RunSeconds(3.1);
    EXPECT_EQ(ring->mCheckCount_, 0);
    EXPECT_FALSE(ring->mIsShowCheckObject_);
}

// This uses the plain playfield fixture because the game mode must be set before the ring's first
// frame. The ring then switches off both itself and its collider, and does not register with the
// game manager.
TEST_F(PlayfieldTest, TheRingStaysOffInWorldBossStages) {
    gm->mGameModeType_ = game::GameManager::GameModeType::eActivityMode;
    StageOfActivity(game::GameManager::ActivityType::eWorldBoss);
    gm->mPlayer_ = Make("Plane")->AddComponent<game::Player>();
    engine::GameObject* ringObject = Make("Ring");
    auto* collider = ringObject->AddComponent<engine::CircleCollider2D>();
    auto* ring = ringObject->AddComponent<game::EnemyAndBulletCheck>();
    RunFrames(1);
    EXPECT_FALSE(ring->enabled());
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(gm->GetRegisterGameObject("EnemyAndBulletCheck"), nullptr);
}

}  // namespace
}  // namespace battletest
