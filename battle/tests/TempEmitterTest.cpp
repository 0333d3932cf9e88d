/*
 * Checks the one-off bullet emitter the battle controller creates from an index into the group
 * list: a missing asset gives null and a log entry, a present one an object with the asset,
 * position, attack value and origin flag passed in.
 */
#include "battle/tests/BattleFixture.h"
#include "bullets/BulletEmitter.h"
#include "framework/data/BulletGroupList.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

class TempEmitterTest : public BattleTest {};

TEST_F(TempEmitterTest, TheControllersOneOffEmitterCarriesThePackagedAssetAndTheAttackersData) {
    auto list = std::make_unique<game::BulletGroupList>();
    // The entries are project paths. The lookup drops the leading "Assets/Resources/" and the
    // extension and accepts backslashes, so the first becomes Bullets/Emitters/EnemyRing.
    list->assetPaths = {"Assets/Resources/Bullets\\Emitters\\EnemyRing.asset",
                        "Assets/Resources/Bullets/Emitters/NoSuchEmitter.asset"};
    model().mBulletGroupList_ = list.get();
    attacker->SetAttackValue(250);

    EXPECT_EQ(gm->CreateBulletEmitter(1, attacker, engine::Vector3{}, true), nullptr);
    EXPECT_TRUE(log.Contains("no emitter asset Bullets/Emitters/NoSuchEmitter"));

    engine::GameObject* go = gm->CreateBulletEmitter(0, attacker, engine::Vector3{1, 2, 0}, true);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "BulletEmitter_Temp");
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{1, 2, 0}));
    auto* emitter = go->GetComponent<game::BulletEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_NE(emitter->BulletEmitterAsset_(), nullptr);
    EXPECT_FLOAT_EQ(emitter->GetAttackValue(), 250);
    EXPECT_TRUE(emitter->mIsCreateByBulletDie_);
    EXPECT_FALSE(gm->CreateBulletEmitter(0, attacker, engine::Vector3{}, false)
                     ->GetComponent<game::BulletEmitter>()
                     ->mIsCreateByBulletDie_);
    // The model only borrows the list, which the unique_ptr frees at the end of this test.
    model().mBulletGroupList_.Reset();
}

}  // namespace
}  // namespace battletest
