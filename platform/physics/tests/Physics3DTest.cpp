/*
 * Casts 3D rays at a thin ground plate, first through screen points of a camera and then directly
 * with chosen masks, lengths and obstacles. The fixture places the plate at z = 0 and the camera
 * ten units in front of it, and Touch turns a screen position into the point hit on the plate. The
 * second test adds a rotated crate and a ball between them to check hit order, normals and sphere
 * overlaps.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/tests/PhysicsScene.h"

#include <gtest/gtest.h>

#include <array>

namespace engine::physics_test {
namespace {

// The battle's playfield surface: a thin box on layer 8 at z = 0, found by rays from the camera through
// touches (mask 256, rays up to 10,000 units).
class TouchRays : public PhysicsTest {
protected:
    // The base set-up must run first, as it loads the layers. The screen size gives the camera its
    // 9:16 shape, on which the expected corner points depend.
    void SetUp() override {
        PhysicsTest::SetUp();
        Screen::SetSize(1080, 1920);
        GameObject* ground = Make("Ground");
        ground->SetLayer(kGround);
        ground->AddComponent<BoxCollider>()->SetSize({100, 100, 0.001f});
        GameObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
    }

    // Follows the path of a touch: screen point to ray, ray to the ground's layer alone, and back
    // to the world point where it lands.
    Vector3 Touch(const Vector3& screen) {
        Vector3 origin;
        Vector3 direction;
        camera->ScreenPointToRay(screen, origin, direction);
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(origin, direction, hit, 10000, 1 << kGround)) << screen.x << "," << screen.y;
        EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
        return hit.point;
    }

    Camera* camera = nullptr;
};

// The hit lies on the plate's near face, at z = -0.0005 for a thickness of 0.001, and not at
// exactly 0.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 0.01f);
}

TEST_F(TouchRays, ReachTheGroundAtTheScreenCornersAndCentre) {
    struct Case {
        Vector3 screen;
        Vector3 ground;  // orthographic size 5 on a 9:16 screen: x within ±2.8125
    };
    // The fixture sets neither projection nor size, so these rows count on a new Camera being
    // orthographic with size 5.
    const Case orthographic[] = {
        {{540, 960, 0}, {0, 0, 0}},       {{0, 0, 0}, {-2.8125f, -5, 0}},     {{1080, 0, 0}, {2.8125f, -5, 0}},
        {{0, 1920, 0}, {-2.8125f, 5, 0}}, {{1080, 1920, 0}, {2.8125f, 5, 0}},
    };
    for (const Case& c : orthographic) ExpectNear(Touch(c.screen), c.ground);

    // Perspective, 60 degrees at distance 10: half height 10 tan 30 = 5.7735.
    camera->orthographic = false;
    const float h = 10 * std::tan(30 * Mathf::Deg2Rad);
    // The width follows the screen's shape: 5.7735 * 0.5625 is about 3.2476.
    const float w = h * 1080.0f / 1920.0f;
    const Case perspective[] = {{{540, 960, 0}, {0, 0, 0}}, {{0, 0, 0}, {-w, -h, 0}}, {{1080, 1920, 0}, {w, h, 0}}};
    for (const Case& c : perspective) ExpectNear(Touch(c.screen), c.ground);
}

TEST_F(TouchRays, MasksDistancesAndWhatTheRaysMiss) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, 10000, 1 << kEnemy)) << "the ground is on layer 8";
    // From z = -10 the ray ends at z = -0.1, just short of the plate.
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 9.9f, 1 << kGround)) << "too short";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "a ray from inside does not hit";
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, -1})) << "pointing away";

    // A turned, scaled box and a sphere in front of the ground: hits come nearest first, with normals.
    GameObject* crate = Make("Crate");
    crate->transform()->SetPosition({0, 0, -4});
    crate->transform()->SetEulerAngles({0, 0, 45});
    crate->transform()->SetLocalScale({2, 2, 2});
    crate->AddComponent<BoxCollider>();
    GameObject* ball = Make("Ball");
    ball->transform()->SetPosition({0, 0, -7});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    std::array<RaycastHit, 4> hits;
    // The buffer has room for four, so a count of three also shows that nothing is reported twice.
    const int n = Physics::RaycastNonAlloc({0, 0, -10}, {0, 0, 1}, hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Ball");
    // The ball's near side is at z = -7.5, which is 2.5 from the start.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    ExpectNear(hits[0].normal, {0, 0, -1});
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Crate");
    EXPECT_NEAR(hits[1].distance, 5, 1e-4f) << "the crate's near face at z = -5";
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "Ground");

    std::array<Ref<Collider>, 4> found;
    // The sphere ends at z = -5.8: it meets the ball, which reaches -6.5, but not the crate, which
    // starts at -5.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, -6.2f}, 0.4f, found), 1);
    EXPECT_EQ(found[0]->gameObject()->name(), "Ball");
    // Turned 45 degrees, the crate reaches 1.41 along x but not (0.9, 0.9), which its unturned square holds.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({1.3f, 0, -4}, 0.2f, found), 1);
    EXPECT_EQ(found[0]->gameObject()->name(), "Crate");
    // The turned outline is |x| + |y| <= 1.414, so this point is (1.8 - 1.414) / 1.414 = 0.27
    // away, more than the radius of 0.2.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.9f, 0.9f, -4}, 0.2f, found), 0);
    ball->SetActive(false);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, -10}, {0, 0, 1}, hits), 2);
}

}  // namespace
}  // namespace engine::physics_test
