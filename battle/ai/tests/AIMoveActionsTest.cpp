/*
 * Executes move, turn and jump actions directly on a machine with a fake enemy and checks position
 * and angle after a given number of frames. An action only starts its motion; the frames that
 * follow carry it out, and the enemy holds the sequences of moves that are recorded. Two angle
 * systems meet here: a move orientation of 0 points up, while an enemy with rotation 0 faces down.
 * They agree at 90, which is to the right.
 */
#include "battle/ai/AIMoveActions.h"
#include "battle/ai/tests/AITestSupport.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/support/ControllerTest.h"

namespace {

using namespace aitest;
using engine::Vector3;

class AIMoves : public AIFixtureOn<testsupport::ControllerTest> {
protected:
    // The loaded AI has one group without blocks, so the machine's own runs move nothing. The
    // playfield is a trapezoid, from -2 to 2 at the bottom (y -5) and from -3 to 3 at the top (y
    // 5).
    void SetUp() override {
        AIFixtureOn<testsupport::ControllerTest>::SetUp();
        Load({AI("Empty", {G("S", {})})});
        machine = Machine(0, &enemy);
        gm->mMinScreenY_ = -5;
        gm->mMaxScreenY_ = 5;
        gm->mMinLeftScreenX_ = -2;
        gm->mMaxLeftScreenX_ = -3;
        gm->mMinRightScreenX_ = 2;
        gm->mMaxRightScreenX_ = 3;
    }
    game::AIContext& Con() { return machine->GetContext(); }
    Vector3 Pos() const { return machine->transform()->position(); }
    // The action is a temporary and is gone when the calling statement ends, before any frame
    // runs. Motion that lasts longer must not depend on the action object.
    void Run(game::AIActionUnit&& unit) { unit.Execute(*machine, Con()); }

