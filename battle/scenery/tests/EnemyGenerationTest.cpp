// The scrolling map's enemy generation: counts, the choice functions, and one generator over a clip moved by
// hand past a perspective camera.
#include "battle/enemies/Enemy.h"
#include "battle/scenery/EnemyPlaceHolder.h"
#include "battle/scenery/LoopMapClip.h"
#include "battle/scenery/LoopMapEnemyGenerateAsset.h"
#include "battle/scenery/LoopMapEnemyGenerateSystem.h"
#include "battle/scenery/WeightRandom.h"
#include "bullets/BulletEmitterGroup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedTables.h"
#include "ui/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using game::EnemyPlaceHolder;
using game::GameManager;
using game::LoopMapEnemyGenerateAsset;
using game::WeightRandom;

LoopMapEnemyGenerateAsset* Asset(int count, int range, bool follow = false) {
    auto* a = engine::DataAsset::CreateInstance<LoopMapEnemyGenerateAsset>();
    a->mGenerateCount = count;
    a->mGenerateRange = range;
    a->mIsFollowLevelProgress = follow;
    return a;
}

class EnemyGenerationTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
        game::GameProtoObjectsManager::InitWhenEngineStart();
        // Looking along +z from 10 in front of the map plane: the band runs from y -6.35 to 6.93 and x
        // -3.57 to 3.57 on z = 0.
        engine::GameObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60;
        gm->FightStatus = GameManager::PlayerFightStatus::eFighting;
    }
    // A clip 8 high at height `y` with placeholders at the local heights `holders`, all of one kind.
    game::LoopMapClip* Clip(float y, const std::vector<float>& holders, LoopMapEnemyGenerateAsset* asset) {
        engine::GameObject* go = Make("Clip");
        go->transform()->SetPosition({0, y, 0});
        auto* clip = go->AddComponent<game::LoopMapClip>();
        clip->mClipStartPosition_ = {0, -4, 0};
        clip->mClipEndPosition_ = {0, 4, 0};
        for (float h : holders) {
            engine::GameObject* holder = Make("Holder", go->transform());
            holder->transform()->SetLocalPosition({0, h, 0});
            auto* p = holder->AddComponent<EnemyPlaceHolder>();
            p->mLoopMapEnemyGenerateAsset = asset;
            p->mEnemyPrefabs = {
                engine::Resources::Load<engine::GameObject>("Enemies/Templates/Plain")->GetComponent<game::Enemy>()};
            holders_.push_back(p);
        }
        return clip;
    }
    int Armed() const {
        int n = 0;
        for (auto* h : holders_) n += h->mWillCreateNewEnemy ? 1 : 0;
        return n;
    }
    std::vector<EnemyPlaceHolder*> holders_;
};

TEST_F(EnemyGenerationTest, ThePassCountSpreadsAroundItsBaseAndFollowsTheProgress) {
    std::map<int, int> seen;
    const LoopMapEnemyGenerateAsset* spread = Asset(3, 1);
    for (int i = 0; i < 1000; ++i) ++seen[spread->RandomCount(-1)];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[2], 400);
    EXPECT_GT(seen[3], 400);
    struct Case {
        float progress;
        int count;
    };
    const LoopMapEnemyGenerateAsset* follow = Asset(2, 0, true);
    for (const Case c : {Case{0.5f, 100}, Case{-1, 40}, Case{2, 200}, Case{0.25f, 50}})
        EXPECT_EQ(follow->RandomCount(c.progress), c.count) << c.progress;
    EXPECT_EQ(Asset(0, 0, true)->RandomCount(0.5f), 1) << "at least one while following";
}

TEST_F(EnemyGenerationTest, TheChoiceFunctionsDrawDistinctNumbersAndByWeight) {
    for (const auto& [max, count] : {std::pair{5, 3}, std::pair{3, 7}, std::pair{0, 2}}) {
        const std::vector<int> drawn = WeightRandom::Random(max, count);
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(std::min(max, count)));
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
        for (int v : drawn) EXPECT_TRUE(v >= 0 && v < max);
    }
    // Weights 1, 0, 2 over the draws 0..2: item 0 takes 0 and 1, the zero weight nothing, item 2 takes 2.
    const std::vector<WeightRandom::WeightItem> items{{10, 1}, {11, 0}, {12, 2}};
    std::map<int, int> won;
    for (int i = 0; i < 3000; ++i) ++won[WeightRandom::Random(items).Id];
    EXPECT_EQ(won.count(11), 0u);
    EXPECT_NEAR(won[10] / 3000.0, 2.0 / 3, 0.05);
    std::vector<WeightRandom::WeightItem> pool = items;
    const auto two = WeightRandom::Random(pool, 2);
    EXPECT_EQ(two.size(), 2u);
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ((WeightRandom::WeightItem{3, 4}).ToString(), "ID:3_Weight:4");
}

