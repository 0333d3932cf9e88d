/*
 * Loads emitter patterns and groups, first the packaged ones and then damaged ones written to a
 * temporary resource root, and checks both what arrives and how many warnings the load logs. Some
 * cases go on to fire: they hand an emitter asset to the fixture, run a few frames and read the
 * live count from the BulletSystem singleton. Loading has to come before firing, as the warnings
 * counted after a load are compared with the count after the frames.
 */
#include "bullets/NormalLaserAsset.h"
#include "bullets/RayLaserAssert.h"
#include "bullets/tests/BulletsFixture.h"
#include "platform/engine/Resources.h"
#include "tests/support/TempResRoot.h"

#include <string>

namespace bullets_test {
namespace {

TEST_F(BulletsTest, EveryPackagedPatternLoadsCleanWithItsBulletKind) {
    struct Case {
        const char* path;
        const char* kind;
    };
    // The second column is the type string that the loaded bullet asset must report, so a pattern
    // that loads with the wrong kind fails as well as one that is missing.
    const std::vector<Case> cases = {{"Bullets/Emitters/EnemyRing", "NormalBulletAsset"},
                                     {"Bullets/Emitters/EnemyAimedFan", "NormalBulletAsset"},
                                     {"Bullets/Emitters/EnemyAccelerating", "NormalBulletAsset"},
                                     {"Bullets/Emitters/PlayerStraight", "NormalBulletAsset"},
                                     {"Bullets/Emitters/PlayerBeam", "NormalLaserAsset"},
                                     {"Bullets/Emitters/PlayerRay", "RayLaserAsset"}};
    for (const Case& c : cases) {
        auto asset = engine::Resources::Load<game::BulletEmitterAsset>(c.path);
        // ASSERT leaves the test at the first pattern that is missing, since the lines below
        // dereference the asset.
        ASSERT_TRUE(asset) << c.path;
        ASSERT_TRUE(asset->mBulletAsset_) << c.path;
        EXPECT_EQ(asset->mBulletAsset_->GetTypeString(), c.kind);
        // The cast decides here, not the kind string: an asset that is no NormalBulletAsset is not
        // asked for a prototype.
        if (auto* plain = dynamic_cast<game::NormalBulletAsset*>(asset->mBulletAsset_.get())) {
            EXPECT_TRUE(plain->mPrototypeObject_) << c.path;
        }
    }
    for (const char* group :
         {"Bullets/Groups/EnemyFanGroup", "Bullets/Groups/PlayerMainGroup", "Bullets/Groups/PlayerLaserGroup"}) {
        auto asset = engine::Resources::Load<game::BulletEmitterGroupAsset>(group);
        ASSERT_TRUE(asset) << group;
        for (const auto& entry : asset->mAllEmitters_) EXPECT_TRUE(entry.mBulletEmitterAsset_) << group;
    }
    EXPECT_TRUE(engine::Resources::Load<engine::GameObject>("Bullets/Templates/ScreenEdges"));
    // Stands last so that it covers the warnings of all the loads above.
    EXPECT_EQ(log.Count("", engine::LogLevel::Warning), 0u);
}

TEST_F(BulletsTest, ADamagedPatternLoadsWhatItCanAndFiresEmptyShots) {
    testsupport::TempResRoot res;
    // Holds two bad values, a string for a number and an unknown kind, with a good field between
    // them that shows reading goes on after the first.
    res.Write("Broken.json", R"({
      "$type": "BulletEmitterAsset",
      "mEmitCountOneWave_": "three",
      "mEmitRange_": 90,
      "mBulletAsset_": {"$type": "NoSuchBullet", "mStartSpeed_": 4}
    })");
    // Here the bullet kind is known but its prototype points to an asset that does not exist.
    res.Write("Orphan.json", R"({
      "$type": "BulletEmitterAsset",
      "mEmitCountOneWave_": 2,
      "mBulletAsset_": {"$type": "NormalBulletAsset", "mPrototypeObject_": {"$asset": "Missing/Template"}}
    })");
    auto broken = engine::Resources::Load<game::BulletEmitterAsset>("Broken");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->mEmitRange_, 90);
    EXPECT_EQ(broken->mEmitCountOneWave_, 1);  // the default survives the wrong type
    EXPECT_FALSE(broken->mBulletAsset_);       // an unknown kind leaves the slot empty
    // One line each, naming the file and the field.
    EXPECT_EQ(log.Count("mEmitCountOneWave_", engine::LogLevel::Warning), 1u) << log.Text();
    EXPECT_EQ(log.Count("NoSuchBullet", engine::LogLevel::Warning), 1u) << log.Text();
    // Two is one line for the wrong type and one for the unknown kind; both carry the asset's
    // name.
    EXPECT_EQ(log.Count("Broken", engine::LogLevel::Warning), 2u) << log.Text();

    auto orphan = engine::Resources::Load<game::BulletEmitterAsset>("Orphan");
    ASSERT_TRUE(orphan);
    // Neither fires anything, and nothing breaks.
    Emitter(broken.get());
    Emitter(orphan.get());
    RunFrames(30);
    EXPECT_EQ(game::BulletSystem::Instance().LiveCount(), 0);
    EXPECT_EQ(log.Count("mEmitCountOneWave_", engine::LogLevel::Warning), 1u) << "firing logs nothing more";
}

TEST_F(BulletsTest, GetEmitterByIndexAnswersNoneOutsideTheList) {
    auto* group = Make("Group")->AddComponent<game::BulletEmitterGroup>();
    group->mBulletEmitterGroupAsset_ =
        engine::Resources::Load<game::BulletEmitterGroupAsset>("Bullets/Groups/PlayerMainGroup");
    group->CreateBulletEmitterFromBulletEmitterGroupAsset();
    // Index 0 answers and 1 does not, so this group makes exactly one emitter.
    EXPECT_NE(group->GetEmitterByIndex(0), nullptr);
    EXPECT_EQ(group->GetEmitterByIndex(-1), nullptr);
    EXPECT_EQ(group->GetEmitterByIndex(1), nullptr);
}

}  // namespace
}  // namespace bullets_test

namespace bullets_test {
namespace {

TEST_F(BulletsTest, AShotAskingForBillionsOfBulletsFiresAScreenfulWithOneLogLine) {
    game::BulletEmitterAsset* a = EmitterAsset(BulletKind(BulletTemplate(), 1));
    // Fits a signed 32-bit int, whose maximum is 2147483647, but the sum over two shots would not.
    a->mEmitCountOneWave_ = 2000000000;
    a->mEmitCount_ = 2;
    Emitter(a);
    RunFrames(3);
    // The limit holds for each shot, not for the emitter: two shots give twice the limit, while
    // the log line below comes once for both.
    EXPECT_EQ(game::BulletSystem::Instance().LiveCount(), 2 * game::BulletEmitter::kMaxBulletsPerShot);
    EXPECT_EQ(log.Count("bullets in one shot"), 1u);
}

}  // namespace
}  // namespace bullets_test
