#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::particle_test {

class StopListener : public Behaviour {
public:
    int stops = 0;
    void OnStopped() { ++stops; }
    static void Reflect(TypeBuilder<StopListener>& t) { t.Handler("stopped", &StopListener::OnStopped); }
};

}  // namespace engine::particle_test

ENGINE_REGISTER_TYPE(engine::particle_test::StopListener)

namespace engine::particle_test {
namespace {

class ParticleSystemTest : public testsupport::EngineTest {
protected:
    // A 1 s effect with events listed out of time order; each firing is logged with the frame.
    ParticleSystem* MakeEffect(bool loop) {
        GameObject* g = Make("FX_Convey");
        listener = g->AddComponent<StopListener>();
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.duration = 1;
        ps->main.loop = loop;
        ps->main.startLifetime = 0.5f;
        ps->main.stopAction = ParticleSystemStopAction::Callback;
        ps->events = {{0.5f, "CreateEnemy"}, {0.2f, "Flash"}, {0.0f, "Begin"}};
        subs.push_back(ps->eventReached.Subscribe(
            [this](const std::string& name) { fired.push_back(fmt::format("{} @{}", name, Time::frameCount())); }));
        return ps;
    }
    std::vector<std::string> fired;
    std::vector<Subscription> subs;
    StopListener* listener = nullptr;
};

TEST_F(ParticleSystemTest, EventsFireInTimeOrderOncePerPlayAndLoop) {
    ParticleSystem* ps = MakeEffect(true);  // plays on awake
    RunFrames(10, 0.1);
    ps->SetTime(0.9f);  // skips "CreateEnemy"
    RunFrames(3, 0.1);  // passes the loop end again: the events fire again from the start
    EXPECT_EQ(fired, (std::vector<std::string>{"Begin @1", "Flash @2", "CreateEnemy @5", "Begin @10", "Begin @11",
                                               "Flash @13"}));
    // A step that passes two events fires both, the earlier first.
    fired.clear();
    ps->Restart();
    RunFrames(1, 0.3);
    EXPECT_EQ(fired, (std::vector<std::string>{"Begin @14", "Flash @14"}));
}

TEST_F(ParticleSystemTest, TheEndRunsTheStopActionOnceAndAPooledEffectReplaysOnActivation) {
    ParticleSystem* ps = MakeEffect(false);
    RunFrames(14, 0.1);  // emission ends at 1 s, the last particle dies at 1.5 s
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->time(), 1.0f);
    RunFrames(1, 0.1);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stops, 1);
    RunFrames(5, 0.1);
    EXPECT_EQ(listener->stops, 1);

    // Taken again from a pool: each activation plays from the start with its events re-armed.
    ps->gameObject()->SetActive(false);
    fired.clear();
    ps->gameObject()->SetActive(true);
    RunFrames(6, 0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"Begin @21", "Flash @22", "CreateEnemy @25"}));
}

TEST_F(ParticleSystemTest, StopClearAndTheOtherStopActions) {
    struct Case {
        ParticleSystemStopAction action;
        ParticleSystemStopBehavior behavior;
        int framesToStop;  // after Stop, at 0.1 s frames
    };
    const Case cases[] = {{ParticleSystemStopAction::Disable, ParticleSystemStopBehavior::StopEmitting, 5},
                          {ParticleSystemStopAction::Destroy, ParticleSystemStopBehavior::StopEmittingAndClear, 0}};
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeEffect(true);
        ps->main.stopAction = c.action;
        Ref<GameObject> go = ps->gameObject();
        RunFrames(2, 0.1);
        ps->Stop(true, c.behavior);
        RunFrames(c.framesToStop, 0.1);
        if (c.action == ParticleSystemStopAction::Disable) {
            EXPECT_FALSE(go->activeSelf());
        } else {
            RunFrames(1);
            EXPECT_FALSE(go);
        }
    }
    // Clear ends a system that no longer emits at once.
    ParticleSystem* ps = MakeEffect(true);
    RunFrames(1, 0.1);
    ps->Stop();
    ps->Clear();
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stops, 1);
}

}  // namespace
}  // namespace engine::particle_test
