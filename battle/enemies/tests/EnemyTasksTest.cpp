// The enemies' graph tasks run by real graphs, and their editor texts.
#include "battle/ai/AIDataManager.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/tasks/FSM_AIMachineSwitch.h"
#include "battle/ai/tasks/FSM_BulletEmitter_ChangeAniplayerAction.h"
#include "battle/ai/tasks/FSM_EnemyIgnoreAttackLogicSwitch.h"
#include "battle/enemies/AnimationTest.h"
#include "battle/enemies/EnemyLinkLaser.h"
#include "battle/enemies/GyroTest.h"
#include "battle/enemies/TestCameraZone.h"
#include "battle/enemies/tests/EnemyFixture.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "framework/data/AIDataStruct.h"
#include "platform/anim/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Gyroscope.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/graph/FSM.h"
#include "platform/graph/FSMOwner.h"
#include "tests/support/Playfield.h"
#include "tests/support/TempResRoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace enemytest {
namespace {

// Fixture for tasks that need a real graph. The temporary resource root is made at the first
// RunGraph call, so a test that runs no graph creates none.
class EnemyTasksTest : public EnemyTest {
protected:
    // A graph on `g` whose one state runs `action` (JSON of one task).
    engine::FSMOwner* RunGraph(engine::GameObject* g, const std::string& action) {
        if (!res) res.emplace();
        // Each call takes a new number, so two graphs in one test, such as an off and an on
        // switch, get paths of their own: T1, then T2.
        const std::string path = fmt::format("Graphs/T{}", ++graphs);
        // Doubled braces are fmt's escape for one literal brace. The action goes in as an argument
        // and is not parsed again, so its own braces need no doubling here.
        res->Write(path + ".json",
                   fmt::format(R"({{"$type": "FSM", "states": [{{"name": "Run", "actions": [{}]}}]}})", action));
        auto* owner = g->AddComponent<engine::FSMOwner>();
        owner->SetGraph(engine::Resources::Load<engine::FSM>(path));
        return owner;
    }
    std::optional<testsupport::TempResRoot> res;
    int graphs = 0;
};

// Switched off, a machine stands still with its counters; switched on it goes on from them.
TEST_F(EnemyTasksTest, TheAISwitchStopsAndResumesTheEnemysMachine) {
    game::AIDataManager::InitFromPackagedAsset(engine::Resources::Load<game::AIDataStruct>("AIData/AIBin").get());
    engine::GameObject* g = Make("Enemy");
    g->AddComponent<game::BulletEmitterGroup>();
    auto* machine = g->AddComponent<game::AIMachine>();
    machine->InitByAIIndex(0);
    RunFrames(10);
    const std::uint32_t before = machine->GetContext().GetCounter();
    // Shows that the machine was running; without this the standing-still check would pass for a
    // machine that never started.
    EXPECT_GT(before, 0u);
    engine::FSMOwner* off = RunGraph(g, R"({"$type": "FSM_AIMachineSwitch", "mEnable_": {"value": false}})");
    RunFrames(1);
    EXPECT_FALSE(machine->IsActived());
    const std::uint32_t stopped = machine->GetContext().GetCounter();
    // The machine may take its step before the graph's task in the frame that switches it off, so
    // one more count is allowed.
    EXPECT_LE(stopped, before + 1);
    RunFrames(10);
    EXPECT_EQ(machine->GetContext().GetCounter(), stopped) << "standing still";
    // The first graph goes at once, not at the end of the frame, so that two graphs never drive
    // the same machine.
    engine::Object::DestroyImmediate(off);
    RunGraph(g, R"({"$type": "FSM_AIMachineSwitch", "mEnable_": {"value": true}})");
    RunFrames(5);
    EXPECT_TRUE(machine->IsActived());
    // Compared with the held count, not with zero: a machine that began again from zero would have
    // to overtake that count within five frames.
    EXPECT_GT(machine->GetContext().GetCounter(), stopped);
}

// The bare object lacks the emitter group, machine and enemy that the other tests put in place
// before they run these tasks.
TEST_F(EnemyTasksTest, ASwitchWithoutItsAgentSaysSoAndEnds) {
    struct Case {
        const char* type;
        const char* line;
    };
    for (const Case c : {Case{"FSM_AIMachineSwitch", "FSM_AIMachineSwitch Agent is null"},
                         Case{"FSM_EnemyIgnoreAttackLogicSwitch", "FSM_EnemyIgnoreAttackLogicSwitch Agent is null"}}) {
        log.Clear();
        RunGraph(Make("NoGroup"), fmt::format(R"({{"$type": "{}", "mEnable_": {{"value": true}}}})", c.type));
        RunFrames(2);
        // How often the line is logged in two frames is left open; it has to appear at least once.
        EXPECT_GE(log.Count(c.line), 1u) << log.Text();
    }
}

// On is tested before off, so that the final false is the second task's work and not just the
// value the enemy was created with.
TEST_F(EnemyTasksTest, TheInvincibilitySwitchTurnsTheEnemysHitsOffAndOn) {
    Enemy* e = Spawn(kPlain, false);
    // Added before either graph runs, as these tasks report a null agent on an object without it.
    e->gameObject()->AddComponent<game::BulletEmitterGroup>();
    engine::FSMOwner* on =
        RunGraph(e->gameObject(), R"({"$type": "FSM_EnemyIgnoreAttackLogicSwitch", "mEnable_": {"value": true}})");
    RunFrames(2);
    EXPECT_TRUE(e->mIgnoreAttackLogic_);
    engine::Object::DestroyImmediate(on);
    RunGraph(e->gameObject(), R"({"$type": "FSM_EnemyIgnoreAttackLogicSwitch", "mEnable_": {"value": false}})");
    RunFrames(2);
    EXPECT_FALSE(e->mIgnoreAttackLogic_);
}

// The tasks are built without a graph, so each text comes from the fields alone. 开启 is "on", 关闭
// "off" and 无敌 "invincible"; the strings are compared exactly, spaces included.
TEST_F(EnemyTasksTest, TheTasksDescribeThemselvesInTheEditorsWords) {
    game::FSM_AIMachineSwitch ai;
    ai.mEnable_ = true;
    EXPECT_EQ(ai.info(), "开启 AI系统");
    ai.mEnable_ = false;
    EXPECT_EQ(ai.info(), "关闭 AI系统");
    game::FSM_EnemyIgnoreAttackLogicSwitch god;
    god.mEnable_ = true;
    EXPECT_EQ(god.info(), "开启 无敌");
    game::FSM_BulletEmitter_ChangeAniplayerAction ani;
    ani.mValueInt_ = 4;
    EXPECT_EQ(ani.info(), "改变发射器动画Action至 4");
}

// Fractions of the trapezoid: (0.5, 0) is the middle of the bottom edge, (0.5, 1) the middle of the top one.
TEST_F(EnemyTasksTest, AScreenMoveGoesToThePlayfieldPointOfItsFractions) {
    // The field is 10 high, from y -4 to 6. Its edges run from -2 to 2.4 and from -3 to 3.4, both
    // centred on 0.2. Halfway up the left side x is (-2 - 3) / 2 = -2.5 and y is -4 + 0.5 × 10 =
    // 1.
    testsupport::SetPlayfield(*gm, -4, 6, -2, -3, 2.4f, 3.4f);
    struct Case {
        float fx, fy;
        engine::Vector3 to;
    };
    for (const Case c : {Case{0.5f, 0, {0.2f, -4, 2}}, Case{0.5f, 1, {0.2f, 6, 2}}, Case{0, 0.5f, {-2.5f, 1, 2}}}) {
        engine::GameObject* g = Make("Mover");
        // The start lies outside the field, so each case has to move in both x and y. The depth of
        // 2 must come through unchanged.
        g->transform()->SetPosition({9, 9, 2});
        RunGraph(g, fmt::format(R"({{"$type": "FSM_ScreenMove_Action", "destinationXPercent": {},
            "destinationYPercent": {}, "duration": {{"value": 0.5}}}})",
                                c.fx, c.fy));
        // Runs past the 0.5 s duration, so the checks see the end point and not a place on the
        // way.
        RunSeconds(0.6);
        EXPECT_NEAR(g->transform()->position().x, c.to.x, 1e-4) << c.fx << "," << c.fy;
        EXPECT_NEAR(g->transform()->position().y, c.to.y, 1e-4) << c.fx << "," << c.fy;
        EXPECT_NEAR(g->transform()->position().z, c.to.z, 1e-4);
    }
}