    game::AIMachine* machine = nullptr;
    FakeAIEnemy* enemy = nullptr;
};

// With move type 0 the time is distance over speed, 300 / 5 = 60 frames; with type 1 the third
// argument is the number of frames itself. A distance of 300 is 1.11 world units.
TEST_F(AIMoves, OrientationMovesByDistanceOverSpeedOrFrames) {
    struct Case {
        int angle, moveType, speed, frames;
        Vector3 end;
    };
    for (const Case c :
         {Case{0, 0, 5, 60, {0, 1.11f, 0}}, Case{90, 0, 5, 60, {1.11f, 0, 0}}, Case{0, 1, 30, 30, {0, 1.11f, 0}}}) {
        machine->transform()->SetPosition({0, 0, 0});
        Run(game::ActionMoveObjectByOrientation(c.angle, c.moveType, c.speed, 300, 1, 0, 0, false));
        RunFrames(c.frames - 1);
        EXPECT_LT((Pos() - c.end).magnitude(), 0.2f) << c.angle;
        // One frame before the end the enemy is close but not there, which pins the duration to
        // the exact frame.
        EXPECT_GT((Pos() - c.end).magnitude(), 1e-4f) << c.angle;
        RunFrames(1);
        EXPECT_LT((Pos() - c.end).magnitude(), 1e-4f) << c.angle << " " << c.moveType;
        EXPECT_FALSE(enemy->mAI_Use_RotateSequence_);
    }
}

TEST_F(AIMoves, RelativeAngleMovesFromTheEnemysFacing) {
    Run(game::ActionMoveObjectByRelativeAngle(0, 5, 300, 1, 0, 0, false));
    RunFrames(60);
    // Relative angle 0 is straight ahead: down at rotation 0, and to the right once the enemy is
    // turned to 90.
    EXPECT_LT((Pos() - Vector3(0, -1.11f, 0)).magnitude(), 1e-4f);
    machine->transform()->SetPosition({0, 0, 0});
    machine->transform()->SetEulerAngles({0, 0, 90});
    Run(game::ActionMoveObjectByRelativeAngle(0, 5, 300, 1, 0, 0, false));
    RunFrames(60);
    EXPECT_LT((Pos() - Vector3(1.11f, 0, 0)).magnitude(), 1e-4f);
}

TEST_F(AIMoves, SyncTurnsFirstAndCountsTheMoveTime) {
    Run(game::ActionMoveObjectByOrientation(90, 0, 5, 300, 1, 1, 30, false));
    // 60 frames of moving plus the 30 of turning that come first.
    EXPECT_EQ(Con().Get("__move_time__"), 90);
    EXPECT_EQ(Con().Get("__rotate_time__"), 30);
    // During the turn the enemy must stay in place; the move starts when it is over.
    RunFrames(30);
    EXPECT_LT(Pos().magnitude(), 1e-5f);
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(Con().Get("__rotate_time__"), 0);
    RunFrames(60);
    EXPECT_LT((Pos() - Vector3(1.11f, 0, 0)).magnitude(), 1e-4f);
    // The countdown starts with the delayed sequence and spans the delay too.
    EXPECT_EQ(Con().Get("__move_time__"), 30);
    RunFrames(30);
    EXPECT_EQ(Con().Get("__move_time__"), 0);
    // A new move stops the one the enemy holds.
    Run(game::ActionMoveObjectByOrientation(180, 1, 60, 300, 1, 0, 0, false));
    // A copy of the handle, taken because the next move overwrites the enemy's member. It turns
    // false once its sequence is stopped.
    const engine::Sequence first = enemy->mAI_Use_MoveSequence_;
    Run(game::ActionMoveObjectByOrientation(0, 1, 60, 300, 1, 0, 0, false));
    EXPECT_FALSE(first);
    EXPECT_TRUE(enemy->mAI_Use_MoveSequence_);
}

TEST_F(AIMoves, ReflectedMoveSplitsItsTimeByTheLegs) {
    // A left screen edge whose face is 0.925 units away: a quarter of a 3.7-unit move.
    engine::GameObject* edge = Make("Left");
    edge->SetLayer(15);
    // The box is 0.2 wide, so its right face lies 0.1 right of the centre, at x -0.925.
    edge->transform()->SetPosition({-1.025f, 0, 0});
    auto* box = edge->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.2f, 20});
    box->SetIsTrigger(true);
    Run(game::ActionMoveObjectByOrientation(270, 1, 60, 1000, 1, 0, 0, true));
    // The list is static and holds the legs of the move just started: 0.925 to the edge and the
    // remaining 2.775 of 3.7.
    ASSERT_EQ(game::ActionMoveObjectByOrientation::sSaveDisList.size(), 2u);
    EXPECT_NEAR(game::ActionMoveObjectByOrientation::sSaveDisList[0], 0.925f, 1e-4);
    EXPECT_NEAR(game::ActionMoveObjectByOrientation::sSaveDisList[1], 2.775f, 1e-4);
    // The first leg is a quarter of the way and gets a quarter of the 60 frames. The turn comes at
    // -0.725, which is 0.2 short of the face, and the full second leg from there ends at -0.725 +
    // 2.775 = 2.05.
    RunFrames(15);
    EXPECT_NEAR(Pos().x, -0.725f, 1e-3);
    RunFrames(45);
    EXPECT_NEAR(Pos().x, 2.05f, 1e-3);
    EXPECT_FALSE(enemy->mAI_Use_MoveSequence_) << "a reflected move by orientation is not recorded";
}

