// The battle's small effect components: screen placement, follow lines, timeline audio binding, the motion
// blur, the outline, the step-list effects and the trail reset.
#include "battle/effects/BindAudioSource.h"
#include "battle/effects/EdgeCollider2DTransformFollow.h"
#include "battle/effects/LineRendererTransformFollow.h"
#include "battle/effects/ModelOutline.h"
#include "battle/effects/MotionBlurEffect.h"
#include "battle/effects/ScreenPositionSetter.h"
#include "battle/effects/SpriteFade.h"
#include "battle/effects/SpriteTint.h"
#include "battle/effects/TrailRenderReset.h"
#include "battle/effects/TransformScale.h"
#include "framework/sound/SoundManager.h"
#include "platform/anim/AudioTrack.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TrailRenderer.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/Playfield.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the effects on a live game with a known playfield, so that expected positions can be worked
// out by hand.
class BattleEffectsTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because `gm` is used right after it.
        ControllerTest::SetUp();
        // A trapezoid wider at the top, shifted right.
        testsupport::SetPlayfield(*gm, -4, 6, -2, -3, 2.4f, 3.4f);
    }

    // A camera with the blur, its canvas and its source layer.
    game::MotionBlurEffect* Blur() {
        engine::GameObject* canvas = engine::GameObject::Create("BlurCanvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        engine::GameObject* layer = engine::GameObject::Create("Layer", canvas->transform(), true);
        auto* source = layer->AddComponent<engine::RawImage>();
        engine::GameObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        // A perspective camera ten units in front of the z = 0 plane, where the tests put the
        // focus object.
        camera->orthographic = false;
        auto* blur = cam->AddComponent<game::MotionBlurEffect>();
        blur->mDestCanvas_ = canvas->GetComponent<engine::RectTransform>();
        blur->mSrcRawImage_ = source;
        // Both fields are filled after AddComponent but before this frame, so whatever the
        // component does in its first frame finds the canvas and the source layer.
        RunFrames(1);
        return blur;
    }
};

// On the trapezoid's mid-height line, halfway between its edges there, not the middle of its bounding box.
TEST_F(BattleEffectsTest, AScreenPositionLandsOnTheTrapezoidAtOnceOrAfterItsDelay) {
    engine::GameObject* now = Make("Now");
    // The z of 7 is there to show that placing changes only x and y.
    now->transform()->SetPosition({0, 0, 7});
    auto* setter = now->AddComponent<game::ScreenPositionSetter>();
    setter->mDestinationXPercent = 0.5f;
    setter->mDestinationYPercent = 0.5f;
    engine::GameObject* later = Make("Later");
    auto* delayed = later->AddComponent<game::ScreenPositionSetter>();
    // The bottom right corner, which is (2.4, -4) on this playfield.
    delayed->mDestinationXPercent = 1;
    delayed->mDestinationYPercent = 0;
    delayed->mDelayTime_ = 0.5f;
    RunFrames(1);
    // Mid-height is (-4 + 6) / 2 = 1. The left edge there is at (-2 - 3) / 2 = -2.5 and the right
    // one at (2.4 + 3.4) / 2 = 2.9, so halfway is 0.2.
    EXPECT_NEAR(now->transform()->position().x, 0.2f, 1e-5);
    EXPECT_NEAR(now->transform()->position().y, 1, 1e-5);
    EXPECT_FLOAT_EQ(now->transform()->position().z, 7);
    // Still short of the 0.5 s delay, so the object has not left the origin; the next 0.2 s take
    // it past the delay.
    RunSeconds(0.4);
    EXPECT_EQ(later->transform()->position(), (engine::Vector3{0, 0, 0}));
    RunSeconds(0.2);
    EXPECT_NEAR(later->transform()->position().x, 2.4f, 1e-5);
    EXPECT_NEAR(later->transform()->position().y, -4, 1e-5);
}

