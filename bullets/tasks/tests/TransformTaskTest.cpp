/*
 * Runs movement and rotation actions inside small state graphs and checks where the object ends
 * up. A test composes the JSON of one or more actions, the fixture wraps it in a two-state graph,
 * writes it to a temporary resource root, loads it and hands it to a new object's owner. Time is
 * then advanced and the transform, or the name of the current state, is compared. The last test
 * needs no graph: it calls the integer modulo condition directly.
 */
#include "bullets/tasks/FSM_ModInt_Condition.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/graph/FSM.h"
#include "platform/graph/FSMOwner.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// An object whose graph runs `actions` in state "Run" and moves to "After" on the event "done".
class TransformTaskTest : public testsupport::EngineTest {
protected:
    void SetUp() override { engine::Application::SetIsPlaying(true); }

    // Numbers the graph files M1, M2 and so on, so a second call in the same test loads its own
    // graph and not the one written before. The doubled braces are format escapes for single JSON
    // braces. After the call, owner refers to the newest object, so anything that needs an earlier
    // one must take it before the next Start.
    engine::GameObject* Start(const std::string& actions, engine::Transform* parent = nullptr) {
        const std::string path = fmt::format("Graphs/M{}", ++graphs);
        res.Write(path + ".json", fmt::format(R"({{"$type": "FSM", "states": [
            {{"name": "Run", "actions": [{}], "transitions": [{{"to": "After", "condition": {{"$type": "CheckEvent",
              "eventName": {{"value": "done"}}}}}}]}}, {{"name": "After"}}]}})",
                                              actions));
        engine::GameObject* g = Make("Mover", parent);
        owner = g->AddComponent<engine::FSMOwner>();
        owner->SetGraph(engine::Resources::Load<engine::FSM>(path));
        return g;
    }

    testsupport::TempResRoot res;
    engine::FSMOwner* owner = nullptr;
    int graphs = 0;
};

// The goal is passed as a whole JSON member because its key and shape differ by action: a plain
// number for one axis, a wrapped vector for a point, or a variable name. Booleans are formatted as
// true and false, which is also valid JSON. The duration is fixed at 0.5 s, so the one-second runs
// below go well past the end.
std::string Move(const char* type, const std::string& goal, int space, bool relative, bool waitFinish = false) {
    return fmt::format(R"({{"$type": "{}", {}, "space": {}, "mRelativeMove_": {{"value": {}}},
        "duration": {{"value": 0.5}}, "waitFinish": {{"value": {}}}, "finishEvent": {{"value": "done"}}}})",
                       type, goal, space, relative, waitFinish);
}

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST_F(TransformTaskTest, MovesEndAtTheirGoals) {
    struct Case {
        std::string action;
        engine::Vector3 expectedLocal;
    };
    const std::string point = R"("destinationPosition": {"value": {"x": 1, "y": 2, "z": 0}})";
    // Each row starts from (1, 1, 1). An absolute Y goal of 2 ends at 1.7, a relative one at 1 + 2
    // = 3. The point (1, 2, 0) also replaces z when absolute, giving (1, 1.7, 0), and is added on
    // all axes when relative, giving (2, 3, 1).
    const Case cases[] = {
        {Move("FSM_MoveY_Action", R"("destinationPosition": 2)", 1, false), {1, 1.7f, 1}},  // absolute lands 0.3 low
        {Move("FSM_MoveY_Action", R"("destinationPosition": 2)", 1, true), {1, 3, 1}},      // relative: no drop
        {Move("FSM_MoveX_Action", R"("destinationPosition": 4)", 0, false), {4, 1, 1}},
        {Move("FSM_MoveZ_Action", R"("destinationPosition": 5)", 1, false), {1, 1, 5}},  // z only
        {Move("FSM_MoveZ_Action", R"("destinationPosition": 5)", 0, true), {1, 1, 6}},
        {Move("FSM_MoveObjectEx_Action", point, 1, false), {1, 1.7f, 0}},
        {Move("FSM_MoveObjectEx_Action", point, 0, true), {2, 3, 1}},
    };
    for (const Case& c : cases) {
        engine::GameObject* g = Start(c.action);
        // The start position is set after the graph is assigned but before the first frame; the
        // relative rows count on the move being measured from here.
        g->transform()->SetLocalPosition({1, 1, 1});
        RunSeconds(1);
        ExpectNear(g->transform()->localPosition(), c.expectedLocal, c.action);
        engine::Object::DestroyImmediate(g);
    }
}

