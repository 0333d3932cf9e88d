/*
 * Checks how the pool hands out, takes back, forgets and clears instances of a template
 * GameObject. The fixture fetches the manager and makes one template, and the tests then drive
 * takes and stores and read the result through HotLevel (instances in use), IsInUse and
 * ObjectCount. Object::Destroy and started coroutines take effect as frames pass, so a test calls
 * RunFrames before it checks them. A Ref tests false once its object is destroyed, which is how
 * the tests see that an instance is gone.
 */
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolObjectAutoDestory.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;

// gtest builds a new fixture for each test, so the manager pointer and the template are fetched
// afresh in SetUp and never carried over from the test before.
class PoolManagerTest : public testsupport::FrameworkTest {
protected:
    void SetUp() override {
        testsupport::FrameworkTest::SetUp();
        pool = PoolManager::GetInstance();
        bullet = Make("Bullet");
    }

    PoolManager* pool = nullptr;
    Ref<GameObject> bullet;
};

TEST_F(PoolManagerTest, TakeStoreAndReuse) {
    // A take with the default arguments registers an unknown template on the spot. What comes back
    // is a clone carrying the PoolObjectAutoDestory mark, never the template itself.
    GameObject* first = pool->GetPoolObject(bullet);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, bullet.get());
    EXPECT_NE(first->GetComponent<PoolObjectAutoDestory>(), nullptr);
    EXPECT_EQ(pool->HotLevel(bullet), 1);
    EXPECT_TRUE(pool->IsInUse(first));

    pool->StoreObject(first);
    EXPECT_EQ(pool->HotLevel(bullet), 0);
    EXPECT_FALSE(first->activeSelf());
    // Idle instances are inactive and hang under the manager's transform, so they would go down
    // with the manager's object.
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    pool->StoreObject(first);  // a double store is ignored
    EXPECT_EQ(pool->HotLevel(bullet), 0);

    GameObject* again = pool->GetPoolObject(bullet);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_NE(pool->GetPoolObject(bullet), first);  // the stack held it once
    EXPECT_EQ(pool->ObjectCount(), 2);
}

TEST_F(PoolManagerTest, UnknownTemplateWithoutRegisteringGivesNothing) {
    // With false as the second argument an unknown template is not registered, so nothing is made
    // and the object count stays at zero. A null template gives the same result even when
    // registering is allowed.
    EXPECT_EQ(pool->GetPoolObject(bullet, false), nullptr);
    EXPECT_EQ(pool->GetPoolObject(nullptr), nullptr);
    EXPECT_EQ(pool->ObjectCount(), 0);
}

TEST_F(PoolManagerTest, ForeignObjectsAreDestroyedOnlyWithTheFlag) {
    Ref<GameObject> kept = Make("Kept");
    Ref<GameObject> thrown = Make("Thrown");
    // Neither object came from a pool. Without the flag the store must leave a foreign object as
    // it was, still active; with it, the object is destroyed by the next frame.
    pool->StoreObject(kept, false);
    pool->StoreObject(thrown, true);
    RunFrames(1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_FALSE(thrown);
}

TEST_F(PoolManagerTest, DestroyingAnInstanceInUseForgetsIt) {
    // A Ref rather than a raw pointer, because the object is destroyed below and the variable is
    // still passed to IsInUse afterwards.
    Ref<GameObject> used = pool->GetPoolObject(bullet);
    pool->GetPoolObject(bullet);
    EXPECT_EQ(pool->HotLevel(bullet), 2);
    Object::Destroy(used);
    RunFrames(1);
    // Two were taken and one destroyed without being stored, so the level must fall from 2 to 1
    // with no call to the pool.
    EXPECT_EQ(pool->HotLevel(bullet), 1);
    EXPECT_FALSE(pool->IsInUse(used));
}

TEST_F(PoolManagerTest, DestroyedIdleInstancesAreSkipped) {
    Ref<GameObject> a = pool->GetPoolObject(bullet);
    Ref<GameObject> b = pool->GetPoolObject(bullet);
    pool->StoreObject(a);
    pool->StoreObject(b);
    Object::Destroy(b);  // the top of the stack
    RunFrames(1);
    EXPECT_EQ(pool->GetPoolObject(bullet), a.get());  // the next idle one is tried before making a new one
    // The count still includes the destroyed b: an idle instance destroyed from outside does not
    // lower it. The take further down makes a third instance, so it rises to 3 although only one
    // is alive.
    EXPECT_EQ(pool->ObjectCount(), 2);
    Object::Destroy(a);
    RunFrames(1);
    GameObject* made = pool->GetPoolObject(bullet);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pool->ObjectCount(), 3);
}