TEST_F(AIMoves, ScreenMoveByFractionsOfThePlayfield) {
    machine->transform()->SetPosition({1, 2, 0});
    // A negative width keeps x at 1, although the edges narrow from 2.7 at height 2 to 2.5 at
    // height 0. Half the height is y 0.
    game::ActionScreenMove middle(50, -1, 50);
    middle.Execute(*machine, Con());
    RunFrames(30);
    EXPECT_LT((Pos() - Vector3(1, 0, 0)).magnitude(), 1e-4f);
    // Width 0 at full height is the left edge at the top, -3, and not the -2 of the bottom.
    game::ActionScreenMove corner(50, 0, 100);
    corner.Execute(*machine, Con());
    RunFrames(30);
    EXPECT_LT((Pos() - Vector3(-3, 5, 0)).magnitude(), 1e-4f);
    // A negative height keeps the first run's height for later runs.
    machine->transform()->SetPosition({0, 2.5f, 0});
    game::ActionScreenMove keep(10, -1, -1);
    keep.Execute(*machine, Con());
    // (2.5 + 5) / 10 = 0.75. The first run writes this into the action, so the later run from y -4
    // goes back up to 2.5.
    EXPECT_NEAR(keep.mDestScreenYPercentPos_, 0.75f, 1e-5);
    RunFrames(10);
    machine->transform()->SetPosition({0, -4, 0});
    keep.Execute(*machine, Con());
    RunFrames(10);
    EXPECT_NEAR(Pos().y, 2.5f, 1e-4);
}

TEST_F(AIMoves, TurnsAndRotations) {
    Run(game::ActionChangeObjectDir(90, 30));
    RunFrames(30);
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 90, 1e-3);
    // Two degrees a frame for 30 frames add 60 to the 90 reached before.
    Run(game::ActionRotateSelf(2, 30));
    RunFrames(30);
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 150, 1e-3);
    // Without a player the face and turn actions do nothing.
    Run(game::ActionFaceToTargetObject(0, 10));
    Run(game::ActionTowardPlayer(60));
    RunFrames(60);
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 150, 1e-3);
}

TEST_F(AIMoves, FacingTurningAndJumpingToThePlayer) {
    engine::GameObject* plane = Make("Player");
    plane->transform()->SetPosition({2, 0, 0});
    gm->mPlayer_ = plane->AddComponent<testsupport::FakePlayer>();
    // Facing is one step a run: frame time × speed of the way.
    RunFrames(1);
    Run(game::ActionFaceToTargetObject(0, 30));
    // The player to the right is at rotation 90. A speed of 30 times 1/60 second covers half of
    // the way, 45 degrees.
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 90 * 0.5f, 1e-3);
    // Turning towards the player eases in over the frames and then stops.
    machine->transform()->SetEulerAngles({0, 0, 0});
    Run(game::ActionTowardPlayer(60));
    RunFrames(10);
    const float partWay = machine->transform()->eulerAngles().z;
    EXPECT_GT(partWay, 5);
    EXPECT_LT(partWay, 89);
    RunFrames(60);
    // The easing closes in on the angle, hence the wide tolerance of one degree.
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 90, 1);
    // Turning the enemy back by hand shows that the action has ended: if it were still at work, it
    // would pull the angle towards 90 again.
    machine->transform()->SetEulerAngles({0, 0, 0});
    RunFrames(10);
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 0, 1e-3);
    // The jump lands where the player was when it started, after the delay; a missing effect is no obstacle.
    Run(game::ActionTeleportToPlayer("Missing/Effect", 50));
    plane->transform()->SetPosition({-1, -1, 0});
    // A delay of 50 comes to about 30 frames: the enemy has not moved after 29 and has jumped
    // after 31.
    RunFrames(29);
    EXPECT_LT(Pos().magnitude(), 1e-5f);
    RunFrames(2);
    EXPECT_LT((Pos() - Vector3(2, 0, 0)).magnitude(), 1e-5f);
}

TEST_F(AIMoves, TurnsToItsDirectionOfMovement) {
    Run(game::ActionChangeDirByMoveDir());
    machine->transform()->SetPosition({1, 1, 0});
    RunSeconds(0.05);
    // From the origin to (1, 1) is up and to the right, halfway between right (90) and up (180).
    EXPECT_NEAR(machine->transform()->eulerAngles().z, 135, 1e-3);
}

}  // namespace
