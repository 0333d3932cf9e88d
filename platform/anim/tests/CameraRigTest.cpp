/*
 * Tests which virtual camera the brain makes live, and that the main camera's object takes over
 * its pose and lens. Each test sets up a brain and some virtual cameras, then runs a frame before
 * checking, since poses and the choice are updated by the frame and not by the setters.
 */
#include "platform/anim/CameraBrain.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/engine/Camera.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CameraRigTest : public testsupport::EngineTest {
protected:
    VirtualCamera* MakeVcam(const char* name, int priority, float fov) {
        auto* v = Make(name)->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->lens.fieldOfView = fov;
        return v;
    }
};

TEST_F(CameraRigTest, TheBrainCutsToTheHighestPriorityAndTiesGoToTheLatestEnabled) {
    GameObject* main = Make("Main Camera");
    auto* camera = main->AddComponent<Camera>();
    auto* brain = main->AddComponent<CameraBrain>();
    VirtualCamera* a = MakeVcam("A", 10, 40);
    VirtualCamera* b = MakeVcam("B", 20, 50);
    VirtualCamera* c = MakeVcam("C", 20, 70);
    RunFrames(1);
    EXPECT_TRUE(brain->IsLive(c));  // ties with B, enabled later
    EXPECT_EQ(camera->fieldOfView, 70);

    // Disabling takes B out of the list of enabled cameras and enabling adds it at the end, behind
    // C, which turns the tie around.
    b->SetEnabled(false);
    b->SetEnabled(true);  // enabled again: now the latest of the two
    RunFrames(1);
    EXPECT_TRUE(brain->IsLive(b));
    // B leaves through its inactive object and C through its disabled component. Only A remains,
    // so it wins in spite of its lower priority.
    b->gameObject()->SetActive(false);
    c->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(brain->IsLive(a));
    EXPECT_EQ(camera->fieldOfView, 40);
}

TEST_F(CameraRigTest, FollowAndLookAtMoveTheLiveCameraAndItsCut) {
    GameObject* main = Make("Main Camera");
    auto* brain = main->AddComponent<CameraBrain>();
    Transform* plane = Make("Plane")->transform();
    plane->SetPosition({1, 2, 0});
    VirtualCamera* v = MakeVcam("Chase", 10, 60);
    v->follow = plane;
    v->lookAt = plane;
    v->followOffset = {0, 0, -10};
    RunFrames(1);
    // The plane's (1, 2, 0) plus the offset (0, 0, -10).
    EXPECT_EQ(main->transform()->position(), Vector3(1, 2, -10));
    // From there the plane lies 10 units along +z, so the camera faces (0, 0, 1).
    EXPECT_EQ(main->transform()->forward(), Vector3(0, 0, 1));
    plane->SetPosition({3, 2, 0});
    RunFrames(1);  // a cut: the camera is where the virtual one is, no blend
    EXPECT_EQ(main->transform()->position(), Vector3(3, 2, -10));
    EXPECT_TRUE(brain->IsLive(v));
}

}  // namespace
}  // namespace engine