// A holder that hands its icon back as it goes down with the window the icon hangs under: the icon goes down
// with them, nothing is logged, and the next take is a live instance.
TEST_F(PoolManagerTest, AnInstanceStoredWhileGoingDownWithItsHolderIsNotKept) {
    // Stores the icon from inside OnDestroy, when the icon itself is already being destroyed as a
    // child of the window. Keeping it in the stack would hand out a dead instance later.
    struct Holder : engine::Behaviour {
        Ref<GameObject> icon;
        void OnDestroy() override { PoolManager::GetInstance()->StoreObject(icon); }
    };
    Ref<GameObject> window = Make("Window");
    Ref<GameObject> icon = pool->GetPoolObject(bullet);
    ASSERT_TRUE(icon);
    // Moves the icon out of the pool's care and under the window, so that destroying the window
    // destroys the icon too.
    icon->transform()->SetParent(window->transform(), false);
    window->AddComponent<Holder>()->icon = icon;
    Object::Destroy(window);
    RunFrames(1);
    EXPECT_FALSE(icon);
    EXPECT_EQ(pool->HotLevel(bullet), 0);
    GameObject* next = pool->GetPoolObject(bullet);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(PoolManagerTest, AnIdleInstancesMarkReplacedMeanwhileIsTheOneMarkedAtTheTake) {
    Ref<GameObject> a = pool->GetPoolObject(bullet);
    pool->StoreObject(a);
    // Only the mark component is destroyed; the instance stays idle in the pool. The take must
    // then find the newly added mark, or IsInUse and the later store would work from a dead
    // component.
    Object::Destroy(a->GetComponent<PoolObjectAutoDestory>());
    RunFrames(1);
    auto* fresh = a->AddComponent<PoolObjectAutoDestory>();
    EXPECT_EQ(pool->GetPoolObject(bullet), a.get());
    EXPECT_TRUE(pool->IsInUse(a));
    EXPECT_EQ(a->GetComponent<PoolObjectAutoDestory>(), fresh);
    pool->StoreObject(a);
    EXPECT_FALSE(pool->IsInUse(a));
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(PoolManagerTest, ClearUnusedRunsOnlyAsARoutine) {
    Ref<GameObject> idle = pool->GetPoolObject(bullet);
    Ref<GameObject> used = pool->GetPoolObject(bullet);
    pool->StoreObject(idle);
    { engine::Routine notRun = pool->ClearUnused(true); }
    RunFrames(1);
    EXPECT_TRUE(idle);
    // Building the routine and dropping it above changed nothing; its body runs once
    // StartCoroutine takes it. Then the idle instance goes, the used one stays, and the object
    // count falls from 2 to 1.
    pool->StartCoroutine(pool->ClearUnused(true));
    RunFrames(2);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(used);
    EXPECT_EQ(pool->HotLevel(bullet), 1);
    EXPECT_EQ(pool->ObjectCount(), 1);
}

TEST_F(PoolManagerTest, ClearUnusedDuringTimeRunsOnceAtATime) {
    Ref<GameObject> idle = pool->GetPoolObject(bullet);
    pool->StoreObject(idle);
    auto first = pool->StartCoroutine(pool->ClearUnusedDuringTime(1, 0.1f, true, false));
    auto second = pool->StartCoroutine(pool->ClearUnusedDuringTime(1, 0.1f, true, false));
    EXPECT_TRUE(first);
    // While the first timed clear is running, a second start ends at once and gives an empty
    // handle. The first handle turns false when its routine has finished.
    EXPECT_FALSE(second);
    RunFrames(4);
    EXPECT_FALSE(first);
    EXPECT_FALSE(idle);
}

TEST_F(PoolManagerTest, ClearAllAndUsageReport) {
    for (int i = 0; i < 4; ++i) pool->GetPoolObject(bullet);
    EXPECT_EQ(pool->GetPoolUsageInfo(), "PoolUsage =[PN:Bullet RC:4] ");
    EXPECT_TRUE(pool->NeedShowPoolUsageInfo());
    Ref<GameObject> last = pool->GetPoolObject(bullet);
    // Five are taken and one stored, and the next line takes and stores once more, so four remain
    // in use and the report reads RC:4 again: idle instances are not counted in it.
    pool->StoreObject(last);
    pool->StoreObject(pool->GetPoolObject(bullet));
    EXPECT_EQ(pool->GetPoolUsageInfo(), "PoolUsage =[PN:Bullet RC:4] ");
    pool->ClearAll();
    RunFrames(1);
    EXPECT_EQ(pool->GetPoolUsageInfo(), "PoolUsage =");
    EXPECT_FALSE(pool->NeedShowPoolUsageInfo());
    EXPECT_EQ(pool->ObjectCount(), 0);
    EXPECT_FALSE(last);
}

TEST_F(PoolManagerTest, RememberedPoolIsTheTemplatesAndGoesStaleWithClearAll) {
    PoolHandle cache;
    // The handle remembers a pool between takes. With registering off there is no pool to
    // remember, and the empty handle must still work for the take that follows.
    EXPECT_EQ(pool->GetPoolObject(bullet, cache, false), nullptr);  // no pool yet, none made
    GameObject* first = pool->GetPoolObject(bullet, cache);
    pool->StoreObject(first);
    EXPECT_EQ(pool->GetPoolObject(bullet, cache), first);
    EXPECT_EQ(pool->HotLevel(bullet), 1);
    pool->StoreObject(first);
    EXPECT_EQ(pool->HotLevel(bullet), 0);
    EXPECT_EQ(pool->GetPoolObject(bullet), first);  // the lookup by template shares the pool

    pool->ClearAll();  // frees the pool the handle points at
    RunFrames(1);
    // The handle now refers to a freed pool. The take must notice this and set up a new one, which
    // the lookup by template then shares.
    Ref<GameObject> fresh = pool->GetPoolObject(bullet, cache);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(pool->HotLevel(bullet), 1);
    pool->StoreObject(fresh);
    EXPECT_EQ(pool->GetPoolObject(bullet), fresh.get());

    Ref<GameObject> other = Make("Other");  // another template through the same handle
    // A handle filled for one template must not serve another: the instance has to count for
    // Other, while the level of Bullet stays at 1.
    EXPECT_NE(pool->GetPoolObject(other, cache), nullptr);
    EXPECT_EQ(pool->HotLevel(other), 1);
    EXPECT_EQ(pool->HotLevel(bullet), 1);
}

TEST_F(PoolManagerTest, ManagerDestructionClosesItAndLeavesInstancesAlone) {
    Ref<GameObject> used = pool->GetPoolObject(bullet);
    Object::Destroy(pool->gameObject());
    RunFrames(1);
    EXPECT_TRUE(log.Contains("PoolManager OnDestory"));
    EXPECT_EQ(PoolManager::GetInstance(), nullptr);
    // The instance outlives the manager. Its mark must cope with GetInstance returning null when
    // it is destroyed, without logging an error.
    Object::Destroy(used);
    RunFrames(1);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace game
