/*
 * Runs the tasks that look for a target on a layer and then turn or dash toward it, each inside a
 * state machine on a seeker object. Face and Dash write a task as JSON, Start puts it on the
 * seeker, Target places something to be found, and Again makes the machine run the task once more.
 * Facing is read as the z angle, where 0 points down, 90 right and 180 up. A search sees what is
 * there when it runs, so targets are placed before the frame that should find them.
 */
#include "bullets/tasks/FSM_FaceToObject_Action.h"
#include "bullets/tasks/FSM_FaceToObject_ActionEx.h"
#include "platform/engine/Application.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/graph/FSM.h"
#include "platform/graph/FSMOwner.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Serch = game::TargetSearchAction::SerchType;

// Shared by the tasks' search layer and the default layer of Target. A target on any other number
// is not found.
constexpr int kLayer = 10;

// An object whose graph runs one search task in state "Run" when it starts, then again on each event "again" (seen
// in the next tick, in Update: a frame time of 1/60 s).
class TargetSearchTaskTest : public testsupport::EngineTest {
protected:
    void SetUp() override { engine::Application::SetIsPlaying(true); }

    // The position is set before the graph is attached, so the task begins from there. The last
    // seeker started is the one that owner, and so Again, refers to.
    engine::GameObject* Start(const std::string& task, engine::Vector3 at = {}) {
        const std::string path = fmt::format("Graphs/S{}", ++graphs);
        // "again" leads back into the same state, which restarts its action. "done" is the finish
        // event that Dash names, so "After" means the dash has reported its end.
        res.Write(path + ".json", fmt::format(R"({{"$type": "FSM", "states": [{{"name": "Run", "actions": [{}],
            "transitions": [{{"to": "Run", "condition": {{"$type": "CheckEvent", "eventName": {{"value": "again"}}}}}},
            {{"to": "After", "condition": {{"$type": "CheckEvent", "eventName": {{"value": "done"}}}}}}]}},
            {{"name": "After"}}]}})",
                                              task));
        engine::GameObject* g = Make("Seeker");
        g->transform()->SetPosition(at);
        owner = g->AddComponent<engine::FSMOwner>();
        owner->SetGraph(engine::Resources::Load<engine::FSM>(path));
        return g;
    }

    static engine::GameObject* Target(engine::Vector3 at, int layer = kLayer) {
        engine::GameObject* g = Make("Target");
        g->SetLayer(layer);
        g->transform()->SetPosition(at);
        g->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        return g;
    }

    void Again() {
        owner->SendEvent("again");
        RunFrames(1);
    }

    // Brings the angle into the range from 0 to 360. fmod keeps the sign of its input, so -90
    // stays -90 and needs the added 360 to compare as 270.
    static float Z(engine::GameObject* g) {
        const float z = std::fmod(g->transform()->eulerAngles().z, 360.0f);
        return z < 0 ? z + 360.0f : z;
    }

    testsupport::TempResRoot res;
    engine::FSMOwner* owner = nullptr;
    int graphs = 0;
};

// `extra` is pasted right behind the last field, so it must begin with a comma. Among the search
// types, 3 picks the nearest target and 4 the farthest.
std::string Face(const char* type, float rate, float offset = 0, int serch = 0, int saveCount = 20,
                 const std::string& extra = "") {
    return fmt::format(R"({{"$type": "{}", "mFaceLayerObject_": {}, "mSerchRadius_": 20, "mSerchType_": {},
        "mStaticSaveCount_": {}, "mFaceChangeRate_": {}, "mAngleOffset_": {}{}}})",
                       type, kLayer, serch, saveCount, rate, offset, extra);
}

