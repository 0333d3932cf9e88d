// Every kind of call from the engine into game code contains an exception: the callee's error is logged, the next
// callee runs, the frame ends, the next frame runs and Runtime::Reset leaves a clean engine.

#include "platform/anim/SignalReceiver.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graph/ActionTask.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/graph/Graph.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "platform/net/HttpRequest.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/sdk/Sdk.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {
namespace {

using namespace engine;
using Hook = std::function<void()>;

// A behaviour whose hooks, message handler, click and trigger handlers are set by the test.
class Scripted : public Behaviour, public IPointerClickHandler, public ITriggerHandler2D {
public:
    // A hook left empty is skipped, so a test sets just the ones it is about. The `ping` hook has
    // two ways in: the "Ping" message handler and the Pings graph action.
    Hook awake, onEnable, start, fixedUpdate, update, lateUpdate, onDisable, onDestroy, onPause, ping, click, trigger;

    void Awake() override { Call(awake); }
    void OnEnable() override { Call(onEnable); }
    void Start() override { Call(start); }
    void FixedUpdate() override { Call(fixedUpdate); }
    void Update() override { Call(update); }
    void LateUpdate() override { Call(lateUpdate); }
    void OnDisable() override { Call(onDisable); }
    void OnDestroy() override { Call(onDestroy); }
    void OnApplicationPause(bool) override { Call(onPause); }
    void OnPointerClick(PointerEventData&) override { Call(click); }
    void OnTriggerEnter2D(Collider2D*) override { Call(trigger); }
    void Ping() { Call(ping); }

