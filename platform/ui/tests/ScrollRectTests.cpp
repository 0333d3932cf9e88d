/*
 * Checks a vertical scroll view in three tests: springing back from past the top, gliding with a
 * decaying speed, and dragging beyond an end. SetUp builds a 400 high view over 1000 high content,
 * so the content's anchored y runs from 0 at the top to 600 at the bottom. The tests set position
 * or velocity directly, or drive the pointer, then advance frames and compare the content's
 * position with hand-computed values.
 */
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiPointer.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing_ui {
namespace {

// A 400 x 400 view at the screen's bottom-left with a 1000 high content hanging from its top.
class ScrollRectTest : public testsupport::UiFixture {
protected:
    void SetUp() override {
        testsupport::UiFixture::SetUp();
        view = MakeRect("View", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
        // The image gives the raycaster something to hit, so the drag test's press reaches the
        // scroll view.
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ElasticSpringsBackPastTheTopWithinTheSmoothTime) {
    // Pins the default, because the loop below repeats 0.1 as its smooth time.
    EXPECT_FLOAT_EQ(scroll->elasticity(), 0.1f);
    content->SetAnchoredPosition({0, -50});  // pulled 50 below its top stop
    const float dt = 1.0f / 60;
    float expected = -50;
    float speed = 0;
    for (int i = 0; i < 3; ++i) {
        RunFrames(1);
        expected = Mathf::SmoothDamp(expected, 0, speed, 0.1f, Mathf::Infinity, dt);
        // The expectation cuts speeds under 1 to zero in step with the scroll view; without such a
        // cut the velocity would only approach the exact zero checked below.
        if (std::fabs(speed) < 1) speed = 0;
        EXPECT_NEAR(content->anchoredPosition().y, expected, 1e-3) << i;
    }
    RunSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, InertiaDecaysVelocityByTheDecelerationRate) {
    content->SetAnchoredPosition({0, 200});
    scroll->SetVelocity({0, 600});
    RunFrames(1);
    const float dt = 1.0f / 60;
    const float v1 = 600 * std::pow(0.135f, dt);
    EXPECT_NEAR(scroll->velocity().y, v1, 1e-3);
    // The speed decays first and the decayed speed moves the content: 600 becomes about 580.3, so
    // one frame goes from 200 to about 209.7.
    EXPECT_NEAR(content->anchoredPosition().y, 200 + v1 * dt, 1e-3);
    // It glides on unscaled time, even when the game is paused.
    Time::SetTimeScale(0);
    RunFrames(1);
    EXPECT_NEAR(scroll->velocity().y, v1 * std::pow(0.135f, dt), 1e-3);
    Time::SetTimeScale(1);
    RunSeconds(5);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(content->anchoredPosition().y, 600.01f);  // stays within the end stop
}

TEST_F(ScrollRectTest, DraggingPastTheEndRubberBandsAndNormalisedPositionFollows) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    // The view's corner is at the screen's origin, so (200, 200) is its centre and the whole drag
    // stays inside it.
    const Vector2 start(200, 200);
    UiPointer::Press(start);
    UiPointer::Move(start + Vector2(0, -20));
    UiPointer::Move(start + Vector2(0, -100));
    // Pulling down past the top moves the content by less than the finger.
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -100);
    UiPointer::Release(start + Vector2(0, -100));
    RunSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.05);

    // Normalised 1 is the top and 0 the bottom, so y is (1 - n) * 600: 0 gives 600 and 0.5 gives
    // 300.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4);
}

}  // namespace
}  // namespace engine::testing_ui