TEST_F(TargetSearchTaskTest, FacingAnglesOffsetsAndRates) {
    struct Case {
        engine::Vector3 target;
        float rate, offset, expectedZ;
    };
    // The share of the turn made in one frame is rate / 60. At 1000 that is far above 1, so the
    // turn is complete at once and the expected angles are exact: 180 for a target above, plus the
    // offset of 10 gives 190.
    const Case cases[] = {
        {{0, 3, 0}, 1000, 0, 180},   // straight above
        {{0, -3, 0}, 1000, 0, 0},    // straight below
        {{0, 3, 0}, 1000, 10, 190},  // offset
        {{0, 3, 0}, 0, 0, 0},        // rate 0 never turns
    };
    for (const Case& c : cases) {
        engine::GameObject* target = Target(c.target);
        engine::GameObject* g = Start(Face("FSM_FaceToObject_Action", c.rate, c.offset));
        RunFrames(2);
        EXPECT_NEAR(Z(g), c.expectedZ, 1e-3) << c.target.y << " rate " << c.rate << " offset " << c.offset;
        // Both objects go, so that the next case finds its own target and no other.
        engine::Object::DestroyImmediate(g);
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(TargetSearchTaskTest, NoTargetTurnsToTheSetAngleOnlyWhenAsked) {
    Target({0, 3, 0}, kLayer + 1);  // on another layer: not found
    engine::GameObject* idle = Start(Face("FSM_FaceToObject_Action", 1000));
    // Both seekers miss the target. The flag alone makes this one turn to 45, while the first
    // stays at 0.
    engine::GameObject* back = Start(Face("FSM_FaceToObject_Action", 1000, 0, 0, 20,
                                          R"(, "mGoAngleWhenNoTarget_": true, "mAngleWhenNoTarget_": 45)"));
    RunFrames(2);
    EXPECT_NEAR(Z(idle), 0, 1e-3);
    EXPECT_NEAR(Z(back), 45, 1e-3);
}

TEST_F(TargetSearchTaskTest, In3DTheRotationBlendsTowardLookingAtTheTarget) {
    engine::GameObject* target = Make("Target");
    target->SetLayer(kLayer);
    target->transform()->SetPosition({0, 0, 4});
    target->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    target = Make("Side");  // farther, on the right: not the nearest
    target->SetLayer(kLayer);
    target->transform()->SetPosition({6, 0, 0});
    target->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    // An offset of 30 is passed on purpose: the forward direction checked below would be tilted if
    // it were applied in 3D.
    engine::GameObject* g = Start(Face("FSM_FaceToObject_Action", 1000, 30, 3, 20, R"(, "mUse2DPhysics_": false)"));
    // Faces the side target at first, so looking along z afterwards must come from a turn to the
    // nearer one, 4 away against 6.
    g->transform()->SetEulerAngles({0, 90, 0});
    RunFrames(1);
    const engine::Vector3 forward = g->transform()->forward();  // no offset in 3D
    EXPECT_NEAR(forward.x, 0, 1e-3);
    EXPECT_NEAR(forward.z, 1, 1e-3);
}

TEST_F(TargetSearchTaskTest, PickRuleComparesAgainstTheTruncatedBest) {
    // The squared distances are 4.9 and 4.2. The first hit becomes the best and is stored as 4, so
    // 4.2 does not replace it as the nearest but does as the farthest.
    const engine::Vector3 first(std::sqrt(4.9f), 0, 0);
    const engine::Vector3 second(0, std::sqrt(4.2f), 0);
    const std::vector<engine::Vector3> hits = {first, second};
    struct Case {
        Serch type;
        int expected;
    };
    const Case cases[] = {
        {Serch::eNearest, 0},   // 4.2 is not below the whole number 4
        {Serch::eFarthest, 1},  // 4.2 is above 4
        {Serch::eDefault, 0},  {Serch::eRandom, 0}, {Serch::eQuick, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(game::TargetSearchAction::Pick(c.type, {}, hits), c.expected);
    // With no hits there is no index to give, and the answer is -1.
    EXPECT_EQ(game::TargetSearchAction::Pick(Serch::eNearest, {}, {}), -1);
    // Squares of 9 and 4 are far enough apart for the truncation not to matter, so the second hit
    // wins.
    const std::vector<engine::Vector3> clear = {{0, 3, 0}, {0, 2, 0}};
    EXPECT_EQ(game::TargetSearchAction::Pick(Serch::eNearest, {}, clear), 1);
}

TEST_F(TargetSearchTaskTest, ASmallFreshBufferSeesOnlyItsFirstHits) {
    // Farthest of all five is below (z 0); of the first two it is the one above (z 180).
    for (const engine::Vector3 p : {engine::Vector3(0, 1, 0), engine::Vector3(0, 2, 0), engine::Vector3(0, -3, 0),
                                    engine::Vector3(0, -4, 0), engine::Vector3(0, -5, 0)})
        Target(p);
    // Type 4 with room for two hits. The first two targets created fill the buffer, so their order
    // above is part of the test. An answer of 180 also differs from the start angle, which a
    // seeker that never turned would show.
    engine::GameObject* g = Start(Face("FSM_FaceToObject_Action", 1000, 0, 4, 2));
    RunFrames(2);
    EXPECT_NEAR(Z(g), 180, 1e-3);
}

TEST_F(TargetSearchTaskTest, AHugeBufferSizeIsCappedWithOneLogLine) {
    Target({0, 3, 0});
    engine::GameObject* g = Start(Face("FSM_FaceToObject_Action", 1000, 0, 0, 2000000000));
    RunFrames(1);
    // The second run shows that the size is reported once and not again with each search, and that
    // the search still works with the capped buffer.
    Again();
    EXPECT_NEAR(Z(g), 180, 1e-3);
    EXPECT_EQ(log.Count("mStaticSaveCount_ 2000000000 is above 1024"), 1u);
}

TEST_F(TargetSearchTaskTest, ExSnapsToItsKeptTargetUntilItIsHidden) {
    engine::GameObject* g = Start(Face("FSM_FaceToObject_ActionEx", 5, 0, 3, 20, R"(, "mChangeTargetAlways_": false)"));
    // Uses up the run made at the start while the scene is empty, so the first find happens in a
    // later tick with a known frame time.
    RunFrames(1);  // nothing in reach yet
    // The nearest at first, 2 away against 3 for the other, which lies to the right at 90.
    engine::GameObject* kept = Target({0, 2, 0});
    Target({3, 0, 0});
    Again();  // found: one interpolated step of 5 / 60 toward 180
    EXPECT_NEAR(Z(g), 15, 1e-3);
    Again();  // kept: snapped
    EXPECT_NEAR(Z(g), 180, 1e-3);
    // Now 5 away, so a new search would choose the other target and turn toward 90. An angle of 0
    // proves that the old one was kept.
    kept->transform()->SetPosition({0, -5, 0});  // farther than the other now, still kept
    Again();
    EXPECT_NEAR(Z(g), 0, 1e-3);

    kept->SetActive(false);  // dropped: a new search picks the other, one step of 5 / 60 from 0 toward 90
    Again();
    EXPECT_NEAR(Z(g), 7.5f, 1e-3);
}

TEST_F(TargetSearchTaskTest, ExChangingTargetsAlwaysNeverSnaps) {
    // mChangeTargetAlways_ is left at its default. The same target is found both times, yet the
    // second run takes another partial step where a kept target would have snapped to 180.
    engine::GameObject* g = Start(Face("FSM_FaceToObject_ActionEx", 5, 0, 3));
    RunFrames(1);
    Target({0, 2, 0});
    Again();
    Again();  // two interpolated steps: 15, then 15 + 165 / 12
    EXPECT_NEAR(Z(g), 28.75f, 1e-2);
}

// A whole dash takes 0.5 s out, 0.25 s of staying and 0.5 s back, and then the turn back. The x
// offset decides how far the way back bends sideways.
std::string Dash(float xOffset, bool waitFinish) {
    return fmt::format(R"({{"$type": "FSM_GoAndBackToObject", "mFaceLayerObject_": {}, "mSerchRadius_": 20,
        "mGoTime_": 0.5, "mStayTime_": 0.25, "mBackTime_": 0.5, "mBackControlXOffset_": {},
        "mBackControlYOffset_": 1, "mFaceChangeRate_": 10, "waitFinish": {{"value": {}}},
        "finishEvent": {{"value": "done"}}}})",
                       kLayer, xOffset, waitFinish);
}

TEST_F(TargetSearchTaskTest, DashWithoutATargetGoesToTheOriginAndBack) {
    engine::GameObject* g = Start(Dash(0, true), {2, 3, 0});
    // 0.6 s lies in the stay, which runs from 0.5 to 0.75 s, so the seeker rests at the far point,
    // and the event has not been sent.
    RunSeconds(0.6);  // out in 0.5 s, staying
    EXPECT_NEAR(g->transform()->position().magnitude(), 0, 1e-3);
    EXPECT_EQ(owner->currentStateName(), "Run");
    // 1.9 s in all, just past the 1.75 s that the four parts add up to.
    RunSeconds(1.3);  // back in 0.5 s, turned back in 0.5 s, done
    EXPECT_NEAR((g->transform()->position() - engine::Vector3(2, 3, 0)).magnitude(), 0, 1e-3);
    EXPECT_NEAR(Z(g), 0, 1e-2);
    EXPECT_EQ(owner->currentStateName(), "After");
}

TEST_F(TargetSearchTaskTest, TheDashIsPausedWithTheTweensTaggedWithItsObject) {
    engine::GameObject* g = Start(Dash(0, false), {2, 3, 0});
    // Half way through the way out, so the held position is neither end.
    RunSeconds(0.25);
    engine::Tweens::Pause(g);  // as a frozen group does
    const engine::Vector3 held = g->transform()->position();
    RunSeconds(0.5);
    EXPECT_EQ(g->transform()->position(), held);
    engine::Tweens::Play(g);
    // 0.25 + 0.3 s is just past the 0.5 s way out. Had time gone on during the pause, the seeker
    // would be on its way back by now.
    RunSeconds(0.3);
    EXPECT_NEAR(g->transform()->position().magnitude(), 0, 1e-3);
}

TEST_F(TargetSearchTaskTest, TheBackCurveBulgesAwayFromTheStartSide) {
    struct Case {
        float startX, targetX;
        bool bulgesRight;
    };
    // The curve bends right when the target's x is equal to or above the start's, and left when it
    // is below. The middle case pins the tie.
    const Case cases[] = {{-2, 2, true}, {2, 2, true}, {2, -2, false}};
    for (const Case& c : cases) {
        engine::GameObject* target = Target({c.targetX, 4, 0});
        engine::GameObject* g = Start(Dash(3, false), {c.startX, 0, 0});
        RunSeconds(0.75);  // out and stayed
        // Start values beyond any position, so the first frame replaces both.
        float lo = 1e9f, hi = -1e9f;
        // 30 frames cover the 0.5 s of the way back, which begins when the run above ends.
        for (int f = 0; f < 30; ++f) {
            RunFrames(1);
            lo = std::min(lo, g->transform()->position().x);
            hi = std::max(hi, g->transform()->position().x);
        }
        // A straight way back would stay between these two. Going more than 0.5 beyond one of them
        // shows the bend and its side.
        const float right = std::max(c.startX, c.targetX), left = std::min(c.startX, c.targetX);
        if (c.bulgesRight) {
            EXPECT_GT(hi, right + 0.5f) << c.startX << " → " << c.targetX;
        } else {
            EXPECT_LT(lo, left - 0.5f) << c.startX << " → " << c.targetX;
        }
        EXPECT_EQ(owner->currentStateName(), "Run");  // waitFinish false: no event
        engine::Object::DestroyImmediate(g);
        engine::Object::DestroyImmediate(target);
    }
}

}  // namespace