    // Ping overrides nothing, so it has to be registered under its name for SendMessage("Ping") to
    // find it.
    static void Reflect(TypeBuilder<Scripted>& t) { t.Handler("Ping", &Scripted::Ping); }

private:
    // Invoking an empty std::function throws std::bad_function_call. Without the test for an empty
    // hook, every unset hook would add an error line of its own and upset the error counts.
    static void Call(const Hook& h) {
        if (h) h();
    }
};

// The text "boom" is part of the log line the tests look for. As a plain function it converts to a
// Hook and can also be handed directly to systems, tweens, listeners and the main-thread queue.
void Throw() {
    throw std::runtime_error("boom");
}

// A graph action that runs its agent's `ping` hook.
class Pings : public ActionTask<Scripted> {
public:
    static void Reflect(TypeBuilder<Pings>& t) { t.Base<ActionTask<Scripted>>(); }

protected:
    // Runs the hook directly, without the empty check in Scripted::Call, so `ping` must be set on
    // the agent before its graph runs.
    void OnExecute() override { agent()->ping(); }
};

// A data asset whose Awake throws when `fail` is set, and whose "boom" field throws when it is read.
class Loaded : public DataAsset {
public:
    // Static because the loader creates the instances, so a test has no object to set a hook on
    // beforehand. It is shared by every Loaded asset and must be cleared when a case ends.
    static inline Hook awake;
    bool fail = false;
    static void Reflect(TypeBuilder<Loaded>& t) {
        // The two entries fail at different points. "fail" is a plain field that loads normally
        // and makes Awake throw later, while "boom" throws from its setter as the file's value is
        // applied. The first is logged against Loaded.Awake, the second against the load itself.
        t.Field("fail", &Loaded::fail)
            .Property(
                "boom", [](const Loaded&) { return 0; }, [](Loaded&, int) { Throw(); });
    }

protected:
    void Awake() override {
        // Tested before the shared hook, so a failing asset never counts as the next callee even
        // though both assets see the same `awake`.
        if (fail) Throw();
        if (awake) awake();
    }
};

// What a case arranges with: `next` is the callee after the one that throws; `act` runs once, inside the first
// frame's Update; `cleanup` undoes what outlives Runtime::Reset.
struct Probe {
    bool ran = false;
    // Captures this probe's address, and so does each copy of the hook. The probe must therefore
    // stay where it is and outlive whatever the case registers with it.
    Hook next = [this] { ran = true; };
    // Stays empty when the callee is reached without help, as with Awake, Start or Update, or when
    // `arrange` has already queued the call.
    Hook act;
    // Run after the checks and before Runtime::Reset.
    std::vector<Hook> cleanup;
    // Held by the probe because the files are written in `arrange` but may be read in a later
    // frame, after `arrange` has returned.
    std::unique_ptr<TempResRoot> res;  // for cases that load files
};

using Member = Hook Scripted::*;

// Two behaviours on "Pair", set up while inactive and then activated: the first's `hook` throws, the second's is
// the next callee.
Scripted* Pair(Probe& p, Member hook) {
    GameObject* g = GameObject::Create("Pair");
    // On an active object Awake and OnEnable would run as the components are added, before their
    // hooks are set.
    g->SetActive(false);
    auto* first = g->AddComponent<Scripted>();
    auto* second = g->AddComponent<Scripted>();
    first->*hook = Throw;
    second->*hook = p.next;
    // For the Awake and OnEnable cases the throw happens in this call, outside any frame. Both
    // components exist by now, so the second one's hook is the next to run.
    g->SetActive(true);
    return first;
}

// The wait comes first so that the exception leaves the routine when it is resumed in a later
// frame, not while it is being started.
Routine Throws() {
    co_await NextFrame();
    Throw();
}

Routine WaitsOnAThrowingCondition() {
    int calls = 0;
    // `calls` and the condition both live in the coroutine's frame, so the reference stays valid
    // while the routine is suspended. Call 1 returns false and suspends the routine; call 2
    // throws, which is why the expected log text ends in "wait condition".
    const WaitUntil never([&calls] {
        if (++calls > 1) Throw();  // the first test runs inside the routine, the later ones in the scheduler
        return false;
    });
    co_await never;
}

// Takes the hook by value, since a coroutine keeps its own copy of such a parameter across waits.
// It waits two frames to Throws' one, so it finishes after the other routine has failed.
Routine Marks(Hook next) {
    co_await NextFrame();
    co_await NextFrame();
    next();
}

// Loads "Data/Fails" (`text`) twice, then "Data/Next", whose Awake is the next callee: a load that threw leaves its
// file loadable.
void LoadsTwiceThenNext(Probe& p, const char* text) {
    p.res = std::make_unique<TempResRoot>();
    p.res->Write("Data/Fails.json", text);
    p.res->Write("Data/Next.json", R"({"$type": "Loaded"})");
    Loaded::awake = p.next;
    // The static hook points into the probe, which dies with the test; left set, it would be
    // called by the next case that loads this type.
    p.cleanup = {[] { Loaded::awake = nullptr; }};
    p.act = [] {
        // The failing path is requested twice on purpose: a file stuck in a loading state after
        // the first throw would spoil the second request.
        for (const char* path : {"Data/Fails", "Data/Fails", "Data/Next"}) Resources::LoadAsync<Loaded>(path);
    };
}

struct Case {
    std::string name;
    // Goes between "Exception in " and ": boom", so it must match the engine's wording exactly,
    // quotes included.
    std::string logged;  // every error line of the case names this callee
    std::function<void(Probe&)> arrange;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<Case>& Cases() {
    // Built once, at the first call. State that belongs to one run goes in the Probe passed to
    // `arrange`, not in the table.
    static const std::vector<Case> cases = {
        {"Awake", "Scripted.Awake on 'Pair'", [](Probe& p) { Pair(p, &Scripted::awake); }},
        {"OnEnable", "Scripted.OnEnable on 'Pair'", [](Probe& p) { Pair(p, &Scripted::onEnable); }},
        {"Start", "Scripted.Start on 'Pair'", [](Probe& p) { Pair(p, &Scripted::start); }},
        {"FixedUpdate", "Scripted.FixedUpdate on 'Pair'", [](Probe& p) { Pair(p, &Scripted::fixedUpdate); }},
        {"Update", "Scripted.Update on 'Pair'", [](Probe& p) { Pair(p, &Scripted::update); }},
        {"LateUpdate", "Scripted.LateUpdate on 'Pair'", [](Probe& p) { Pair(p, &Scripted::lateUpdate); }},
        {"OnDisable", "Scripted.OnDisable on 'Pair'",
         [](Probe& p) {
             GameObject* g = Pair(p, &Scripted::onDisable)->gameObject();
             p.act = [g] { g->SetActive(false); };
         }},
        {"OnDestroy", "Scripted.OnDestroy on 'Pair'",
         [](Probe& p) {
             GameObject* g = Pair(p, &Scripted::onDestroy)->gameObject();
             p.act = [g] { Object::Destroy(g); };
         }},
        {"OnApplicationPause", "Scripted.OnApplicationPause on 'Pair'",
         [](Probe& p) {
             Pair(p, &Scripted::onPause);
             // Nothing in the case lifts the pause again, so the frame count must go on rising
             // while paused.
             p.act = [] { Runtime::SetPaused(true); };
         }},
        {"SendMessage", "Scripted.Ping on 'Pair'",
         [](Probe& p) {
             GameObject* g = Pair(p, &Scripted::ping)->gameObject();
             p.act = [g] { g->SendMessage("Ping"); };
         }},
        {"SdkMessage", "Scripted.Ping on 'Pair'",
         [](Probe& p) {
             Pair(p, &Scripted::ping);
             Sdk::SendMessage("Pair", "Ping");
         }},
        {"Routine", "routine of Scripted on 'Pair'",
         [](Probe& p) {
             // The ping hooks are never called here. Pair just supplies a behaviour with the name
             // the log line needs, and both routines run on it, so one failing must not stop its
             // sibling.
             Scripted* s = Pair(p, &Scripted::ping);
             s->StartCoroutine(Throws());
             s->StartCoroutine(Marks(p.next));
         }},
        {"RoutineWaitCondition", "routine of Scripted on 'Pair' wait condition",
         [](Probe& p) {
             Scripted* s = Pair(p, &Scripted::ping);
             s->StartCoroutine(WaitsOnAThrowingCondition());
             s->StartCoroutine(Marks(p.next));
         }},
        {"System", "system 'throws'",
         [](Probe& p) {
             const SystemId a = Runtime::AddSystem(FramePhase::Update, "throws", Throw);
             const SystemId b = Runtime::AddSystem(FramePhase::Update, "next", p.next);
             // The throwing system runs every frame, so if it survived the reset the final check
             // for zero errors would fail.
             p.cleanup = {[a] { Runtime::RemoveSystem(a); }, [b] { Runtime::RemoveSystem(b); }};
         }},
        {"MainThreadTask", "main-thread task",
         [](Probe& p) {
             MainThread::Post(Throw);
             MainThread::Post(p.next);
         }},
        {"SceneLoaded", "sceneLoaded handler",
         [](Probe& p) {
             SceneManager::RegisterScene("Next", [](Scene&) {});
             SceneManager::sceneLoaded.Add([](Scene*) { Throw(); });
             SceneManager::sceneLoaded.Add([next = p.next](Scene*) { next(); });
             // Additive, so the scene that holds the test's Counter and Actor stays loaded.
             p.act = [] { SceneManager::LoadScene("Next", LoadSceneMode::Additive); };
         }},
        {"SceneBuilder", "scene builder 'Broken'",
         [](Probe& p) {
             SceneManager::RegisterScene("Broken", [](Scene&) { Throw(); });
             SceneManager::RegisterScene("Next", [next = p.next](Scene&) { next(); });
             p.act = [] {
                 SceneManager::LoadScene("Broken", LoadSceneMode::Additive);
                 SceneManager::LoadScene("Next", LoadSceneMode::Additive);
             };
         }},
        {"SceneCompletion", "completion callback",
         [](Probe& p) {
             SceneManager::RegisterScene("Next", [](Scene&) {});
             p.act = [next = p.next] {
                 auto op = SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive);
                 op->completed.Add([](AsyncOperation*) { Throw(); });
                 op->completed.Add([next](AsyncOperation*) { next(); });
             };
         }},
        {"ResourceCompletion", "completion callback",
         [](Probe& p) {
             // Completion callbacks have to run for a failed load too. The failure itself must log
             // no error, because the test accepts no error lines but the callback's.
             Resources::SetFailure("Missing/Text");
             p.act = [next = p.next] {
                 auto op = Resources::LoadAsync<TextAsset>("Missing/Text");
                 op->completed.Add([](AsyncOperation*) { Throw(); });
                 op->completed.Add([next](AsyncOperation*) { next(); });
             };
         }},
        {"HttpCompletion", "completion callback",
         [](Probe& p) {
             Http::UseFake().SetReply("https://cdn.test/a", {.body = "a"});
             p.act = [next = p.next] {
                 // Here the next callee belongs to a second request, unlike the scene and resource
                 // cases, where both callbacks sit on one operation.
                 for (const Hook& then : {Hook(Throw), next}) {
                     auto request = HttpRequest::Get("https://cdn.test/a");
                     request->OnCompleted([then](AsyncOperation*) { then(); });
                     request->SendWebRequest();
                 }
             };
         }},
        {"DataAssetAwake", "Loaded.Awake on 'Fails'",
         [](Probe& p) { LoadsTwiceThenNext(p, R"({"$type": "Loaded", "fail": true})"); }},
        {"AsyncLoad", "load of \"Data/Fails\"",
         [](Probe& p) { LoadsTwiceThenNext(p, R"({"$type": "Loaded", "boom": 1})"); }},
        {"TweenCallback", "tween OnComplete",
         [](Probe& p) {
             // Static because the tweens go on using it after `arrange` has returned.
             static float value = 0;
             Tweens::To([] { return value; }, [](float v) { value = v; }, 1.0f, 0.01f).OnComplete(Throw);
             Tweens::To([] { return value; }, [](float v) { value = v; }, 1.0f, 0.01f).OnComplete(p.next);
         }},
        {"TweenSetter", "tween getter or setter",
         [](Probe& p) {
             // The setter throws while the tween is still running, long before its one second is
             // up, so no completion is involved.
             Tweens::To([] { return 0.0f; }, [](float) { Throw(); }, 1.0f, 1.0f);
             Tweens::To([] { return 0.0f; }, [next = p.next](float) { next(); }, 1.0f, 1.0f);
         }},
        {"GraphTask", "task Pings.OnExecute of graph 'Pings(Clone)' on 'Thrower'",
         [](Probe& p) {
             p.res = std::make_unique<TempResRoot>();
             p.res->Write("Graphs/Pings.json", R"({"$type": "BehaviourTree", "root": {"$type": "BTAction",
                 "action": {"$type": "Pings"}}})");
             for (bool first : {true, false}) {
                 GameObject* g = GameObject::Create(first ? "Thrower" : "Next");
                 // `ping` is set before the graph is attached, since Pings calls it without
                 // checking for an empty hook.
                 g->AddComponent<Scripted>()->ping = first ? Hook(Throw) : p.next;
                 g->AddComponent<BehaviourTreeOwner>()->SetGraph(Resources::Load<Graph>("Graphs/Pings"));
             }
         }},
        {"SignalHandler", "SignalReceiver.throws on 'Receiver'",
         [](Probe& p) {
             SignalReceiver::RegisterHandler("throws", [](SignalReceiver&, const MessageArg&) { Throw(); });
             SignalReceiver::RegisterHandler("next", [next = p.next](SignalReceiver&, const MessageArg&) { next(); });
             // Handlers are registered by name for the whole process, not on the receiver, so they
             // have to be removed by hand.
             p.cleanup = {[] { SignalReceiver::UnregisterHandler("throws"); },
                          [] { SignalReceiver::UnregisterHandler("next"); }};
             auto* receiver = GameObject::Create("Receiver")->AddComponent<SignalReceiver>();
             receiver->AddReaction("Go", "throws");
             receiver->AddReaction("Go", "next");
             p.act = [receiver] { receiver->Receive("Go"); };
         }},
        {"TriggerCallback", "Scripted.OnTriggerEnter2D on 'Pair'",
         [](Probe& p) {
             // No `act` is needed: both objects stay at their default position, so the colliders
             // overlap as soon as physics steps. The rigidbody is there because a trigger contact
             // needs one on at least one side.
             GameObject* g = Pair(p, &Scripted::trigger)->gameObject();
             g->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
             g->AddComponent<Rigidbody2D>();
             GameObject::Create("Other")->AddComponent<CircleCollider2D>();
         }},
        {"ButtonListener", "UI listener",
         [](Probe& p) {
             auto* button = GameObject::Create("Button")->AddComponent<Button>();
             button->onClick().AddListener(Throw);
             button->onClick().AddListener(p.next);
             p.act = [button] { button->Press(); };
         }},
        {"PointerHandler", "Scripted.OnPointerClick on 'Pair'",
         [](Probe& p) {
             GameObject* g = Pair(p, &Scripted::click)->gameObject();
             p.act = [g] {
                 PointerEventData data;
                 ExecuteEvents::Execute<IPointerClickHandler>(g,
                                                              [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
             };
         }},
    };
    return cases;
}

class GameCallTest : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    // Counts frames through a behaviour's Update: the frame loop still runs behaviours after the throw.
    static Scripted* Counter(int& frames) {
        auto* c = GameObject::Create("Counter")->AddComponent<Scripted>();
        // Keeps a reference to the caller's variable, which must live for as long as frames are
        // run.
        c->update = [&frames] { ++frames; };
        return c;
    }
};

