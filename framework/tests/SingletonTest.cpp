/*
 * Tests how singletons and services come into being, are found again and end. Singleton's
 * GetInstance finds a placed component or makes one, and after that instance is destroyed it
 * answers null until LoadNewInstance is called. SingletonHideInHierarchy does the same job for a
 * plain class until the runtime is reset, and Service keeps one registered instance per type and
 * reports misuse as ServiceError. Destruction and scene loads are followed by a frame before the
 * outcome is read, and the probe types below carry counters where construction itself must be
 * observed.
 */
#include "framework/SceneScriptService.h"
#include "framework/Service.h"
#include "framework/Singleton.h"
#include "framework/SingletonHideInHierarchy.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace game {

// Three tests share ProbeManager and two of them leave it destroyed, so they depend on the
// singleton state being reset between tests.
class ProbeManager : public Singleton<ProbeManager> {};
class PlacedManager : public Singleton<PlacedManager> {};
class TwinManager : public Singleton<TwinManager> {};

struct PlainCounter {
    PlainCounter() { ++constructed; }
    // The count is never set back, so a test compares it with the value it read at its own start.
    static inline int constructed = 0;
};

struct PlainService {};

class ProbeAsset : public engine::DataAsset {};

// Counts the service callbacks, which shows whether a rejected duplicate was ever started as a
// service.
class ProbeService : public SceneScriptService<ProbeService> {
public:
    static inline int created = 0;
    static inline int destroyed = 0;

protected:
    void OnCreateService() override { ++created; }
    void OnDestroyService() override { ++destroyed; }
};

}  // namespace game

// The macro stands at global scope and after the complete types, hence the qualified names.
ENGINE_REGISTER_TYPE(game::ProbeManager)
ENGINE_REGISTER_TYPE(game::PlacedManager)
ENGINE_REGISTER_TYPE(game::TwinManager)
ENGINE_REGISTER_TYPE(game::ProbeAsset)
ENGINE_REGISTER_TYPE(game::ProbeService)

namespace game {
namespace {

using engine::GameObject;
using engine::Object;
using engine::SceneManager;

class SingletonTest : public testsupport::FrameworkTest {
protected:
    void SetUp() override {
        testsupport::FrameworkTest::SetUp();
        // The scene bodies run when the scene is loaded, so PlacedManager does not exist until a
        // test asks for "WithPlaced".
        SceneManager::RegisterScene("Empty", [](engine::Scene&) {});
        SceneManager::RegisterScene(
            "WithPlaced", [](engine::Scene&) { GameObject::Create("Placed")->AddComponent<PlacedManager>(); });
    }
    // Runs a frame after the request so that the new scene is in place when the caller continues.
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        RunFrames(1);
    }
};

TEST_F(SingletonTest, MadeOnceAndKeptAcrossSceneLoads) {
    ProbeManager* made = ProbeManager::GetInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) game.ProbeManager");
    EXPECT_EQ(ProbeManager::GetInstance(), made);
    Load("Empty");
    EXPECT_EQ(ProbeManager::GetInstance(), made);
    EXPECT_EQ(Object::FindObjectsOfType<ProbeManager>().size(), 1u);
    EXPECT_TRUE(ProbeManager::IsInstantiated());
}

TEST_F(SingletonTest, AnotherThreadFindsTheMadeOneUnderTheLock) {
    ProbeManager* made = ProbeManager::GetInstance();
    ProbeManager* seen = nullptr;
    // The join comes before seen is read, so the write made on the other thread is visible here
    // without further locking.
    std::thread([&] { seen = ProbeManager::GetInstance(); }).join();
    EXPECT_EQ(seen, made);
    Object::Destroy(made->gameObject());
    RunFrames(1);
    // The destroyed singleton is not made again from another thread either.
    std::thread([&] { seen = ProbeManager::GetInstance(); }).join();
    EXPECT_EQ(seen, nullptr);
}

TEST_F(SingletonTest, ScenePlacedDiesWithItsSceneUntilLoadNewInstance) {
    Load("WithPlaced");
    PlacedManager* placed = PlacedManager::GetInstance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject()->name(), "Placed");  // found, not made
    EXPECT_EQ(Object::FindObjectsOfType<PlacedManager>().size(), 1u);

    Load("Empty");
    EXPECT_FALSE(PlacedManager::IsInstantiated());
    // Asked twice on purpose: the first null answer must not reopen the singleton for the second
    // call.
    EXPECT_EQ(PlacedManager::GetInstance(), nullptr);
    EXPECT_EQ(PlacedManager::GetInstance(), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<PlacedManager>().empty());  // nothing made while closed

    // This reopens it. The new object carries the generated name, which shows that it was made and
    // not found.
    PlacedManager* fresh = PlacedManager::LoadNewInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "(singleton) game.PlacedManager");
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(SingletonTest, ExplicitDestructionClosesIt) {
    ProbeManager* made = ProbeManager::GetInstance();
    Object::Destroy(made->gameObject());
    RunFrames(1);
    EXPECT_EQ(ProbeManager::GetInstance(), nullptr);
    EXPECT_FALSE(ProbeManager::IsInstantiated());
}

