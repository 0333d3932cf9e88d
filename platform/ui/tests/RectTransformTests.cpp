/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into world
 * corners, and the way back. The tests place rectangles under a root canvas on a 1080 x 1920
 * screen, change one property or the parent, and compare corners and derived values. Later tests
 * map points between screen, world and local space, first with an overlay canvas and then through
 * an orthographic camera.
 */
#include "platform/engine/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace engine::testing_ui {
namespace {

class RectTransformTest : public testsupport::UiFixture {};

// Two opposite corners are enough because the rectangles tested are not rotated. The check also
// pins the corner order, clockwise from the bottom-left.
void ExpectCorners(const RectTransform* rt, Vector2 bl, Vector2 tr) {
    const auto c = rt->GetWorldCorners();
    EXPECT_EQ(c[0].xy(), bl);
    EXPECT_EQ(c[1].xy(), Vector2(bl.x, tr.y));
    EXPECT_EQ(c[2].xy(), tr);
    EXPECT_EQ(c[3].xy(), Vector2(tr.x, bl.y));
}

TEST_F(RectTransformTest, RootOverlayCanvasCoversTheScreen) {
    ExpectCorners(RectTransform::Of(canvas), Vector2(0, 0), Vector2(1080, 1920));
}

TEST_F(RectTransformTest, ScalerExpandsFromTheReferenceResolution) {
    canvas->gameObject()->AddComponent<CanvasScaler>();
    // 1080 x 1920 against 720 x 1080: min(1.5, 1.78).
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    // The rectangle is the screen divided by the factor, 1080 / 1.5 by 1920 / 1.5, while the world
    // corners stay in screen pixels.
    EXPECT_EQ(RectTransform::Of(canvas)->rect().size(), Vector2(720, 1280));
    ExpectCorners(RectTransform::Of(canvas), Vector2(0, 0), Vector2(1080, 1920));
    // Now min(1440 / 720, 1080 / 1080) = 1, so height is the tighter side.
    Screen::SetSize(1440, 1080);
    // No frame runs in this test, so the root rectangles are refreshed by hand after the screen
    // changes.
    Canvas::UpdateAllRootRects();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(RectTransform::Of(canvas)->rect().size(), Vector2(1440, 1080));
}

TEST_F(RectTransformTest, AnchorsAndPivotGiveWorldCorners) {
    struct Case {
        // The last two values, bl and tr, are the expected world corners; the others go in as they
        // are.
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta, bl, tr;
    };
    // The last row, traced: the anchors span the full 1080 width and the size delta adds nothing.
    // The pivot is at the top edge, 1920 - 5 = 1915, and the height of 60 puts the bottom at 1855.
    const Case cases[] = {
        // Bottom-left anchor, bottom-left pivot.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        // Centre anchor, centre pivot.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
        // Top-right anchor, top-right pivot, moved in.
        {{1, 1}, {1, 1}, {1, 1}, {-30, -40}, {100, 100}, {950, 1780}, {1050, 1880}},
        // Stretched with insets of 10 and 20.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {1070, 1900}},
        // Stretched horizontally along the top, pivot at the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}, {0, 1855}, {1080, 1915}},
    };
    for (const Case& c : cases) {
        RectTransform* rt =
            MakeRect("R", RectTransform::Of(canvas), c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        ExpectCorners(rt, c.bl, c.tr);
        // Working out the corners must not disturb the position that was set.
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, OffsetsMovePositionAndSizeTogether) {
    RectTransform* rt = MakeRect("R", RectTransform::Of(canvas), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -40});
    // The lower offset is the anchored position minus pivot times size delta: 0 - 0.5 * -20 = 10,
    // and 20 for y. The upper one adds the remaining share, giving -10 and -20.
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-10, -20));
    // Moving one edge must leave the opposite one alone, so both stored values change: the size
    // delta x goes from -20 to -120 and the anchored x from 0 to 50.
    rt->SetOffsetMin(Vector2(110, 20));
    EXPECT_EQ(rt->offsetMin(), Vector2(110, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-10, -20));
    ExpectCorners(rt, Vector2(110, 20), Vector2(1070, 1900));
    rt->SetOffsetMax(Vector2(0, 0));
    ExpectCorners(rt, Vector2(110, 20), Vector2(1080, 1920));
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
    RectTransform* panel = MakeRect("Panel", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    RectTransform* topRight = MakeRect("TR", panel, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    RectTransform* fill = MakeRect("Fill", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // The panel grows from its bottom-left pivot. The corner child keeps its distance of 10 from
    // the new top-right, so its upper corner is (390, 290), while the stretched child takes the
    // full new size.
    panel->SetSizeDelta(Vector2(400, 300));
    EXPECT_EQ(topRight->anchoredPosition(), Vector2(-10, -10));
    ExpectCorners(topRight, Vector2(370, 270), Vector2(390, 290));
    EXPECT_EQ(fill->rect().size(), Vector2(400, 300));
    ExpectCorners(fill, Vector2(0, 0), Vector2(400, 300));
}

TEST_F(RectTransformTest, SizeHelpersAndPlainMovesAgree) {
    RectTransform* rt = MakeRect("R", RectTransform::Of(canvas), {0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {0, 50});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
    // The anchors already span 1080, so a width of 300 is stored as the difference, -780.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 300 - 1080);
    // The vertical anchors move to the top edge: the rectangle runs from 1910 down to 1830. The
    // horizontal placement is untouched, 540 - 150 to 540 + 150.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 80);
    ExpectCorners(rt, Vector2(390, 1830), Vector2(690, 1910));
    rt->SetLocalPosition(rt->localPosition() + Vector3(5, 0, 0));
    // A plain move by 5 shows up in the anchored position. The -50 is the inset of 10 plus half
    // the height of 80.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(5, -50));
}

TEST_F(RectTransformTest, ReparentWithoutWorldStaysKeepsAnchoredPosition) {
    RectTransform* a = MakeRect("A", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 300});
    RectTransform* item = MakeRect("Item", RectTransform::Of(canvas), {0, 1}, {0, 1}, {0, 1}, {5, -5}, {10, 10});
    // The numbers are kept and read against the new parent. A's top-left is (100, 400), so the
    // item's top-left lands on (105, 395) and it moves in the world.
    item->SetParent(a, false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(5, -5));
    ExpectCorners(item, Vector2(105, 385), Vector2(115, 395));
}

TEST_F(RectTransformTest, ScreenPointsInOverlayAndCameraCanvases) {
    RectTransform* rt = MakeRect("R", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Vector2(60, 45), nullptr, local));
    // Local points count from the pivot, here the bottom-left corner: (60 - 10, 45 - 20).
    EXPECT_EQ(local, Vector2(50, 25));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, Vector2(110, 70), nullptr));  // edge
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, Vector2(111, 70), nullptr));

    GameObject* camGo = GameObject::Create("UICamera");
    // Ten units in front of the camera is z = 0, where the plane distance below puts the canvas.
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;
    Canvas* camCanvas = MakeCanvas("CameraCanvas", 0);
    camCanvas->SetPlaneDistance(10);
    camCanvas->SetWorldCamera(cam);
    camCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    RectTransform* box =
        MakeRect("Box", RectTransform::Of(camCanvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 200});
    // The canvas centre (540, 960) plus the anchored 100. The box therefore covers x from 540 to
    // 740 on screen, which is why 735 hits and 745 misses below.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(cam, box->position()), Vector2(640, 960));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, Vector2(735, 1055), cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, Vector2(745, 1055), cam));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, Vector2(640, 1010), cam, local));
    // Going through the camera's scaling can leave rounding errors, so these compare with a
    // tolerance.
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 50, 1e-3);
    // The orthographic camera maps its view height of 10 units onto the 1920 pixels.
    EXPECT_EQ(cam->WorldToScreenPoint(Vector3(0, 5, 0)).xy(), Vector2(540, 1920));
    // The z passed in is the distance from the camera, and the result is in world space: -10 + 10
    // = 0.
    EXPECT_EQ(cam->ScreenToWorldPoint(Vector3(0, 0, 10)), Vector3(-5.0f * 1080 / 1920, -5, 0));
}

}  // namespace
}  // namespace engine::testing_ui

namespace engine::testing_ui {
namespace {

TEST_F(RectTransformTest, PlainMoveBeforeAnyRectReadSticks) {
    // Placed as a plain transform first (no canvas above), then read as a rectangle.
    GameObject* go = GameObject::Create("Loose", nullptr, true);
    auto* rt = RectTransform::Of(go->transform());
    ASSERT_NE(rt, nullptr);
    rt->SetPosition(Vector3(10, 20, 0));
    // Without a parent there is no anchor offset, so the anchored position equals the plain
    // position.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 20));
    // Read again after the rectangle was used, to show that the first rectangle read did not reset
    // the move.
    EXPECT_EQ(rt->position(), Vector3(10, 20, 0));
}

}  // namespace
}  // namespace engine::testing_ui
