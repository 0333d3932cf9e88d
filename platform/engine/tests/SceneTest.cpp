/*
 * Checks how scenes are built, awoken, swapped and unloaded. Scenes are registered as builder
 * functions under a name, and the components they create log their lifecycle messages to the
 * shared g_log. The fixture's two subscriptions write scene events to the same list, so one
 * comparison covers the order of object messages and events together. Loads are tried through
 * Boot, at once, at the end of a frame and asynchronously, and Take() empties the log between
 * stages.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> g_log;

class Noter : public Behaviour {
public:
    // The object's name leads each line, which tells apart several objects that carry the same
    // component.
    void Awake() override { g_log.push_back(name() + ".Awake"); }
    void OnEnable() override { g_log.push_back(name() + ".OnEnable"); }
    void Start() override { g_log.push_back(name() + ".Start"); }
    void OnDestroy() override { g_log.push_back(name() + ".OnDestroy"); }
};

class FirstNoter : public Noter {
public:
    // Puts this type ahead of a plain Noter: Manager is created after MenuRoot in the Menu scene,
    // yet awakes and starts first.
    static void Reflect(TypeBuilder<FirstNoter>& t) { t.ExecutionOrder(-50); }
};

ENGINE_REGISTER_TYPE(FirstNoter)

class SceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        g_log.clear();
        SceneManager::RegisterScene("Menu", [](Scene&) {
            GameObject::Create("MenuRoot")->AddComponent<Noter>();
            GameObject::Create("Manager")->AddComponent<FirstNoter>();
        });
        SceneManager::RegisterScene("Battle", [](Scene&) { GameObject::Create("BattleRoot")->AddComponent<Noter>(); });
        changes = SceneManager::activeSceneChanged.Subscribe([this](Scene* from, Scene* to) {
            // There is no previous scene on the first load, so `from` may be null and is logged as
            // "-", giving "active:->Menu".
            g_log.push_back("active:" + (from ? from->name() : std::string("-")) + ">" + to->name());
        });
        loaded = SceneManager::sceneLoaded.Subscribe([](Scene* s) { g_log.push_back("loaded:" + s->name()); });
    }
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
    Subscription changes;
    Subscription loaded;
};

using Lines = std::vector<std::string>;

TEST_F(SceneTest, BootAwakesTheSceneByExecutionOrderBeforeAnyStart) {
    // Start-up hooks stay registered for the process: add them once.
    static const bool hooked = [] {
        Runtime::AddBeforeFirstSceneLoad([] { g_log.push_back("before"); });
        Runtime::AddAfterFirstSceneLoad([] { g_log.push_back("after"); });
        return true;
    }();
    (void)hooked;
    Runtime::Boot("Menu");
    EXPECT_EQ(Take(), (Lines{"before", "Manager.Awake", "Manager.OnEnable", "MenuRoot.Awake", "MenuRoot.OnEnable",
                             "active:->Menu", "loaded:Menu", "after"}));
    RunFrames(1);
    // Start waits for the first frame, while Awake and OnEnable already ran inside Boot; the
    // execution order applies here as well.
    EXPECT_EQ(Take(), (Lines{"Manager.Start", "MenuRoot.Start"}));
    Scene* s = SceneManager::GetActiveScene();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "Menu");
    EXPECT_EQ(s->GetRootGameObjects().size(), 2u);
    // Indices count from 0: with three listed scenes these take 0 to 2, and Menu, registered
    // first, gets 3.
    EXPECT_EQ(s->buildIndex(), static_cast<int>(ProjectSettings::scenes().size()))
        << "unlisted scenes follow the listed ones in registration order";
}

TEST_F(SceneTest, LoadSceneReplacesTheSceneButKeepsDontDestroyOnLoad) {
    SceneManager::LoadSceneNow("Menu");
    GameObject* kept = Make("Kept");
    kept->AddComponent<Noter>();
    Object::DontDestroyOnLoad(kept);
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    Ref<GameObject> keptRef(kept);
    RunFrames(1);
    // Drops the lines from loading Menu and from the first Starts, so the list below holds the
    // swap alone.
    Take();

    SceneManager::LoadScene("Battle");
    EXPECT_TRUE(menuRoot) << "a load takes effect at the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(menuRoot) << "refs to unloaded objects test false";
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(kept->scene(), SceneManager::DontDestroyOnLoadScene());
    Lines got = Take();
    // The old objects go in the order they were created, MenuRoot before Manager, and not by
    // execution order. Kept has a Noter too, but logs nothing because it is not destroyed.
    EXPECT_EQ(got, (Lines{"MenuRoot.OnDestroy", "Manager.OnDestroy", "BattleRoot.Awake", "BattleRoot.OnEnable",
                          "active:Menu>Battle", "loaded:Battle"}))
        << "the new scene is read first, then the old one unloaded, then the new one awoken";
    EXPECT_EQ(GameObject::Find("Kept"), kept);
}

TEST_F(SceneTest, KeptObjectsRoutinesGoOnAcrossALoad) {
    SceneManager::LoadSceneNow("Menu");
    auto* kept = Make("Kept")->AddComponent<Noter>();
    Object::DontDestroyOnLoad(kept);  // a component means its object
    int ticks = 0;
    auto count = [](int* n) -> Routine {
        // The loop has no end of its own, so the count shows how many times the routine was
        // resumed.
        for (;;) {
            ++*n;
            co_await NextFrame();
        }
    };
    Coroutine c = kept->StartCoroutine(count(&ticks));
    SceneManager::LoadScene("Battle");
    RunFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Battle");
    EXPECT_TRUE(c);
    // One tick on starting and one in each of three frames; the load at the end of the first frame
    // cost none.
    EXPECT_EQ(ticks, 4);
}

TEST_F(SceneTest, NonRootCannotBeKept) {
    GameObject* parent = Make("P");
    GameObject* child = Make("C", parent->transform());
    // The call is refused with a log line, and the child stays in the scene it shares with its
    // parent.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad only works for root GameObjects"));
    EXPECT_NE(child->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneTest, AsyncLoadsRunOneAtATimeAndWaitForActivation) {
    SceneManager::LoadSceneNow("Menu");
    Take();
    auto first = SceneManager::LoadSceneAsync("Battle");
    // Holds the load short of activation: progress rests at 0.9, and the second load cannot begin
    // until this one is let through.
    first->SetAllowSceneActivation(false);
    auto second = SceneManager::LoadSceneAsync("Menu");
    int completions = 0;
    first->OnCompleted([&](AsyncOperation*) { ++completions; });

    RunFrames(3);
    EXPECT_FLOAT_EQ(first->progress(), 0.9f);
    EXPECT_FALSE(first->isDone());
    EXPECT_FLOAT_EQ(second->progress(), 0.0f) << "queued behind the held load";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");

    first->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Battle");
    // Finishing the first load does not complete the queued one in the same frame; it gets up to
    // five more frames below.
    EXPECT_FALSE(second->isDone());
    ASSERT_TRUE(RunUntil([&] { return second->isDone(); }, 5));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");

    int late = 0;
    first->OnCompleted([&](AsyncOperation*) { ++late; });
    EXPECT_EQ(late, 1) << "a handler added after completion runs at once";
    Lines changes;
    // Keeps just the scene changes, since the log also holds the objects' own messages from both
    // loads.
    for (auto& l : Take())
        if (l.starts_with("active:")) changes.push_back(l);
    EXPECT_EQ(changes, (Lines{"active:Menu>Battle", "active:Battle>Menu"}));
}

TEST_F(SceneTest, UnknownSceneLogsAndKeepsTheCurrentOne) {
    SceneManager::LoadSceneNow("Menu");
    SceneManager::LoadScene("Nowhere");
    RunFrames(1);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // The name is found to be unknown before anything is unloaded, so the objects of the current
    // scene are still there.
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, FileLoaderBuildsScenesWithoutBuilders) {
    // The loader is shared by the whole process, so the destructor puts the saved one back however
    // the test is left.
    struct Restore {
        SceneManager::FileLoader saved = SceneManager::GetFileLoader();
        ~Restore() { SceneManager::SetFileLoader(saved); }
    } restore;
    SceneManager::SetFileLoader([](Scene& scene, const std::string& name) {
        // Returning false reports that there is no such scene: LoadSceneNow("Missing") then fails
        // and FromFile stays active.
        if (name != "FromFile") return false;
        GameObject::Create("FileRoot")->AddComponent<Noter>();
        // The scene already bears the requested name when the loader is called, so this is true
        // for FromFile.
        return scene.name() == name;
    });
    EXPECT_TRUE(SceneManager::LoadSceneNow("FromFile"));
    EXPECT_NE(GameObject::Find("FileRoot"), nullptr);
    EXPECT_FALSE(SceneManager::LoadSceneNow("Missing"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "FromFile");
}

}  // namespace
}  // namespace engine