// From an emitter's graph: a trap enemy's action 4 stretches its link laser to 1.4 in a second.
TEST_F(EnemyTasksTest, AnEmitterGraphPlaysATrapsStretchAction) {
    Enemy* trap = Spawn(2, false);
    trap->Info()->mType = 6;
    engine::GameObject* end1 = Make("End1", trap->transform());
    engine::GameObject* end2 = Make("End2", trap->transform());
    engine::GameObject* beam = Make("Beam", trap->transform());
    auto* laser = beam->AddComponent<game::EnemyLinkLaser>();
    laser->mLink1Trans_ = end1->transform();
    laser->mLink2Trans_ = end2->transform();
    laser->mLinkRendererCom_ = beam->AddComponent<engine::LineRenderer>();
    // The graph sits on a child of the trap, not on the trap itself, so the task has to reach the
    // enemy from its emitter.
    engine::GameObject* emitter = Make("Emitter", trap->transform());
    emitter->AddComponent<game::BulletEmitter>();
    RunGraph(emitter, R"({"$type": "FSM_BulletEmitter_ChangeAniplayerAction", "mValueInt_": 4})");
    RunSeconds(1.05);
    // The length is shared by the two ends, so this one stands at 1.4 / 2 = 0.7 from the trap.
    EXPECT_NEAR(end2->transform()->localPosition().x, 0.7f, 1e-3);
}