// GetInstance is called twice but the error is logged once. Both components stay alive, and the
// same one is returned each time.
TEST_F(SingletonTest, TwoInstancesLogTheErrorOnce) {
    GameObject::Create("A")->AddComponent<TwinManager>();
    GameObject::Create("B")->AddComponent<TwinManager>();
    TwinManager* first = TwinManager::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TwinManager::GetInstance(), first);
    EXPECT_EQ(log.Count("[Singleton] Something went really wrong - there should never be more than 1 singleton! "
                        "Reopening the scene might fix it.",
                        engine::LogLevel::Error),
              1u);
    EXPECT_EQ(Object::FindObjectsOfType<TwinManager>().size(), 2u);
}

class SingletonHideInHierarchyTest : public testsupport::FrameworkTest {};

TEST_F(SingletonHideInHierarchyTest, MadeOnceUntilTheRuntimeResets) {
    const int before = PlainCounter::constructed;
    PlainCounter* a = SingletonHideInHierarchy<PlainCounter>::GetInstance();
    EXPECT_EQ(SingletonHideInHierarchy<PlainCounter>::GetInstance(), a);
    EXPECT_EQ(PlainCounter::constructed, before + 1);
    engine::Runtime::Reset();
    // The count is compared and not the address, because a new object may be placed where the old
    // one was.
    SingletonHideInHierarchy<PlainCounter>::GetInstance();
    EXPECT_EQ(PlainCounter::constructed, before + 2);
}

class ServiceTest : public testsupport::FrameworkTest {};

// Turns the message of a ServiceError into a string to compare. Other exceptions pass through and
// fail the test, and a call that does not throw gives "no error", which matches none of the
// expected messages.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ServiceError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(ServiceTest, PlainRegistrationAndItsErrors) {
    PlainService* made = Service<PlainService>::Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Service<PlainService>::Get(), made);
    PlainService other;
    EXPECT_EQ(ErrorOf([&] { Service<PlainService>::Register(&other); }),
              "Cant register \"PlainService\" as service - type already registered");
    // With false, an instance that is not the registered one changes nothing. With true, the
    // registration is dropped whichever instance is passed.
    Service<PlainService>::Unregister(&other, false);
    EXPECT_TRUE(Service<PlainService>::IsRegistered());
    Service<PlainService>::Unregister(&other, true);
    EXPECT_FALSE(Service<PlainService>::IsRegistered());
    EXPECT_EQ(ErrorOf([] { Service<PlainService>::Register(nullptr); }), "Cant register null instance as service");
}

TEST_F(ServiceTest, AssetServiceNeedsALoadedAsset) {
    // Unlike a plain class or a scene service, an asset is not made on demand, and the failed Get
    // leaves nothing registered.
    EXPECT_EQ(ErrorOf([] { Service<ProbeAsset>::Get(); }),
              "Service<ProbeAsset>.Get() can be used only with exists / loaded asset of this type");
    EXPECT_FALSE(Service<ProbeAsset>::IsRegistered());
}

TEST_F(ServiceTest, SceneServiceRegistersItselfAndASecondOneGoes) {
    // The counters are static and would otherwise carry over from an earlier run in the same
    // process.
    ProbeService::created = ProbeService::destroyed = 0;
    ProbeService* first = Service<ProbeService>::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ProbeService::created, 1);
    GameObject* holder = GameObject::Create("Second");
    // The second component removes itself while its object stays alive, and created remains 1
    // because OnCreateService is not called for it.
    holder->AddComponent<ProbeService>();
    EXPECT_EQ(holder->GetComponent<ProbeService>(), nullptr);
    EXPECT_TRUE(engine::IsAlive(holder));
    EXPECT_EQ(Service<ProbeService>::Get(), first);
    EXPECT_EQ(ProbeService::created, 1);

    Object::Destroy(first->gameObject());
    RunFrames(1);
    EXPECT_FALSE(Service<ProbeService>::IsRegistered());
    // The test asks for at least one call and leaves the exact number open.
    EXPECT_GE(ProbeService::destroyed, 1);
}

}  // namespace
}  // namespace game
