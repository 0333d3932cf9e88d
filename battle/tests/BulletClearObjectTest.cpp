#include "battle/BulletClearObject.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/NormalBullet.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::GameObject;

class BulletClearObjectTest : public testsupport::EngineTest {
protected:
    // A pooled bullet: active, under the pool's object.
    GameObject* PooledBullet() {
        if (!bulletProto) {
            bulletProto = Make("BulletProto");
            bulletProto->AddComponent<NormalBullet>();
            bulletProto->SetActive(false);
        }
        return PoolManager::GetInstance()->GetPoolObject(bulletProto, true);
    }
    BulletClearObject* Wipe() {
        auto* wipe = Make("Wipe")->AddComponent<BulletClearObject>();
        wipe->mColliderObject_ = Make("Body", wipe->transform());
        return wipe;
    }
    engine::Ref<GameObject> bulletProto;
};

// Loose enemy emitters and groups at the scene root go; the fighter's tagged ones stay; every bullet, at the
// root or in flight under the pool, goes back to the pool.
TEST_F(BulletClearObjectTest, WipesEnemyFireAndSparesTheFightersWeapons) {
    engine::Ref<GameObject> emitter(Make("EnemyEmitter"));
    emitter->AddComponent<BulletEmitter>();
    engine::Ref<GameObject> group(Make("EnemyGroup"));
    group->AddComponent<BulletEmitterGroup>();
    engine::Ref<GameObject> weapon(Make("PlayerMain"));
    weapon->AddComponent<BulletEmitterGroup>();
    weapon->SetTag(BulletClearObject::kPlayerEmitterTag);
    GameObject* flying = PooledBullet();
    GameObject* atRoot = PooledBullet();
    atRoot->transform()->SetParent(nullptr, true);
    ASSERT_TRUE(flying->activeSelf() && atRoot->activeSelf());

    Wipe()->Execute();
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_FALSE(atRoot->activeSelf());
    EXPECT_EQ(atRoot->transform()->parent(), PoolManager::GetInstance()->transform());
    RunFrames(1);
    EXPECT_FALSE(emitter);
    EXPECT_FALSE(group);
    EXPECT_TRUE(weapon);
    // Pooled again, the bullets come back out.
    EXPECT_TRUE(PooledBullet()->activeSelf());
}

// The body starts at scale 0 and swells to the set scale over the set time along the curve; then the wipe goes back to
// the pool.
TEST_F(BulletClearObjectTest, BodySwellsThenTheWipeReturnsToThePool) {
    GameObject* proto = Make("WipeProto");
    proto->AddComponent<BulletClearObject>();
    Make("Body", proto->transform());
    proto->SetActive(false);
    GameObject* go = PoolManager::GetInstance()->GetPoolObject(proto, true);
    auto* wipe = go->GetComponent<BulletClearObject>();
    engine::Transform* body = go->transform()->GetChild(0);
    wipe->mColliderObject_ = body->gameObject();
    wipe->mScaleValue_ = {4, 4, 4};
    wipe->mDuration_ = 0.5f;
    wipe->mScaleCurve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
    body->SetLocalScale({1, 1, 1});
    wipe->Execute();
    EXPECT_FLOAT_EQ(body->localScale().x, 0);
    RunSeconds(0.25);
    EXPECT_NEAR(body->localScale().x, 2, 0.1);
    EXPECT_TRUE(go->activeSelf());
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(body->localScale().x, 4);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), PoolManager::GetInstance()->transform());
}

}  // namespace
}  // namespace game