// Moves the followed objects between frames and compares the points of an edge collider and of a
// line renderer. The collider's points are offsets from its own object, while the line's are the
// followed positions themselves.
TEST_F(BattleEffectsTest, FollowLinesTrackTheirTransformsWhileTheListKeepsItsLength) {
    engine::GameObject* a = Make("A");
    engine::GameObject* b = Make("B");
    a->transform()->SetPosition({1, 2, 0});
    b->transform()->SetPosition({4, 6, 0});
    engine::GameObject* edgeGo = Make("Edge");
    edgeGo->transform()->SetPosition({1, 1, 0});
    auto* edge = edgeGo->AddComponent<engine::EdgeCollider2D>();
    auto* edgeFollow = edgeGo->AddComponent<game::EdgeCollider2DTransformFollow>();
    edgeFollow->mFollowTransforms_ = {a->transform(), b->transform()};
    engine::GameObject* lineGo = Make("Line");
    auto* line = lineGo->AddComponent<engine::LineRenderer>();
    lineGo->AddComponent<game::LineRendererTransformFollow>()->mFollowTransforms_ = {a->transform(), b->transform()};
    auto* emptyLine = Make("Empty")->AddComponent<engine::LineRenderer>();
    // Starts with three points, so the later count of 0 shows that an empty follow list empties
    // the line and does not merely leave it alone.
    emptyLine->SetPositionCount(3);
    emptyLine->gameObject()->AddComponent<game::LineRendererTransformFollow>();
    RunFrames(1);
    // B at (4, 6) less the collider's (1, 1) gives (3, 5).
    EXPECT_EQ(edge->points()[1], (engine::Vector2{3, 5})) << "relative to the collider's own position";
    EXPECT_EQ(line->GetPosition(1), (engine::Vector3{4, 6, 0}));
    EXPECT_EQ(emptyLine->positionCount(), 0);
    b->transform()->SetPosition({5, 6, 0});
    RunFrames(1);
    EXPECT_EQ(edge->points()[1], (engine::Vector2{4, 5}));
    EXPECT_EQ(line->GetPosition(1), (engine::Vector3{5, 6, 0}));
    // Three transforms now face two collider points. B's move to (9, 9) would give (8, 8) if the
    // updates went on, but the point stays at (4, 5).
    edgeFollow->mFollowTransforms_.push_back(a->transform());
    b->transform()->SetPosition({9, 9, 0});
    RunFrames(1);
    EXPECT_EQ(edge->points()[1], (engine::Vector2{4, 5})) << "a list of another length stops the updates";
}

// Covers three cases: no source chosen, a director added after the binding was made, and a source
// set on the component.
TEST_F(BattleEffectsTest, TimelineAudioPlaysThroughTheSoundEffectPlayerUnlessAnotherIsChosen) {
    auto* asset = engine::DataAsset::CreateInstance<engine::TimelineAsset>();
    auto track = std::make_shared<engine::AudioTrack>();
    track->name = "Voice";
    asset->tracks.push_back(track);
    engine::GameObject* cutscene = Make("Cutscene");
    engine::GameObject* shot = Make("Shot", cutscene->transform());
    auto* director = shot->AddComponent<engine::PlayableDirector>();
    // Kept from playing on its own, since only the binding is of interest here.
    director->playOnAwake = false;
    director->SetPlayableAsset(asset);
    auto* ownSource = Make("Own")->AddComponent<engine::AudioSource>();
    cutscene->AddComponent<game::BindAudioSource>();
    // Checked without running a frame: the binding is already there when AddComponent returns.
    EXPECT_EQ(director->GetGenericBinding(track.get()), game::SoundManager::GetInstance()->SoundSource());
    engine::GameObject* later = Make("Later", cutscene->transform());
    auto* laterDirector = later->AddComponent<engine::PlayableDirector>();
    laterDirector->playOnAwake = false;
    laterDirector->SetPlayableAsset(asset);
    // Bound by hand after the component did its work; the frame that follows must leave this
    // binding as it is.
    laterDirector->SetGenericBinding(track.get(), ownSource);
    RunFrames(1);
    EXPECT_EQ(laterDirector->GetGenericBinding(track.get()), ownSource) << "added after the binding";
    engine::GameObject* chosen = Make("Chosen");
    auto* chosenDirector = Make("Shot2", chosen->transform())->AddComponent<engine::PlayableDirector>();
    chosenDirector->SetPlayableAsset(asset);
    // Switched off while the component is added, so that `mBindSource_` is set before the binding
    // happens at the switch back on.
    chosen->SetActive(false);
    chosen->AddComponent<game::BindAudioSource>()->mBindSource_ = ownSource;
    chosen->SetActive(true);
    EXPECT_EQ(chosenDirector->GetGenericBinding(track.get()), ownSource);
}