TEST_F(TransformTaskTest, WorldMoveUnderAMovedTurnedParentEndsAtTheWorldGoal) {
    engine::GameObject* parent = Make("Parent");
    // The offset and the quarter turn make local and world coordinates disagree. A world goal
    // written as a local position would miss: its z of 0 would land at world z 2.
    parent->transform()->SetLocalPosition({10, -3, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    engine::GameObject* g = Start(
        Move("FSM_MoveObjectEx_Action", R"("destinationPosition": {"value": {"x": 1, "y": 2, "z": 0}})", 0, false),
        parent->transform());
    RunSeconds(1);
    ExpectNear(g->transform()->position(), {1, 1.7f, 0}, "world");

    engine::GameObject* h =
        Start(Move("FSM_MoveX_Action", R"("destinationPosition": 4)", 0, false), parent->transform());
    RunSeconds(1);
    EXPECT_NEAR(h->transform()->position().x, 4, 1e-4);
}

TEST_F(TransformTaskTest, MoveTowardAnObjectEndsAtItsWorldPositionLessTheDrop) {
    engine::GameObject* goal = Make("Goal");
    goal->transform()->SetPosition({3, 4, 0});
    engine::GameObject* parent = Make("Parent");
    parent->transform()->SetLocalPosition({10, -3, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    struct Case {
        int space;
        engine::Transform* parent;
    };
    // Both space values, with and without a parent, must reach the same world point: the goal
    // object's (3, 4, 0) with y lowered by 0.3.
    const Case cases[] = {{1, nullptr}, {0, nullptr}, {1, parent->transform()}, {0, parent->transform()}};
    for (const Case& c : cases) {
        engine::GameObject* g =
            Start(Move("FSM_MoveObjectEx_Action", R"("destination": {"name": "goal"})", c.space, false), c.parent);
        // The action names its destination by the variable "goal", so the variable has to be on
        // the blackboard before the first frame runs the action.
        owner->blackboard.AddVariable<engine::Ref<engine::GameObject>>("goal", goal);
        RunSeconds(1);
        const std::string what = fmt::format("space {} parent {}", c.space, c.parent != nullptr);
        ExpectNear(g->transform()->position(), {3, 3.7f, 0}, what);
        if (!c.parent) ExpectNear(g->transform()->localPosition(), {3, 3.7f, 0}, what);
        engine::Object::DestroyImmediate(g);
    }
}

TEST_F(TransformTaskTest, BlendableTurnsAddUpAndPlainTurnsDoNot) {
    // The type is filled in later through fmt::runtime, since a std::string is not a compile-time
    // format string.
    const std::string turn = R"({{"$type": "{}", "destinationRotation": {{"value": {{"x": 0, "y": 0, "z": 90}}}},
        "space": 1}})";
    const std::string blend = fmt::format(fmt::runtime(turn), "FSM_RotateObjectEx_Action");
    engine::GameObject* g = Start(blend + "," + blend);
    RunSeconds(1);
    // Two equal turns of 90 degrees run in the same state and each adds its share: 90 + 90 = 180.
    EXPECT_NEAR(g->transform()->localEulerAngles().z, 180, 1e-3);

    const std::string plain = fmt::format(fmt::runtime(turn), "FSM_RotateObjectExNotBlend_Action");
    engine::GameObject* h = Start(plain + "," + plain);
    RunSeconds(1);
    // Without blending, both actions drive toward the same final angle, so the second one adds
    // nothing.
    EXPECT_NEAR(h->transform()->localEulerAngles().z, 90, 1e-3);
}

TEST_F(TransformTaskTest, FinishEventOnlyWhenWaitingAndAtTheTweenEnd) {
    Start(Move("FSM_MoveX_Action", R"("destinationPosition": 4)", 1, false, false));
    RunSeconds(1);
    // The move ended half a second ago, but with waitFinish off no event was sent and the state
    // stays.
    EXPECT_EQ(owner->currentStateName(), "Run");

    Start(Move("FSM_MoveX_Action", R"("destinationPosition": 4)", 1, false, true));
    // At 1/60 s a frame, 20 frames are about 0.33 s, short of the 0.5 s move; the next 20 bring it
    // to about 0.67 s, past the end.
    RunFrames(20);
    EXPECT_EQ(owner->currentStateName(), "Run");
    RunFrames(20);
    EXPECT_EQ(owner->currentStateName(), "After");
}

TEST_F(TransformTaskTest, ModIntKeepsTheSourceSignAndGuardsZeroAndMinusOne) {
    struct Case {
        int src, mod, expected;
    };
    // A zero divisor gives the source back, 7 for 7. The INT32_MIN row matters because in C++
    // dividing it by -1 overflows, which is undefined for % as well, so -1 must be answered
    // without the operator.
    const Case cases[] = {{7, 3, 1}, {-7, 3, -1}, {7, 0, 7}, {7, -1, 0}, {INT32_MIN, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(game::FSM_ModInt_Condition::Mod(c.src, c.mod), c.expected) << c.src;

    game::FSM_ModInt_Condition check;
    check.mSrcInt = 7;
    check.mModInt = 3;
    check.checkType = engine::CompareMethod::GreaterOrEqualTo;
    check.mDestInt = 1;
    // The text is put together from both operands, the comparison sign and the compared value, so
    // it changes with any of the four fields set above.
    EXPECT_EQ(check.info(), "7与3取模后 >= 1");
    EXPECT_EQ(check.category(), "*VELK/Math");
}

}  // namespace
