/*
 * Executes single AI conditions and actions directly on a machine, without waiting for an AI to
 * pick them, and checks the comparison helper on its own. The fixture loads one AI whose only
 * group has no blocks, so the record itself adds no actions to the enemy's calls. Each test sets
 * up the context, the enemy or the scripted random numbers, calls Execute, then reads the result
 * from the return value, the context, the recorded calls or the log. Steps inside a test build on
 * the state left by earlier ones, so their order matters.
 */
#include "battle/ai/AIActions.h"
#include "battle/ai/AIConditions.h"
#include "battle/ai/AIUtil.h"
#include "battle/ai/tests/AITestSupport.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "ui/GameVariablesManager.h"

#include <vector>

namespace {

using namespace aitest;
using game::AIUtil;

class AIUnits : public AIFixture {
protected:
    AIUnits() {
        Load({AI("Empty", {G("S", {})})});
        machine = Machine(0, &enemy);
    }
    // A reference to the machine's own context: what a test sets here is what the next Execute
    // sees.
    game::AIContext& Con() { return machine->GetContext(); }

    game::AIMachine* machine = nullptr;
    FakeAIEnemy* enemy = nullptr;
};

TEST(AIUtilTest, Comparisons) {
    struct Case {
        int o, one, two;
        bool expect;
    };
    // Code 7 asks for a multiple: 60 against 30 holds, 61 does not. With a zero divisor, 0 holds
    // and 5 does not. Codes 0 and 9 give false even for equal operands.
    for (const Case c : {Case{1, 3, 3, true}, Case{2, 3, 3, false}, Case{3, 4, 3, true}, Case{4, 3, 3, true},
                         Case{5, 2, 3, true}, Case{6, 4, 3, false}, Case{7, 60, 30, true}, Case{7, 61, 30, false},
                         Case{7, 0, 0, true}, Case{7, 5, 0, false}, Case{0, 1, 1, false}, Case{9, 1, 1, false}}) {
        EXPECT_EQ(AIUtil::GetValueByOptSymbol(c.o, c.one, c.two), c.expect) << c.o << " " << c.one << " " << c.two;
    }
    // The float literals pick the float overload, which differs from the int one here: 0 against 0
    // does not hold.
    EXPECT_FALSE(AIUtil::GetValueByOptSymbol(7, 0.0f, 0.0f));
    EXPECT_TRUE(AIUtil::GetValueByOptSymbol(7, 90.0f, 30.0f));
    // The percentage is taken of the third argument: 50 percent of 99 is cut to 49 and equals the
    // 49 passed in.
    EXPECT_TRUE(AIUtil::GetPercentValueByOptSymbol(1, 49, 99, 50));  // 49.5 truncated
    EXPECT_FALSE(AIUtil::GetPercentValueByOptSymbol(7, 0, 10, 50));
}

TEST_F(AIUnits, GroupRunAndTimeConditions) {
    game::CondGroupTimerTest every30(7, 30);
    game::CondGroupTimerTest never(7, 0);
    std::vector<std::uint32_t> held;
    for (std::uint32_t run = 1; run <= 90; ++run) {
        // Sets the run count by hand, so 90 group runs need no frames.
        Con().SetCounterByGroupChange(run);
        if (every30.Execute(*machine, Con())) held.push_back(run);
        EXPECT_FALSE(never.Execute(*machine, Con()));
    }
    EXPECT_EQ(held, (std::vector<std::uint32_t>{30, 60, 90}));

    // 150 hundredths crossed once: a run ending exactly at 1.5 s does not hold, the next one does.
    game::CondGroupTimerFloatTest crossing(1, 150);
    struct Step {
        float before, now;
        bool holds;
    };
    // The condition holds when before <= 1.5 < now. The third step starts past the mark, so a
    // crossing counts once and not on each later run.
    for (const Step s : {Step{1.4f, 1.5f, false}, Step{1.5f, 1.6f, true}, Step{1.6f, 1.7f, false}}) {
        Con().mLastCountFloatByPcSet_ = s.before;
        Con().mCountFloatByPcSet_ = s.now;
        EXPECT_EQ(crossing.Execute(*machine, Con()), s.holds) << s.before;
    }
    // The context still holds 1.6 and 1.7 from the last step.
    EXPECT_FALSE(game::CondGroupTimerFloatTest(7, 150).Execute(*machine, Con()));

    game::CondOnEnterGroup entered;
    Con().SetCounterByGroupChange(1);
    EXPECT_TRUE(entered.Execute(*machine, Con()));
    // The second argument picks the sense: 1 wants the previous group to be A, 0 wants it not to
    // be. Before a name is set, only the negative form holds.
    game::CondPreGroupNameTest was(std::string("A"), 1);
    game::CondPreGroupNameTest wasNot(std::string("A"), 0);
    EXPECT_FALSE(was.Execute(*machine, Con()));
    EXPECT_TRUE(wasNot.Execute(*machine, Con()));
    Con().SetPreGroupName("A");
    EXPECT_TRUE(was.Execute(*machine, Con()));
}

TEST_F(AIUnits, ContextRandomHpAndVariableConditions) {
    game::CondContextDataInGameTest missing("m", 1, -1);
    // A key that was never set reads as -1, so "equals -1" holds for it.
    EXPECT_TRUE(missing.Execute(*machine, Con()));
    EXPECT_EQ(Con().Get("m"), -1);
    EXPECT_EQ(Con().Get("absent"), -1);
    // Checked after the Get above, which shows that reading a key does not create it.
    EXPECT_FALSE(Con().Contains("absent"));

    // Each Execute below uses up one scripted number: 0.1 of 100 falls under 30, 0.9 does not.
    engine::Random::Script({0.1, 0.9});
    game::CondRandomValueTest thirty(30, 100);
    EXPECT_TRUE(thirty.Execute(*machine, Con()));
    EXPECT_FALSE(thirty.Execute(*machine, Con()));

    // Strictly below: with a maximum of 1000, 499 passes and 500 fails. A maximum of 0 must give
    // false, not a division.
    game::CondEnemyHpPercentTest below50(5, 50);
    enemy->maxHp = 1000;
    enemy->hp = 499;
    EXPECT_TRUE(below50.Execute(*machine, Con()));
    enemy->hp = 500;
    EXPECT_FALSE(below50.Execute(*machine, Con()));
    enemy->maxHp = 0;
    EXPECT_FALSE(below50.Execute(*machine, Con()));

    game::CondGameVariablesTest unknown(1, 0, "NoSuchVariable");
    EXPECT_FALSE(unknown.Execute(*machine, Con()));
    // Run a second time on purpose: the unknown name must be warned about once, not on every
    // evaluation.
    EXPECT_FALSE(unknown.Execute(*machine, Con()));
    EXPECT_EQ(log.Count("no game variable \"NoSuchVariable\"", engine::LogLevel::Warning), 1u);
}

TEST_F(AIUnits, AnimationStateFallsBackToTheGroupRuns) {
    game::CondAniActionStateTest over(2);
    game::CondAniActionStateTest circle(1);
    Con().SetCounterByGroupChange(10);
    EXPECT_FALSE(over.Execute(*machine, Con()));
    Con().SetCounterByGroupChange(20);
    EXPECT_FALSE(over.Execute(*machine, Con()));
    enemy->hasAnimator = true;
    enemy->playOver = true;
    // The run count is still 20, which was not enough without an animator; now the enemy's own
    // answer decides.
    EXPECT_TRUE(over.Execute(*machine, Con()));
    Con().SetCounterByGroupChange(82);
    EXPECT_TRUE(circle.Execute(*machine, Con()));
    EXPECT_TRUE(log.Contains("请注意 AI 状态使用了 eCircle"));
}

TEST_F(AIUnits, ContextAndEnemyActions) {
    // An absent key is added to as if it were 0, giving 5, although Get reports -1 for it. A
    // stored -1 is a real value, so "w" ends at 4.
    game::ActionSetGameDataInContextEx add("v", 1, 5);
    add.Execute(*machine, Con());
    EXPECT_EQ(Con().Get("v"), 5);
    Con().Set("w", -1);
    game::ActionSetGameDataInContextEx addW("w", 1, 5);
    addW.Execute(*machine, Con());
    EXPECT_EQ(Con().Get("w"), 4);
    game::ActionSetGameDataInContextEx set("v", 0, 9);
    set.Execute(*machine, Con());
    EXPECT_EQ(Con().Get("v"), 9);

    // With this type, action 4 also sets the laser length, while action 5 only plays; the expected
    // list below shows both.
    enemy->infoType = 6;
    game::ActionPlayAniActionAndPlayState(4, 0).Execute(*machine, Con());
    game::ActionPlayAniActionAndPlayState(5, 0).Execute(*machine, Con());
    game::ActionSetObjectInvincible(30).Execute(*machine, Con());
    game::ActionSetObjectInvincibleToggle(0).Execute(*machine, Con());
    game::ActionSetObjectInvincibleToggle(1).Execute(*machine, Con());
    // The action number comes first and the emitter last, the reverse of the recorded "play 2,3".
    game::ActionPlayAniActionAndPlayStateByEmitterIndex(3, 0, 2).Execute(*machine, Con());
    game::ActionObjectDie().Execute(*machine, Con());
    EXPECT_EQ(enemy->calls, (std::vector<std::string>{"play 4", "laser 1.4", "play 5", "ignore 0.50", "invincible",
                                                      "hittable", "play 2,3", "die"}));

    enemy->calls.clear();
    // The action is a temporary, gone at the end of this statement, yet the colliders come back on
    // many frames later, so the pending step cannot depend on the action object.
    game::ActionDisableEnemyCollider(30).Execute(*machine, Con());
    RunFrames(1);
    EXPECT_EQ(enemy->calls, std::vector<std::string>{"colliders off"});
    RunFrames(30);
    EXPECT_EQ(enemy->calls, (std::vector<std::string>{"colliders off", "colliders on"}));
}

TEST_F(AIUnits, EmitterIndexSkipsTheMainEmitter) {
    struct Case {
        int main;
        int expectStopped;
    };
    // Emitters other than the main one are numbered from 1. With main 3, number 2 is position 1;
    // with main 1, position 1 is skipped and number 2 is position 2. A main index of -1 matches no
    // emitter, and 2 is then the plain position.
    for (const Case c : {Case{3, 1}, Case{1, 2}, Case{-1, 2}}) {
        engine::GameObject* holder = Make("Weapon", machine->transform());
        auto* group = holder->AddComponent<game::BulletEmitterGroup>();
        auto* asset = engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>();
        asset->mMainEmitterIndex_ = c.main;
        group->mBulletEmitterGroupAsset_ = asset;
        for (int i = 0; i < 4; ++i)
            group->mBulletEmitterObjects_.emplace_back(
                Make("E", holder->transform())->AddComponent<game::BulletEmitter>());
        game::ActionInactiveEmitter stop(2);
        stop.Execute(*machine, Con());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(group->mBulletEmitterObjects_[i]->Actived(), i != c.expectStopped) << c.main << " " << i;
        // Removed at once because no frame runs between cases, and the next case must find only
        // its own group under the machine.
        engine::Object::DestroyImmediate(holder);
    }
}

TEST_F(AIUnits, ResourcePathsStayUnderTheRoot) {
    game::ActionPlaySound("../x").Execute(*machine, Con());
    game::ActionCreatePrefabObject("../x", 0, 0, 0, 0).Execute(*machine, Con());
    game::ActionCreatePrefabObject("/etc/passwd", 0, 0, 0, 1).Execute(*machine, Con());
    // One error for each of the three calls: two paths that climb out of the root and one absolute
    // path. None of them may leave a child behind.
    EXPECT_EQ(log.Count("refused", engine::LogLevel::Error), 3u) << log.Text();
    EXPECT_EQ(machine->transform()->childCount(), 0);

    // Offsets are in hundredths of a unit, so -50 becomes a local y of -0.5.
    game::ActionCreatePrefabObject made("Bullets/Effects/HitSpark", 100, -50, 0, 0);
    made.Execute(*machine, Con());
    // An ASSERT, since GetChild(0) below needs the child to exist.
    ASSERT_EQ(machine->transform()->childCount(), 1);
    EXPECT_NEAR(machine->transform()->GetChild(0)->localPosition().y, -0.5f, 1e-5);
}

TEST_F(AIUnits, ChangeGameVariableAndItsCondition) {
    game::GameVariablesManager* variables = game::GameVariablesManager::GetInstance();
    ASSERT_TRUE(variables);
    variables->InitWhenEngineStart();
    // Built before the variable changes, so it passes only if the value is read at Execute and not
    // at construction.
    game::CondGameVariablesTest boss(1, 3, "TuitionBoss");
    game::ActionChangeGameVariable("TuitionBoss", 3).Execute(*machine, Con());
    EXPECT_TRUE(boss.Execute(*machine, Con()));
}

}  // namespace