// One more layer every 0.3 / 21 s: after k frames, ceil(k × 7 / 6) of the 21.
TEST_F(BattleEffectsTest, TheBlurShowsItsLayersOneByOneThenHoldsAndFadesTopFirst) {
    game::MotionBlurEffect* blur = Blur();
    ASSERT_EQ(blur->mRawImageList_.size(), 21u);
    EXPECT_EQ(blur->VisibleLayerCount(), 0);
    engine::GameObject* focus = Make("Boss");
    blur->ShowEffect(0.3f, 0.5f, 0.5f, focus);
    // Each pair is the number of further frames and the layers visible after them. In total that
    // is 1, 2, 6 and 18 frames: ceil(7 / 6) = 2, ceil(14 / 6) = 3, 7 and 21.
    const std::pair<int, int> counts[] = {{1, 2}, {1, 3}, {4, 7}, {12, 21}};
    for (const auto& [frames, visible] : counts) {
        RunFrames(frames);
        EXPECT_EQ(blur->VisibleLayerCount(), visible);
    }
    // Eighteen frames are the full 0.3 s of the begin phase, so the hold has just started.
    EXPECT_EQ(blur->mMotionState_, game::MotionBlurEffect::MotionState::eHold);
    // Slightly longer than the 0.5 s hold, to land inside the end phase whatever the frame
    // rounding.
    RunSeconds(0.52);
    EXPECT_EQ(blur->mMotionState_, game::MotionBlurEffect::MotionState::eEnd);
    // About 0.3 s into an end phase of 0.5 s, so some layers are gone and some are left. The next
    // 0.3 s go past its end.
    RunSeconds(0.3);
    const int during = blur->VisibleLayerCount();
    EXPECT_GT(during, 0);
    EXPECT_LT(during, 21);
    EXPECT_TRUE(blur->mRawImageList_[0]->gameObject()->activeSelf()) << "the lowest layer goes last";
    RunSeconds(0.3);
    EXPECT_EQ(blur->mMotionState_, game::MotionBlurEffect::MotionState::eNone);
    EXPECT_EQ(blur->VisibleLayerCount(), 0);
    EXPECT_FALSE(blur->mRT_) << "the capture is released";
}

// Covers the edge cases of ShowEffect: no focus, a begin phase of length 0, and a focus destroyed
// while the effect runs.
TEST_F(BattleEffectsTest, TheBlurNeedsAFocusKeepsItsLastAndSkipsPhasesOfNoLength) {
    game::MotionBlurEffect* blur = Blur();
    blur->ShowEffect(0.3f, 0.5f, 0.5f, nullptr);
    EXPECT_EQ(blur->mMotionState_, game::MotionBlurEffect::MotionState::eNone);
    engine::GameObject* focus = Make("Boss");
    focus->transform()->SetPosition({2, 1, 0});
    blur->ShowEffect(0, 0.2f, 0.2f, focus);
    const engine::Vector2 at = blur->mFocusPercent_;
    // The focus stands right of the camera's centre, so its horizontal fraction lies above one
    // half. It is known as soon as ShowEffect returns, before a frame has run.
    EXPECT_GT(at.x, 0.5f);
    RunFrames(1);
    EXPECT_EQ(blur->mMotionState_, game::MotionBlurEffect::MotionState::eHold) << "a begin of 0 is skipped";
    engine::Object::DestroyImmediate(focus);
    // Three frames in all, well within the 0.2 s hold, so the effect is still running without its
    // focus object.
    RunFrames(2);
    EXPECT_EQ(blur->mFocusPercent_, at);
    // A phase length of 0 used as a divisor could give 0 / 0, which would show up here as a NaN
    // alpha.
    for (const auto& layer : blur->mRawImageList_) EXPECT_FALSE(std::isnan(layer->color().a));
}