TEST_P(GameCallTest, TheThrowIsLoggedAndTheEngineGoesOn) {
    const Case& c = GetParam();
    int frames = 0;
    Counter(frames);
    Probe probe;
    c.arrange(probe);
    bool acted = false;
    auto* actor = GameObject::Create("Actor")->AddComponent<Scripted>();
    actor->update = [&] {
        // Were an exception to escape `act`, it would be logged against Scripted.Update on 'Actor'
        // and fail the comparison of error counts below.
        if (probe.act && !acted) probe.act();
        acted = true;
    };

    RunFrames(3);  // fixed steps, async completions and two-frame routines all come due by the third frame
    EXPECT_TRUE(probe.ran) << "the next callee did not run";
    // Needed beside the next check, which would also hold at 0 == 0 if the throw had vanished
    // without a log line.
    EXPECT_GE(log.ErrorCount(), 1u);
    // Compares the two counts instead of expecting one error, because some callees throw
    // repeatedly: a system that throws in three frames gives 3 on both sides. An error from
    // anywhere else raises just the left side.
    EXPECT_EQ(log.ErrorCount(), log.Count("Exception in " + c.logged + ": boom", LogLevel::Error)) << log.Text();
    // An exception that unwound through the frame loop could leave this flag set.
    EXPECT_FALSE(Runtime::IsInFrame());
    EXPECT_EQ(frames, 3);
    RunFrames(1);
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(log.Contains("inside a frame"));

    for (const Hook& undo : probe.cleanup) undo();
    Runtime::Reset();
    log.Clear();
    int fresh = 0;
    // A new counter in the emptied engine: two frames must give exactly 2, with no error left over
    // from the case.
    Counter(fresh);
    RunFrames(2);
    EXPECT_EQ(fresh, 2);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKindOfCall, GameCallTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.name; });

