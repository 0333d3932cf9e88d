/*
 * Pins down when the engine calls a behaviour's hooks, and how objects, searches, messages and
 * references behave around creation and destruction. Recording behaviours append "<name>.<hook>"
 * to one global list. A test builds objects, steps frames and compares what Take returns, which
 * also empties the list, so each comparison covers what happened since the previous one. Other
 * helper behaviours create or destroy things from inside their own hooks, so that the engine's
 * walks over objects and behaviours are changed while still in progress.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Global, so that what OnDestroy records can still be read after its behaviour is gone. SetUp
// clears it, because it would otherwise carry events from one test into the next.
std::vector<std::string> g_events;

// Records every hook as "<object name>.<hook>".
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Tells apart two recorders on the same object; when it is empty, the object's name is used.
    // On an active object AddComponent runs Awake and OnEnable before it returns, so a label
    // assigned afterwards comes too late for those two events. Subclasses therefore set theirs in
    // the constructor.
    std::string label;

protected:
    void Note(const char* hook) { g_events.push_back((label.empty() ? name() : label) + "." + hook); }
};

class SecondRecorder : public Recorder {
public:
    SecondRecorder() { label = "B"; }
};

// Adds a SecondRecorder from inside its own Awake.
class AddsInAwake : public Recorder {
public:
    void Awake() override {
        Note("Awake");
        // The nested call runs the new component's Awake and OnEnable in full before it returns,
        // which is why both are logged between "Awake" and "AwakeEnd".
        gameObject()->AddComponent<SecondRecorder>();
        Note("AwakeEnd");
    }
};

// Spawns a recorder object during its first Update.
class Spawner : public Behaviour {
public:
    void Update() override {
        // The flag limits this to one object. Without it each later frame would spawn another and
        // spoil the expected lists.
        if (spawned) return;
        spawned = true;
        g_events.push_back("spawned");
        GameObject::Create("Spawned")->AddComponent<Recorder>();
    }
    bool spawned = false;
};

// Spawns a recorder object in its Start.
class SpawnsInStart : public Behaviour {
public:
    void Start() override { GameObject::Create("Spawned")->AddComponent<Recorder>(); }
};

// Spawns a recorder object during its first Update and destroys it at once (deferred).
class SpawnsAndDestroys : public Behaviour {
public:
    void Update() override {
        // exchange sets the flag and returns its old value, so the first Update gets past this
        // line and later ones return.
        if (std::exchange(spawned, true)) return;
        GameObject* g = GameObject::Create("Spawned");
        g->AddComponent<Recorder>();
        // The object is already awake and enabled when it is marked, since AddComponent did both.
        // It therefore gets OnDisable and OnDestroy when the frame's destruction step runs.
        Destroy(g);
    }
    bool spawned = false;
};

class ThirdRecorder : public Recorder {
public:
    ThirdRecorder() { label = "C"; }
};

// While `meddle` is set, its OnEnable destroys the object's SecondRecorder and adds a ThirdRecorder, and its
// OnDisable destroys the ThirdRecorder: the walk in progress must keep to the behaviours it started with.
class Meddler : public Recorder {
public:
    void OnEnable() override {
        Note("OnEnable");
        if (!meddle) return;
        // ThirdRecorder derives from Recorder and not from SecondRecorder, so this lookup cannot
        // pick up the component added on the next line.
        DestroyImmediate(GetComponent<SecondRecorder>());
        gameObject()->AddComponent<ThirdRecorder>();
    }
    void OnDisable() override {
        Note("OnDisable");
        if (meddle) DestroyImmediate(GetComponent<ThirdRecorder>());
    }
    bool meddle = false;
};

class Early : public Recorder {
public:
    // A lower number updates earlier. Types that give no order, such as Recorder, fall between
    // -100 and 100.
    static void Reflect(TypeBuilder<Early>& t) { t.ExecutionOrder(-100); }
};
class Late : public Recorder {
public:
    static void Reflect(TypeBuilder<Late>& t) { t.ExecutionOrder(100); }
};

class Receiver : public Behaviour {
public:
    void OnPay(int amount) { total += amount; }
    void OnName(const std::string& s) { last = s; }
    void Ping() { ++pings; }
    static void Reflect(TypeBuilder<Receiver>& t) {
        // Messages find their method through these strings, so a method left out here cannot be
        // reached by SendMessage, whatever its name.
        t.Handler("OnPay", &Receiver::OnPay).Handler("OnName", &Receiver::OnName).Handler("Ping", &Receiver::Ping);
    }
    int total = 0;
    int pings = 0;
    std::string last;
};

class DerivedReceiver : public Receiver {
public:
    // Base brings in the handlers registered for Receiver. C++ inheritance alone does not put them
    // in this type's own table.
    static void Reflect(TypeBuilder<DerivedReceiver>& t) { t.Base<Receiver>(); }
};

// Registration applies the Reflect settings and makes a type reachable by its name, as in
// AddComponent("Receiver") below. Recorder is not registered and still works through the template
// calls.
ENGINE_REGISTER_TYPE(Early)
ENGINE_REGISTER_TYPE(Late)
ENGINE_REGISTER_TYPE(Receiver)
ENGINE_REGISTER_TYPE(DerivedReceiver)

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so whatever hooks it might cause to run are cleared along
        // with older events.
        testsupport::EngineTest::SetUp();
        g_events.clear();
    }
    // Events since the last call.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFramesRunHooksInOrder) {
    Make("A")->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));
    // 1/60 s frames with a 0.02 s fixed step: the first frame has no fixed step.
    RunFrames(1);
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
    // One frame adds 0.0167 s, which is less than the fixed step of 0.02. After the second frame
    // 0.0333 s have built up, enough for one step, and that step runs before Update.
    RunFrames(1);
    EXPECT_EQ(Take(), (Events{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsAwakeAndEnableInTurn) {
    GameObject* g = Make("A");
    // Made inactive before the components are added, so that Awake is held back until both labels
    // are set.
    g->SetActive(false);
    auto* r1 = g->AddComponent<Recorder>();
    auto* r2 = g->AddComponent<Recorder>();
    r1->label = "R1";
    r2->label = "R2";
    EXPECT_TRUE(Take().empty()) << "inactive objects wait for their first activation";
    g->SetActive(true);
    // Each component gets its Awake and OnEnable before the next one's Awake. R1 therefore cannot
    // count on R2 being awake in its own OnEnable.
    EXPECT_EQ(Take(), (Events{"R1.Awake", "R1.OnEnable", "R2.Awake", "R2.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAwakeIsReadyBeforeTheCallerEnables) {
    Make("A")->AddComponent<AddsInAwake>();
    EXPECT_EQ(Take(), (Events{"A.Awake", "B.Awake", "B.OnEnable", "A.AwakeEnd", "A.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    Make("S")->AddComponent<Spawner>();
    RunFrames(1);
    EXPECT_EQ(Take(), (Events{"spawned", "Spawned.Awake", "Spawned.OnEnable"}))
        << "no Start or LateUpdate in the frame it was made";
    // The fixed step comes first in this frame, so Start is called ahead of FixedUpdate and not
    // just ahead of Update.
    RunFrames(1);
    EXPECT_EQ(Take(), (Events{"Spawned.Start", "Spawned.FixedUpdate", "Spawned.Update", "Spawned.LateUpdate"}))
        << "it starts at its first fixed step";
}

TEST_F(LifecycleTest, ObjectMadeDuringStartStartsInTheSameStep) {
    Make("S")->AddComponent<SpawnsInStart>();
    Take();
    // An object added while the starts are being run is still picked up by the same pass, and so
    // takes part in the whole of this first frame.
    RunFrames(1);
    EXPECT_EQ(Take(),
              (Events{"Spawned.Awake", "Spawned.OnEnable", "Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, MadeAndDestroyedWithinAFrameAwakesAndIsDestroyedWithoutStart) {
    Make("S")->AddComponent<SpawnsAndDestroys>();
    // Start would have come in the second frame, but the object is gone at the end of the first.
    // The further frames show that nothing of it is called later.
    RunFrames(3);
    EXPECT_EQ(Take(), (Events{"Spawned.Awake", "Spawned.OnEnable", "Spawned.OnDisable", "Spawned.OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesAndStartWaits) {
    auto* r = Make("A")->AddComponent<Recorder>();
    r->SetEnabled(false);
    // Drops the Awake, OnEnable and OnDisable from the set-up, so that the check below sees just
    // the three frames.
    Take();
    RunFrames(3);
    EXPECT_TRUE(Take().empty());
    // Enabling calls OnEnable at once, whereas Start waits for the next frame.
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Events{"A.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(Take().front(), "A.Start");
}

TEST_F(LifecycleTest, AwakeRunsOnADisabledComponentOfAnActiveObject) {
    GameObject* g = Make("A");
    g->SetActive(false);
    auto* r = g->AddComponent<Recorder>();
    // Being disabled holds back OnEnable but not Awake, which depends on the object being active.
    r->SetEnabled(false);
    g->SetActive(true);
    EXPECT_EQ(Take(), (Events{"A.Awake"}));
}

TEST_F(LifecycleTest, SetActiveUnderInactiveParentOnlySetsActiveSelf) {
    GameObject* parent = Make("P");
    GameObject* child = Make("C", parent->transform());
    child->AddComponent<Recorder>();
    parent->SetActive(false);
    child->SetActive(false);
    Take();
    // The child's own flag changes, but its parent is still inactive, so no hook runs until the
    // parent comes back.
    child->SetActive(true);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // Awake is missing because it already ran when the component was added to an active object. It
    // runs once in a behaviour's life.
    EXPECT_EQ(Take(), (Events{"C.OnEnable"}));
}

TEST_F(LifecycleTest, UpdateOrderFollowsExecutionOrderThenFirstEnabling) {
    Make("L")->AddComponent<Late>();
    Make("N1")->AddComponent<Recorder>();
    Make("E")->AddComponent<Early>();
    auto* n2 = Make("N2")->AddComponent<Recorder>();
    RunFrames(1);
    // Disabling and enabling again must not queue the behaviour as if it were new.
    n2->SetEnabled(false);
    n2->SetEnabled(true);  // keeps the place of its first enabling
    Take();
    RunFrames(1);
    Events updates;
    for (auto& e : Take())
        if (e.ends_with(".Update")) updates.push_back(e);
    // Late was made first and Early third, so the order given in Reflect outweighs the order of
    // creation. Creation order settles the two recorders with equal order.
    EXPECT_EQ(updates, (Events{"E.Update", "N1.Update", "N2.Update", "L.Update"}));
}

TEST_F(LifecycleTest, DeferredDestroyRunsInTheDestructionStep) {
    GameObject* g = Make("A");
    g->AddComponent<Recorder>();
    Ref<GameObject> ref(g);
    RunFrames(1);
    Take();
    // The marked object still lives through the coming frame: its update hooks run as usual, and
    // OnDisable and OnDestroy follow at the end.
    Object::Destroy(g);
    EXPECT_TRUE(ref) << "a deferred destroy keeps the object until the end of the frame";
    Object::Destroy(g);  // repeats are no-ops
    RunFrames(1);
    EXPECT_EQ(Take(), (Events{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    // A reference to a destroyed object behaves as null in each way of asking: as a condition, in
    // a comparison and through get().
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, ImmediateDestroyActsAtOnce) {
    GameObject* g = Make("A");
    auto* r = g->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Take();
    Object::DestroyImmediate(g);
    EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref) << "component refs die with their object";
    // Further frames must not bring back any hook of the destroyed behaviour, which would happen
    // if a frame list still held it.
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    // A null argument is accepted and does nothing.
    Object::DestroyImmediate(static_cast<Object*>(nullptr));
}

// Liveness by address through growth of the store and long churn: the survivors stay live throughout.
TEST_F(LifecycleTest, LivenessHoldsWhileThousandsComeAndGo) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 20000; ++i) made.push_back(GameObject::Create("N" + std::to_string(i)));
    // Even indexes are destroyed and odd ones survive. That leaves 10,000 objects, among them
    // N19999, which is looked up at the end.
    for (std::size_t i = 0; i < made.size(); i += 2) {
        Object::DestroyImmediate(made[i]);
        EXPECT_FALSE(IsAlive(made[i])) << i;
    }
    // Asks about the odd indexes alone. After the churn below, the address of a destroyed object
    // could belong to a newer one, so a question about an even index would prove nothing.
    const auto survivorsLive = [&] {
        for (std::size_t i = 1; i < made.size(); i += 2)
            if (!IsAlive(made[i]) || !IsAlive(made[i]->transform())) return false;
        return true;
    };
    EXPECT_TRUE(survivorsLive());
    for (int i = 0; i < 20000; ++i) Object::DestroyImmediate(GameObject::Create("churn"));
    EXPECT_TRUE(survivorsLive());
    EXPECT_EQ(GameObject::Find("N19999"), made[19999]);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    Ref<GameObject> ref(Make("A"));
    // The delay counts scaled time: 0.4 s pass, then a second at scale 0 adds nothing, then 0.2 s
    // make 0.6 in total, which is past 0.5.
    Object::Destroy(ref, 0.5);
    RunSeconds(0.4);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    RunSeconds(1.0);
    EXPECT_TRUE(ref) << "no scaled time passes at time scale 0";
    Time::SetTimeScale(1);
    RunSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, CreatedAndDestroyedInOneFrameNeverStarts) {
    GameObject* g = Make("A");
    g->AddComponent<Recorder>();
    // Marking an object before the frame does not keep it out of that frame. It starts and
    // updates, and goes at the end.
    Object::Destroy(g);
    RunFrames(1);
    EXPECT_EQ(Take(),
              (Events{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}))
        << "made before the frame, it starts in it";
    GameObject* s = Make("S");
    s->AddComponent<Spawner>();
    RunFrames(1);
    Take();
    // Spawned was made during the previous frame's Update and has not started yet. The check below
    // covers one thing, that OnDestroy runs exactly once.
    Object::Destroy(GameObject::Find("Spawned"));
    RunFrames(1);
    Events got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Spawned.OnDestroy"), 1);
}

TEST_F(LifecycleTest, NeverAwokenObjectsGetNoDisableOrDestroyHooks) {
    GameObject* g = Make("A");
    g->SetActive(false);
    // Added to an inactive object, so Awake never runs, and the hooks that would undo it are left
    // out too.
    g->AddComponent<Recorder>();
    Object::DestroyImmediate(g);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyedBehavioursLeaveTheFrameLists) {
    struct Looping : Behaviour {
        Routine Loop() {
            // The loop never ends by itself, so a running count of zero at the end shows that
            // destroying the owner also ended its coroutine.
            for (;;) co_await NextFrame();
        }
    };
    for (int i = 0; i < 50; ++i) {
        auto* b = Make("L")->AddComponent<Looping>();
        b->StartCoroutine(b->Loop());
        Object::Destroy(b->gameObject());
        RunFrames(1);
    }
    RunFrames(1);
    // After 50 objects have come and gone both counts must be zero. A list that kept dead entries
    // would grow with each object made.
    EXPECT_EQ(Lifecycle::UpdateListSize(), 0u);
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(LifecycleTest, SubtreeGetsAllDisablesThenAllDestroysInPreOrder) {
    GameObject* root = Make("R");
    GameObject* a = Make("A", root->transform());
    GameObject* b = Make("B", a->transform());
    GameObject* c = Make("C", root->transform());
    // The walk visits a parent before its children: R, A, B below A, then C. All behaviours are
    // disabled before the first OnDestroy, so no OnDestroy runs while another part of the subtree
    // is still enabled.
    for (GameObject* g : {root, a, b, c}) g->AddComponent<Recorder>();
    Ref<GameObject> refB(b);
    Take();
    Object::DestroyImmediate(root);
    EXPECT_EQ(Take(), (Events{"R.OnDisable", "A.OnDisable", "B.OnDisable", "C.OnDisable", "R.OnDestroy", "A.OnDestroy",
                              "B.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(refB);
}

TEST_F(LifecycleTest, ComponentCanBeDestroyedAloneButNotTheTransform) {
    GameObject* g = Make("A");
    auto* r = g->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    // An object cannot be without its transform, so the request is refused with one error line and
    // the transform stays.
    Object::DestroyImmediate(g->transform());
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(g->transform(), nullptr);
    Take();
    // The component goes in the destruction step of the next frame, while its object and the
    // transform remain.
    Object::Destroy(r);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    Events got = Take();
    EXPECT_EQ(got.back(), "A.OnDestroy");
}

TEST_F(LifecycleTest, PauseFocusAndQuitReachEveryAwokenBehaviour) {
    struct AppHooks : Behaviour {
        void OnApplicationPause(bool p) override { g_events.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { g_events.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { g_events.push_back("quit"); }
        void OnDestroy() override { g_events.push_back("destroy"); }
    };
    // Module hooks stay registered for the whole run: they only record while this test listens.
    static bool listening = false;
    // The static initialiser runs once per process, so repeating the test does not add the hooks a
    // second time. The lambdas capture nothing and can read `listening` because it is static.
    [[maybe_unused]] static const bool registered = [] {
        Runtime::AddPauseHook([](bool p) {
            if (listening) g_events.push_back(p ? "module pause" : "module resume");
        });
        Runtime::AddQuitHook([] {
            if (listening) g_events.push_back(Application::IsQuitting() ? "module quit" : "module quit unflagged");
        });
        return true;
    }();
    listening = true;
    GameObject* g = Make("A");
    g->AddComponent<AppHooks>();
    g->SetActive(false);  // still awoken
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    // Losing focus comes before the pause, and gaining it comes after the resume. The behaviours
    // hear of each pause change before the module hooks do.
    EXPECT_EQ(Take(), (Events{"blur", "pause", "module pause", "resume", "module resume", "focus"}));
    Runtime::Quit();
    // Objects are told of the quit first, then the modules, and the objects are destroyed last. A
    // module's quit hook can therefore still find them, and it already sees IsQuitting as true.
    EXPECT_EQ(Take(), (Events{"quit", "module quit", "destroy"}));
    EXPECT_TRUE(Runtime::IsQuitting());
    EXPECT_TRUE(Application::IsQuitting());

    Runtime::Reset();
    EXPECT_FALSE(Application::IsQuitting());
    Runtime::SetPaused(true);
    // Quit destroyed the AppHooks behaviour, so the module hook is all that is left to answer.
    EXPECT_EQ(Take(), (Events{"module pause"})) << "hooks survive a reset";
    // The hooks remain registered after this test, so the flag has to go down or later pauses and
    // quits would add to the event list.
    listening = false;
}

TEST_F(LifecycleTest, MessagesReachHandlersByName) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root->transform());
    auto* r1 = root->AddComponent<Receiver>();
    auto* r2 = child->AddComponent<DerivedReceiver>();
    r1->SetEnabled(false);  // disabled behaviours still get messages

    // SendMessage stays on the one object. BroadcastMessage also goes down to the children, which
    // takes r1 to 5 + 2 = 7 and r2 to 2.
    root->SendMessage("OnPay", 5);
    EXPECT_EQ(r1->total, 5);
    EXPECT_EQ(r2->total, 0);
    root->BroadcastMessage("OnPay", 2);
    EXPECT_EQ(r1->total, 7);
    EXPECT_EQ(r2->total, 2) << "inherited handlers through Base<>";
    // Going upwards includes the sender's own object, so child and root count one ping each.
    child->SendMessageUpwards("Ping");
    EXPECT_EQ(r1->pings + r2->pings, 2);
    child->SendMessage("OnName", std::string("hello"));
    EXPECT_EQ(r2->last, "hello");

    // Emptied so that the error counts below start at zero: the missing receiver gives the first,
    // the mismatched argument the second, and DontRequireReceiver adds none.
    log.Clear();
    root->SendMessage("Missing");
    EXPECT_TRUE(log.Contains("SendMessage Missing has no receiver!"));
    root->SendMessage("Missing", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(log.ErrorCount(), 1u);
    root->SendMessage("OnPay", std::string("x"));
    EXPECT_EQ(r1->total, 7) << "a mismatched argument is refused with a log line";
    EXPECT_EQ(log.ErrorCount(), 2u);

    child->SetActive(false);
    child->SendMessage("OnPay", 100);
    EXPECT_EQ(r2->total, 2) << "inactive objects get nothing";
}

TEST_F(LifecycleTest, FindsObjectsByTypeNameAndTag) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a->transform());
    GameObject* c = Make("C");
    auto* rb = b->AddComponent<Receiver>();
    auto* rc = c->AddComponent<Receiver>();
    c->SetTag("Player");
    EXPECT_EQ(Object::FindObjectOfType<Receiver>(), rb);
    EXPECT_EQ(Object::FindObjectsOfType<Receiver>(), (std::vector<Receiver*>{rb, rc}));
    // A path names objects from parent to child. A leading slash asks for an object at the top
    // level, so "/B" finds nothing, because B sits below A.
    EXPECT_EQ(GameObject::Find("A/B"), b);
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(GameObject::Find("/B"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), c);
    // This makes B inactive in the hierarchy as well. Searches then pass over it unless asked to
    // include inactive objects, and the other Receiver becomes the first answer.
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Receiver>(), rc);
    EXPECT_EQ(Object::FindObjectOfType<Receiver>(true), rb);
    EXPECT_EQ(a->transform()->Find("B"), b->transform()) << "Transform::Find includes inactive";
}

TEST_F(LifecycleTest, SearchesAnswerInInstanceIdOrderNotTreeOrder) {
    GameObject* first = Make("First");
    GameObject* older = Make("X");
    GameObject* newer = Make("X", first->transform());  // earlier in the tree, later in ids
    older->SetTag("Player");
    newer->SetTag("Player");
    auto* rOlder = older->AddComponent<Receiver>();
    auto* rFirst = first->AddComponent<Receiver>();  // later id on the earliest object
    EXPECT_EQ(GameObject::Find("X"), older);
    EXPECT_EQ(GameObject::FindWithTag("Player"), older);
    // Ids grow with creation, so "older" comes first although its sibling in name sits under the
    // first root object.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{older, newer}));
    EXPECT_EQ(Object::FindObjectOfType<Receiver>(), rOlder);
    EXPECT_EQ(Object::FindObjectsOfType<Receiver>(), (std::vector<Receiver*>{rOlder, rFirst}));
}

// Searches go through an index by complete type: a base type's answer merges several lists in id order, a type
// none of whose objects was alive at one search is still found at the next, and destroyed objects drop out.
TEST_F(LifecycleTest, TypeSearchesMergeDerivedTypesInIdOrderAndFollowCreationAndDestruction) {
    auto* base = Make("A")->AddComponent<Receiver>();
    auto* derived = Make("B")->AddComponent<DerivedReceiver>();
    auto* base2 = Make("C")->AddComponent<Receiver>();
    EXPECT_EQ(Object::FindObjectsOfType<Receiver>(), (std::vector<Receiver*>{base, derived, base2}));
    EXPECT_EQ(Object::FindObjectsOfType<Behaviour>().size(), 3u);

    // The derived object sat between the two base ones in id order, so its removal has to close
    // the gap without disturbing the others.
    Object::DestroyImmediate(derived->gameObject());
    EXPECT_EQ(Object::FindObjectsOfType<Receiver>(), (std::vector<Receiver*>{base, base2}));
    // A search that finds nothing must not be remembered as the lasting answer, because an object
    // of this type is added on the next line.
    EXPECT_TRUE(Object::FindObjectsOfType<DerivedReceiver>().empty());  // first asked while its list is empty
    auto* again = Make("D")->AddComponent<DerivedReceiver>();
    EXPECT_EQ(Object::FindObjectsOfType<DerivedReceiver>(), (std::vector<DerivedReceiver*>{again}));
    EXPECT_EQ(Object::FindObjectOfType<Receiver>(), base);
    EXPECT_EQ(Object::FindObjectsOfTypeAll<Receiver>(), (std::vector<Receiver*>{base, base2, again}));
}

// An interface that is not the first base: a search answers the object's part of it, not its start.
class Marked {
public:
    virtual ~Marked() = default;
    int mark = 7;
};
// Marked is the second base, so a Marked pointer into this object differs from the object's own
// address. A search that merely reinterpreted the stored pointer would return the wrong one.
class MarkedReceiver : public Receiver, public Marked {};

// Searches from a destruction's own hooks; what it found outlives it.
class SearchesOnDestroy : public Behaviour {
public:
    void OnDestroy() override {
        // Inactive objects are included, so whatever is missing from the answer is missing because
        // it is being destroyed and not because it is inactive.
        seen = FindObjectsOfType<Receiver>(true);
        first = FindObjectOfType<Receiver>();
    }
    // Static, because the test reads the results after the component that stored them has been
    // destroyed.
    static inline std::vector<Receiver*> seen;
    static inline Receiver* first = nullptr;
};

TEST_F(LifecycleTest, TypeSearchesAnswerTheSearchedPartAndSkipWhatIsBeingDestroyed) {
    GameObject* a = Make("A");
    auto* dying = a->AddComponent<MarkedReceiver>();
    auto* dyingChild = Make("B", a->transform())->AddComponent<Receiver>();
    auto* survivor = Make("C")->AddComponent<MarkedReceiver>();
    GameObject* watcher = Make("D");
    watcher->AddComponent<SearchesOnDestroy>();
    EXPECT_EQ(Object::FindObjectsOfType<Receiver>(), (std::vector<Receiver*>{dying, dyingChild, survivor}));
    const std::vector<Marked*> marked = Object::FindObjectsOfType<Marked>();
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0], static_cast<Marked*>(dying));
    EXPECT_EQ(marked[1], static_cast<Marked*>(survivor));
    // Confirms that the two addresses really differ. If they were equal, the checks above could
    // not tell a converted pointer from an unconverted one.
    EXPECT_NE(static_cast<void*>(marked[0]), static_cast<void*>(dying));
    EXPECT_EQ(marked[1]->mark, 7);

    // The watcher goes down with A, so its hook runs while A's subtree is being destroyed.
    watcher->transform()->SetParent(a->transform());
    // The destruction is deferred, so the watcher's hook runs inside the Step below. At that
    // moment A's and B's receivers still have memory but must no longer be found.
    Object::Destroy(a);
    Runtime::Step(1.0 / 60);
    EXPECT_EQ(SearchesOnDestroy::seen, (std::vector<Receiver*>{survivor}));
    EXPECT_EQ(SearchesOnDestroy::first, survivor);
    EXPECT_EQ(Object::FindObjectsOfTypeAll<Receiver>(), (std::vector<Receiver*>{survivor}));
    // Starts with two entries, so a search that appended to the vector or left old entries behind
    // would not give the single survivor.
    std::vector<Marked*> kept{nullptr, nullptr};
    Object::FindObjectsOfType(false, kept);
    EXPECT_EQ(kept, (std::vector<Marked*>{survivor}));
}

TEST_F(LifecycleTest, UndeclaredTagsAndLayersOutOfRangeAreRefused) {
    // A layer key has to be a plain decimal number in range. "99" is too large, and the others
    // carry a letter, a space, a sign or a leading zero. The bad entries are logged and skipped
    // one by one, while "8" is still taken.
    ProjectSettings::LoadFromText(R"({"tags": ["Boss"], "fixedTimestep": 0.01,
        "layers": {"8": "Enemy", "99": "Bad", "9x": "A", " 10": "B", "+11": "C", "012": "D", "-0": "E"}})");
    for (const char* key : {"99", "9x", " 10", "+11", "012", "-0"})
        EXPECT_EQ(log.Count("layers: bad entry \"" + std::string(key) + "\" ignored"), 1u) << key;
    for (const char* name : {"A", "B", "C", "D", "E"}) EXPECT_EQ(ProjectSettings::NameToLayer(name), -1) << name;
    GameObject* g = Make("A");
    g->SetTag("Boss");
    EXPECT_TRUE(g->CompareTag("Boss"));
    g->SetTag("Nope");
    // A refused tag leaves the earlier one in place and does not clear it.
    EXPECT_TRUE(g->CompareTag("Boss"));
    EXPECT_TRUE(log.Contains("Tag: Nope is not defined."));
    g->SetTag("MainCamera");  // built in
    EXPECT_TRUE(g->CompareTag("MainCamera"));
    EXPECT_EQ(ProjectSettings::NameToLayer("Enemy"), 8);
    EXPECT_EQ(ProjectSettings::LayerToName(5), "UI");
    EXPECT_EQ(ProjectSettings::fixedTimestep(), 0.01);
    // Layers run from 0 to 31, so 32 is the first value past the end, and the object keeps layer
    // 0.
    g->SetLayer(32);
    EXPECT_EQ(g->layer(), 0);
    g->SetLayer(8);
    EXPECT_EQ(g->layer(), 8);
    // Text that cannot be parsed puts the settings back to the built-in ones: "Boss" from the
    // earlier load is gone, while "Untagged" is still known.
    ProjectSettings::LoadFromText("{not json");
    EXPECT_TRUE(ProjectSettings::IsTagDeclared("Untagged"));
    EXPECT_FALSE(ProjectSettings::IsTagDeclared("Boss"));
}

TEST_F(LifecycleTest, ComponentsByTypeNameAndInChildren) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a->transform());
    auto* added = a->AddComponent("Receiver");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(a->GetComponent("Receiver"), added);
    EXPECT_EQ(a->AddComponent("NoSuchType"), nullptr);
    auto* rb = b->AddComponent<DerivedReceiver>();
    // The search begins at the object itself and accepts derived types, so it counts the Receiver
    // on A and the DerivedReceiver on B.
    EXPECT_EQ(a->GetComponentsInChildren<Receiver>().size(), 2u);
    // The object's own component answers before any of its parents', although the name speaks of
    // the parent.
    EXPECT_EQ(b->GetComponentInParent<Receiver>(), rb);
    EXPECT_EQ(a->GetComponentInChildren<DerivedReceiver>(), rb);
    b->SetActive(false);
    EXPECT_EQ(a->GetComponentInChildren<DerivedReceiver>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<DerivedReceiver>(true), rb);
}

TEST_F(LifecycleTest, RefsCompareByInstanceAndHash) {
    GameObject* a = Make("A");
    auto* r = a->AddComponent<Receiver>();
    Ref<Receiver> rr(r);
    Ref<Behaviour> rb = rr;
    Ref<Component> rc(r);
    EXPECT_TRUE(rb == rr);
    EXPECT_EQ(rc.As<Receiver>().get(), r);
    // The object is a plain Receiver, so converting the reference to the derived type gives null
    // and not a wrong pointer.
    EXPECT_EQ(rc.As<DerivedReceiver>().get(), nullptr);
    // The hash comes from the instance id alone, in line with references being compared by
    // instance and not by their static type.
    EXPECT_EQ(std::hash<Ref<Receiver>>()(rr), std::hash<int>()(r->GetInstanceID()));
    EXPECT_GT(r->GetInstanceID(), a->GetInstanceID());
    const int oldId = a->GetInstanceID();
    Runtime::Reset();
    EXPECT_FALSE(rr);
    // Ids are not handed out again after a reset, so a reference kept from before cannot come to
    // match a newer object.
    EXPECT_GT(Make("B")->GetInstanceID(), oldId) << "ids keep increasing across resets";
}

// Hooks that destroy or create things under the engine's feet.
class SelfDestroyInAwake : public Behaviour {
public:
    // The behaviour is destroyed while its own Awake is still on the stack, so neither this hook
    // nor its caller may use it as a live one afterwards.
    void Awake() override { DestroyImmediate(this); }
    void OnDestroy() override { g_events.push_back("self.OnDestroy"); }
};

class KillsOwnObjectInUpdate : public Behaviour {
public:
    void Update() override {
        DestroyImmediate(gameObject());
        g_events.push_back("after-kill");  // no member access after this point
    }
};

class KillsParentOnDestroy : public Behaviour {
public:
    void OnDestroy() override {
        // The child is already being destroyed when this destroys its parent, so the parent's walk
        // meets a child whose destruction is under way and must not begin it again.
        if (Transform* p = transform()->parent()) DestroyImmediate(p->gameObject());
        g_events.push_back(name() + ".OnDestroy");
    }
};

class SpawnsOnDestroy : public Behaviour {
public:
    void OnDestroy() override { GameObject::Create("Orphan"); }
};

class RoutineKillsOwner : public Behaviour {
public:
    Routine Run() {
        co_await NextFrame();
        // Destroys the owner while its coroutine is running. The body still goes on to the next
        // statement, which touches the global list and no member.
        DestroyImmediate(gameObject());
        g_events.push_back("routine-after-kill");
    }
};

TEST_F(LifecycleTest, ActivationWalksKeepToTheBehavioursTheyStartedWith) {
    // A childless object takes a shorter walk than one with a child: both must give the same hooks.
    for (const bool withChild : {false, true}) {
        SCOPED_TRACE(withChild ? "with a child" : "childless");
        GameObject* g = Make("M");
        if (withChild) Make("Kid", g->transform());
        auto* m = g->AddComponent<Meddler>();
        g->AddComponent<SecondRecorder>();
        g->SetActive(false);
        EXPECT_EQ(Take(), (Events{"M.Awake", "M.OnEnable", "B.Awake", "B.OnEnable", "M.OnDisable", "B.OnDisable"}));

        m->meddle = true;
        g->SetActive(true);
        // B is destroyed before the walk reaches it, so it gets OnDestroy without a fresh
        // OnEnable. C is enabled by AddComponent itself, and the walk must not enable it a second
        // time.
        EXPECT_EQ(Take(), (Events{"M.OnEnable", "B.OnDestroy", "C.Awake", "C.OnEnable"}));
        g->SetActive(false);
        // M's hook destroys C, and that destruction disables it. The walk then has to pass over C,
        // or OnDisable would be called twice.
        EXPECT_EQ(Take(), (Events{"M.OnDisable", "C.OnDisable", "C.OnDestroy"}));
        // The transform and the Meddler are what remains: the SecondRecorder and the ThirdRecorder
        // were both destroyed on the way.
        EXPECT_EQ(g->componentCount(), 2);
        Object::DestroyImmediate(g);
        Take();
    }
}

TEST_F(LifecycleTest, HooksMayDestroyTheirOwnObjects) {
    GameObject* a = Make("A");
    // AddComponent answers null because the component no longer exists when Awake returns. Callers
    // that use the result at once have to allow for that.
    EXPECT_EQ(a->AddComponent<SelfDestroyInAwake>(), nullptr) << "destroyed in its Awake";
    EXPECT_EQ(a->GetComponent<SelfDestroyInAwake>(), nullptr);
    EXPECT_EQ(Take(), (Events{"self.OnDestroy"}));

    Ref<GameObject> b(Make("B"));
    b->AddComponent<KillsOwnObjectInUpdate>();
    // C is made after B and so updates after it. Its Update shows that the walk goes on after the
    // current entry has destroyed itself.
    Make("C")->AddComponent<Recorder>();
    RunFrames(1);
    EXPECT_FALSE(b);
    Events got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "C.Update"), 1) << "the frame goes on";

    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent->transform());
    child->AddComponent<KillsParentOnDestroy>();
    Ref<GameObject> pr(parent);
    // Destroying the child leads its hook to destroy the parent, so both are gone when this one
    // call returns.
    Object::DestroyImmediate(child);
    EXPECT_FALSE(pr);

    // This object lives until the reset at the end, where its OnDestroy creates a new object in
    // the middle of the clean-up.
    Make("D")->AddComponent<SpawnsOnDestroy>();
    auto* rk = Make("E")->AddComponent<RoutineKillsOwner>();
    rk->StartCoroutine(rk->Run());
    // The coroutine runs up to its first wait and resumes in a later frame, where it destroys E.
    // Two frames are enough to get there.
    RunFrames(2);
    got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "routine-after-kill"), 1);
    Runtime::Reset();
    EXPECT_EQ(GameObject::Find("Orphan"), nullptr) << "objects made while resetting are swept too";
}

}  // namespace
}  // namespace engine