// The editor aids: the camera's view corners, the gyroscope's pull inside its box, the attack clip on space.
TEST_F(EnemyTasksTest, TheEditorAidsDoTheirOneThing) {
    engine::GameObject* cam = Make("Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    // Half of 90° has a tangent of 1, so a corner lies as far up as it lies ahead, which is why
    // both checks expect 5.64.
    camera->fieldOfView = 90;
    cam->AddComponent<game::TestCameraZone>()->theCamera = camera;
    RunFrames(1);
    // Stops the test here if the count is off, because the third line is read next.
    ASSERT_EQ(engine::DebugDraw::Lines().size(), 4u);
    const engine::Vector3 corner = engine::DebugDraw::Lines()[2].from;
    EXPECT_NEAR(corner.y, 5.64f, 1e-3) << "tan 45° × 5.64 up";
    EXPECT_NEAR(corner.z, 5.64f, 1e-3);

    engine::GameObject* gyro = Make("Gyro");
    auto* g = gyro->AddComponent<game::GyroTest>();
    g->mMinMaxX_ = {-1, 1};
    // The two ranges differ, so limits applied to the wrong axis would show in the checks.
    g->mMinMaxY_ = {-0.5f, 0.5f};
    RunFrames(1);
    EXPECT_TRUE(engine::Gyroscope::enabled());
    engine::Gyroscope::SetRotationRateUnbiased({3, 6, 0});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(gyro->transform()->localPosition().x, 1) << "held at the box";
    EXPECT_FLOAT_EQ(gyro->transform()->localPosition().y, 0.5f);
    // Removing the component has to switch the gyroscope off by itself, with no further frame.
    engine::Object::DestroyImmediate(gyro);
    EXPECT_FALSE(engine::Gyroscope::enabled());

    engine::GameObject* actor = Make("Actor");
    auto* anim = actor->AddComponent<engine::Animation>();
    auto* attack = engine::Object::New<engine::AnimationClip>();
    attack->SetName("Attack");
    attack->length = 0.5f;
    anim->clips.emplace_back(attack);
    actor->AddComponent<game::AnimationTest>();
    RunFrames(1);
    // The press is injected first and a frame run after it, so that the component can see the key
    // go down.
    engine::InputInjector::Key(engine::KeyCode::Space, true);
    RunFrames(1);
    EXPECT_TRUE(anim->IsPlaying("Attack"));
    engine::InputInjector::Key(engine::KeyCode::Space, false);
    // 0.6 s outlasts the 0.5 s clip, so a clip that loops would still be playing at the check.
    RunSeconds(0.6);
    EXPECT_FALSE(anim->isPlaying()) << "played once";
}

}  // namespace
}  // namespace enemytest