using FailedAwakeTest = EngineTest;

// A behaviour whose Awake threw stays on its object, inactive for the rest of its hooks and for messages.
TEST_F(FailedAwakeTest, LeavesTheBehaviourInTheSceneWithoutHooks) {
    std::vector<std::string> calls;
    GameObject* g = GameObject::Create("Half");
    g->SetActive(false);
    auto* half = g->AddComponent<Scripted>();
    half->awake = Throw;
    // Each of these hooks records a call, so `calls` must still be empty at the end, whatever is
    // done to the object below.
    for (Member m : {&Scripted::onEnable, &Scripted::start, &Scripted::update, &Scripted::onDisable,
                     &Scripted::onDestroy, &Scripted::ping, &Scripted::onPause, &Scripted::click})
        half->*m = [&calls] { calls.push_back("hook"); };
    // Awake throws here, before the first frame.
    g->SetActive(true);

    RunFrames(2);
    // The faulted behaviour is the object's one possible receiver and must not answer, so a
    // missing receiver is allowed for.
    g->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver);
    PointerEventData data;
    ExecuteEvents::Execute<IPointerClickHandler>(g, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    Runtime::SetPaused(true);
    // For a healthy behaviour, switching it and then its object off and on would run OnDisable and
    // OnEnable. The second activation must not try Awake again either, which the count of one log
    // line at the end confirms.
    half->SetEnabled(false);
    half->SetEnabled(true);
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_TRUE(half->IsFaulted());
    EXPECT_FALSE(half->isActiveAndEnabled());
    EXPECT_EQ(g->GetComponent<Scripted>(), half);
    // Destroyed at once so that a wrongly run OnDestroy would be recorded before `calls` is
    // checked. `half` is not to be used after this.
    Object::DestroyImmediate(g);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count("Exception in Scripted.Awake on 'Half': boom"), 1u);
}

}  // namespace
}  // namespace testsupport

// Registration lets the engine find these types by name: the JSON in the cases says "Loaded" and
// "Pings" without a namespace.
ENGINE_REGISTER_TYPE(testsupport::Scripted)
ENGINE_REGISTER_TYPE(testsupport::Loaded)
ENGINE_REGISTER_TASK(testsupport::Pings)
