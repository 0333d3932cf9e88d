/*
 * Checks a camera's conversions between world, viewport and screen space, and the choice of the
 * main camera. The fixture puts one tagged camera at z -10 and fixes the screen size, so the
 * expected numbers follow from that set-up. The projection tests change the camera's public fields
 * between calls, and the next conversion must use the new values.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

// A camera 10 in front of the origin looking along +z on a 1080 x 1920 screen.
class CameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        cam = go->AddComponent<Camera>();
    }
    Camera* cam = nullptr;
};

TEST_F(CameraTest, OrthographicViewSpansTwiceItsSizeByTheAspect) {
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    ExpectNear(cam->WorldToViewportPoint(Vector3(0, 0, 0)), Vector3(0.5f, 0.5f, 10));
    // Half the view height is 5 and the aspect 0.5625, so half the width is 2.8125 and this point
    // is the top right corner. The z of the result is the distance from the camera, 0 - (-10) =
    // 10.
    ExpectNear(cam->WorldToScreenPoint(Vector3(5 * 0.5625f, 5, 0)), Vector3(1080, 1920, 10));
    ExpectNear(cam->ScreenToWorldPoint(Vector3(0, 960, 10)), Vector3(-5 * 0.5625f, 0, 0));
    Vector3 origin;
    Vector3 direction;
    cam->ScreenPointToRay(Vector3(540, 1920, 0), origin, direction);
    // The ray starts 0.3 in front of the camera, at z -9.7, not at the camera's own position.
    ExpectNear(origin, Vector3(0, 5, -10 + 0.3f));
    ExpectNear(direction, Vector3(0, 0, 1));
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
    cam->orthographic = false;
    cam->fieldOfView = 90;
    // At 90 degrees half the view height equals the distance. At distance 10, y 5 is half way from
    // the centre to the top: 0.5 + 0.5 * 0.5 = 0.75.
    ExpectNear(cam->WorldToViewportPoint(Vector3(0, 5, 0)), Vector3(0.5f, 0.75f, 10));
    ExpectNear(cam->ViewportToWorldPoint(Vector3(0.5f, 1, 20)), Vector3(0, 20, 10));
    cam->rect = Rect(0.5f, 0, 0.5f, 1);  // right half of the screen
    ExpectNear(cam->ViewportToScreenPoint(Vector3(0, 0.5f, 1)), Vector3(540, 960, 1));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    // The other camera is still enabled but has no MainCamera tag, so main() gives null and does
    // not fall back to it.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