TEST_F(BattleEffectsTest, TheBlursCaptureIsMadeAgainWhenTheScreenChanges) {
    game::MotionBlurEffect* blur = Blur();
    engine::GameObject* focus = Make("Boss");
    // Phases of a whole second keep the effect running through all the frames of this test.
    blur->ShowEffect(1, 1, 1, focus);
    RunFrames(1);
    ASSERT_TRUE(blur->mRT_);
    EXPECT_EQ(blur->mRT_->width(), engine::Screen::width());
    // The instance id tells a reused capture from a new one: it has to stay the same while the
    // screen does and to change with the screen's size.
    const int first = blur->mRT_->GetInstanceID();
    RunFrames(1);
    EXPECT_EQ(blur->mRT_->GetInstanceID(), first);
    engine::Screen::SetSize(1080, 2400);
    RunFrames(1);
    EXPECT_NE(blur->mRT_->GetInstanceID(), first);
    EXPECT_EQ(blur->mRT_->height(), 2400);
}

// First runs the outline without a root, then with one, and watches the command buffer and the
// last blit.
TEST_F(BattleEffectsTest, AnOutlineWithoutARootDrawsNothingAndPassesTheImage) {
    engine::GameObject* cam = Make("OutlineCamera");
    cam->AddComponent<engine::Camera>();
    auto* outline = cam->AddComponent<game::ModelOutline>();
    const std::uint64_t blits = engine::Graphics::BlitCount();
    RunFrames(1);
    EXPECT_EQ(outline->mCommandBuffer_->sizeInCommands(), 0);
    // Exactly one blit more, with no material: the image is copied through unchanged.
    EXPECT_EQ(engine::Graphics::BlitCount(), blits + 1);
    EXPECT_EQ(engine::Graphics::LastBlit().material, nullptr);
    engine::GameObject* root = Make("Model");
    Make("Part", root->transform())->AddComponent<engine::MeshRenderer>();
    outline->SetOutlineObject(root);
    RunFrames(1);
    const auto& commands = outline->mCommandBuffer_->commands();
    // `rfind` with position 0 matches only at the start of the string, so this counts the draw
    // commands for Part whatever follows the name.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](const std::string& c) { return c.rfind("DrawRenderer Part", 0) == 0; }),
              1);
    EXPECT_EQ(engine::Graphics::LastBlit().material, outline->mCombineMat_.get());
    const std::size_t built = commands.size();
    RunFrames(1);
    // Commands appended again in a second frame would make the buffer longer than it was after the
    // first build.
    EXPECT_EQ(outline->mCommandBuffer_->commands().size(), built) << "rebuilt only when dirty";
}

// The delays of a list add up to one wait before its first step, in every loop.
TEST_F(BattleEffectsTest, AFadesDelaysWaitOnceBeforeItsFirstStepEachLoop) {
    engine::GameObject* go = Make("Flash");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    // Inactive while the fade is added, so that OnEnable runs only once the entries and the loop
    // count are in place.
    go->SetActive(false);
    auto* fade = go->AddComponent<game::SpriteFade>();
    // The fields are target, duration and delay. The delays add up to 0.5 + 1.0 = 1.5 s and the
    // steps take 0.5 s each, so one loop lasts 2.5 s.
    fade->mFadeDatas_ = {{0, 0.5f, 0.5f}, {1, 0.5f, 1.0f}};
    fade->mLoopTime_ = 2;
    go->SetActive(true);
    struct Point {
        double at;
        float alpha;
    };
    double now = 0;
    // Halfway through a step the default ease (out-quad) has gone three quarters of the way.
    for (const Point p : {Point{1.4, 1}, Point{1.75, 0.25f}, Point{2.0, 0}, Point{2.5, 1}, Point{3.9, 1},
                          Point{4.25, 0.25f}, Point{4.5, 0}}) {
        // The times in the list are absolute, so only the difference to the previous one is run.
        RunSeconds(p.at - now);
        now = p.at;
        EXPECT_NEAR(sprite->color().a, p.alpha, 0.03f) << p.at;
    }
    // An odd alpha and a new colour, to show that the disable resets the first and leaves the
    // second.
    sprite->SetColor({1, 0, 0, 0.3f});
    go->SetActive(false);
    EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 1})) << "the alpha back to 1, the colour kept";
}

