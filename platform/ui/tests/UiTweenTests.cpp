/*
 * Runs the UI tweens on real components and samples them at known frames, where 60 frames make one
 * second. One test covers placement, fades and typed text, then destroys a target in mid-tween;
 * the other puts a tween without a target into a sequence.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using UiTweenTest = testsupport::EngineTest;

TEST_F(UiTweenTest, RectPlacementFadesAndTypedTextOnUiComponents) {
    GameObject* panel = GameObject::Create("panel", nullptr, true);
    auto* rect = panel->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* labelObject = GameObject::Create("label", rect, true);
    auto* label = labelObject->AddComponent<Text>();

    UiTweens::AnchorPos(rect, {100, -40}, 0.5f).SetEase(Ease::Linear);
    UiTweens::SizeDelta(rect, {200, 50}, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fade(label, 0.5f, 0.5f).SetEase(Ease::Linear);
    UiTweens::TypeText(label, "<b>Ready</b>", 0.5f);
    // 15 frames are 0.25 s, half of each tween. Alpha goes from 1 towards 0.5 and reads 0.75; 2.5
    // of the five letters are due, so two show. Tags are not counted as letters, and the closing
    // tag stays in place.
    RunFrames(15);
    EXPECT_TRUE(rect->anchoredPosition() == Vector2(50, -20));
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(label->color().a, 0.75f, 1e-3f);
    EXPECT_EQ(label->color().r, 1.0f);
    EXPECT_EQ(label->text(), "<b>Re</b>");
    RunFrames(15);
    EXPECT_TRUE(rect->sizeDelta() == Vector2(200, 50));
    EXPECT_EQ(label->text(), "<b>Ready</b>");

    // Destroying the label mid-fade ends its tweens silently; the panel's go on.
    UiTweens::ColorTo(label, Color::red(), 1);
    // Starts from the -40 left by the first tween; 5 + 25 frames are half of its second, hence -20
    // at the end.
    UiTweens::AnchorPosY(rect, 0, 1).SetEase(Ease::Linear);
    RunFrames(5);
    Object::Destroy(labelObject);
    RunFrames(25);
    // The five earlier tweens have finished and the colour tween went with its label, which leaves
    // the vertical move alone.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_NEAR(rect->anchoredPosition().y, -20.0f, 1e-3f);
}

TEST_F(UiTweenTest, MissingComponentsAnswerEmptyHandlesThatSequencesSkip) {
    float x = 0;
    bool done = false;
    Tweens::Sequence()
        .Append(UiTweens::Fade(static_cast<CanvasGroup*>(nullptr), 0, 1))
        .Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f))
        .OnComplete([&] { done = true; });
    // 15 frames cover only the 0.25 s tween. Had the empty handle kept its 1 s slot, `done` would
    // still be false here.
    RunFrames(15);
    EXPECT_TRUE(done);
    EXPECT_EQ(log.Count("no component"), 1u);
}

}  // namespace
}  // namespace engine