// A clip entering the band arms 2 or 3 of its placeholders, never one already in view; each makes its enemy
// as it comes into view, pauses its emitters while off to the side, and the enemies go with the clip.
TEST_F(EnemyGenerationTest, AClipComingIntoViewArmsSomePlaceholdersAndTheyMakeTheirEnemies) {
    auto* asset = Asset(3, 1);
    game::LoopMapClip* clip = Clip(12, {-3, -1, 1, 3}, asset);
    game::LoopMapClip* low = Clip(3, {0}, asset);  // in view from the start
    RunFrames(2);
    ASSERT_EQ(game::LoopMapEnemyGenerateSystem::Current()->mRunningGenerators.size(), 1u);
    EXPECT_EQ(holders_[4]->mWillCreateNewEnemy, false) << "in view when its clip came under watch";
    EXPECT_EQ(Armed(), 0) << "the high clip has not arrived";
    clip->transform()->SetPosition({0, 10.5f, 0});
    RunFrames(1);
    const int armed = Armed();
    EXPECT_TRUE(armed == 2 || armed == 3) << armed;
    // Down into view: every armed placeholder makes its enemy.
    clip->transform()->SetPosition({0, 0, 0});
    RunFrames(1);
    int made = 0;
    EnemyPlaceHolder* withEnemy = nullptr;
    for (int i = 0; i < 4; ++i)
        if (holders_[i]->mEnemy) {
            ++made;
            withEnemy = holders_[i];
        }
    EXPECT_EQ(made, armed);
    ASSERT_GE(made, 1);
    auto* enemy = dynamic_cast<game::Enemy*>(withEnemy->mEnemy.get());
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->CheckAdditionTag(game::AttackerAndAttackable::AdditionTag::eDontDropExp));
    EXPECT_EQ(enemy->transform()->parent(), withEnemy->transform());
    // To the side: paused; back: released.
    enemy->transform()->SetPosition({5, enemy->transform()->position().y, 0});
    RunFrames(1);
    EXPECT_TRUE(enemy->mEmitterGroup_->IsPauseEmitters());
    enemy->transform()->SetLocalPosition({0, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(enemy->mEmitterGroup_->IsPauseEmitters());
    // Below the screen the clip is dropped and its enemies removed.
    const engine::Ref<engine::GameObject> gone(enemy->gameObject());
    clip->transform()->SetPosition({0, -20, 0});
    RunFrames(2);
    EXPECT_FALSE(gone);
    (void)low;
}

TEST_F(EnemyGenerationTest, DuringTheFastFlyInNoClipComesUnderWatch) {
    game::LoopMapClip* clip = Clip(12, {-3, -1, 1, 3}, Asset(4, 0));
    RunFrames(2);
    gm->IsMapSrollFasting = true;
    clip->transform()->SetPosition({0, 10.5f, 0});
    RunFrames(2);
    EXPECT_EQ(Armed(), 0);
    gm->IsMapSrollFasting = false;
    RunFrames(1);
    EXPECT_EQ(Armed(), 4);
}

// A clip leaving at the bottom, its top still in the band and every placeholder below the view, is rolled once
// and then waits until it has left the band and come round again.
TEST_F(EnemyGenerationTest, AClipLeavingTheBandIsRolledOnceNotEveryFrame) {
    Clip(-9, {-3, -2}, Asset(2, 0));  // spans -13 to -5: its top in the band, its placeholders below it
    RunFrames(10);
    const std::size_t rolls = log.Count("LoopMapEnemyGenerate: 2 enemies for Clip");
    EXPECT_EQ(rolls, 1u) << log.Text();
    EXPECT_EQ(Armed(), 0) << "disarmed as the clip was dropped";
    holders_.front()->transform()->parent()->SetPosition({0, -20, 0});  // passed
    RunFrames(1);
    holders_.front()->transform()->parent()->SetPosition({0, 10.5f, 0});  // round again, into the band from above
    RunFrames(1);
    EXPECT_EQ(log.Count("LoopMapEnemyGenerate: 2 enemies for Clip"), rolls + 1);
    EXPECT_EQ(Armed(), 2);
}

// A map rebuilt in a battle destroys clips under watch; the generator drops them without touching them.
TEST_F(EnemyGenerationTest, AClipDestroyedUnderWatchIsDroppedQuietly) {
    game::LoopMapClip* clip = Clip(10.5f, {-3, -1, 1, 3}, Asset(4, 0));
    RunFrames(2);
    EXPECT_EQ(Armed(), 4);
    engine::Object::DestroyImmediate(clip->gameObject());
    holders_.clear();
    RunFrames(3);
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
}

// A boss's death kills the generated enemies on screen through the system's interface.
TEST_F(EnemyGenerationTest, TheEnemiesOnScreenDieWithTheBoss) {
    game::LoopMapClip* clip = Clip(10.5f, {-3, -1, 1, 3}, Asset(4, 0));
    RunFrames(2);
    clip->transform()->SetPosition({0, 0, 0});
    RunFrames(1);
    std::vector<engine::Ref<game::AttackerAndAttackable>> enemies;
    for (auto* h : holders_)
        if (h->mEnemy) enemies.push_back(h->mEnemy);
    ASSERT_EQ(enemies.size(), 4u);
    auto* generator =
        engine::GameObject::Find("LoopMapEnemyGenerateSystem")->GetComponent<game::ILoopMapEnemyGenerator>();
    ASSERT_NE(generator, nullptr);
    generator->DestroyAllActiveEnemies();
    for (const auto& e : enemies) EXPECT_TRUE(!e || e->IsDead());
}

}  // namespace