TEST_F(BattleEffectsTest, AScaleStepOfNoDurationSetsItsValueAsItIs) {
    engine::GameObject* go = Make("Pop");
    go->transform()->SetLocalScale({3, 3, 3});
    go->SetActive(false);
    auto* scale = go->AddComponent<game::TransformScale>();
    // An instant entry, one with an empty mask that must be skipped, and a timed one on x and y
    // only. The 9 for z must have no effect.
    scale->mScaleDataLists_ = {{{2, 2, 2}, 0, 0, game::TransformScale::kAll},
                               {{1, 1, 1}, 0.5f, 0, 0},
                               {{0.5f, 4, 9}, 0.5f, 0, game::TransformScale::kX | game::TransformScale::kY}};
    go->SetActive(true);
    // Read before a frame has run: the leading instant step acts within the enable, and gives 2,
    // not 2 * 3 = 6.
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    RunSeconds(0.55);
    // The targets are 0.5 * 3 = 1.5 and 4 * 3 = 12. They use the 3 from the enable, not the 2 that
    // the first entry set.
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-4) << "times the scale at the enable";
    EXPECT_NEAR(go->transform()->localScale().y, 12, 1e-4);
    EXPECT_NEAR(go->transform()->localScale().z, 2, 1e-4) << "an axis off the mask stays";
    go->SetActive(false);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{3, 3, 3}));
}

// Disables the object in the middle of a one-second step and expects the exact colour from before
// the enable.
TEST_F(BattleEffectsTest, ATintStoppedHalfwayGivesTheSpriteItsColourBack) {
    engine::GameObject* go = Make("Glow");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    go->SetActive(false);
    auto* tint = go->AddComponent<game::SpriteTint>();
    tint->mColorDatas_ = {{{1, 0, 0, 1}, 1, 0}};
    go->SetActive(true);
    RunSeconds(0.5);
    // Red runs from 0.2 to 1, so a value above 0.5 proves that the tint was well under way before
    // it was stopped.
    EXPECT_GT(sprite->color().r, 0.5f);
    go->SetActive(false);
    EXPECT_EQ(sprite->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

// Follows a trail through one disable and enable, as happens to a pooled object.
TEST_F(BattleEffectsTest, ATrailComesBackClearedOneFrameLateAndAsWideAsItsNode) {
    engine::GameObject* node = Make("Node");
    node->transform()->SetLocalScale({2, 3, 1});
    engine::GameObject* go = Make("Trail", node->transform());
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    auto* reset = go->AddComponent<game::TrailRenderReset>();
    // Set after AddComponent, so it is the enable further down that scales the width with it.
    reset->mScaleNode_ = node;
    go->SetActive(false);
    EXPECT_FALSE(trail->enabled());
    // Stands for a point left over from an earlier use, which the enable must clear.
    trail->AddPosition({5, 5, 0});
    go->SetActive(true);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_FALSE(trail->enabled());
    // The recorded key width of 1 times min(2, 3) gives 2.
    EXPECT_FLOAT_EQ(trail->widthCurve()[0].value, 2) << "the smaller of the node's x and y scale";
    // The renderer is still off right after the enable and comes on with the coroutine one frame
    // later.
    RunFrames(1);
    EXPECT_TRUE(trail->enabled());
}

}  // namespace
