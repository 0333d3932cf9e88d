// The enemies' special objects on the packaged tables: promote fields (table 16 rows 6 to 9 → table 39),
// explosives (rows 10 to 14 → table 8), link lasers, dead bullets, elemental emitters, the hard-stage tint and
// the out-of-playfield rescue.
#include "battle/enemies/CreateDeadBullet.h"
#include "battle/enemies/EnemyBufCreator.h"
#include "battle/enemies/EnemyLinkLaser.h"
#include "battle/enemies/EnemyOutScreenColliderChecker.h"
#include "battle/enemies/EnemyShaderSelect.h"
#include "battle/enemies/ExplosionBuff.h"
#include "battle/enemies/PromoteFileld.h"
#include "battle/enemies/WaveController.h"
#include "battle/enemies/tests/EnemyFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/NormalBullet.h"
#include "bullets/NormalBulletAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/GameDataBuilder.h"
#include "tests/support/Playfield.h"

#include <gtest/gtest.h>

namespace enemytest {
namespace {

using game::GameManager;
using game::PromoteFileld;

constexpr int kFieldHeal = 6;
constexpr int kFieldAtk = 7;
constexpr int kFieldProtect = 8;
constexpr int kFieldDelay = 9;
constexpr int kBoomIce = 11;
constexpr int kBoomPlain = 14;

class EnemyObjectsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        player = Make("Player")->AddComponent<testsupport::FakePlayer>();
        // The explosives' damage and element shares are worked out from this 200.
        player->baseAttack = 200;
        gm->mPlayer_ = player;
        wave = Make("Wave")->AddComponent<game::WaveController>();
        gm->mCurrentWaveController_ = wave;
    }

    // An enemy of the wave at `at`, with a hit body on the enemy layer.
    Enemy* Member(int row, engine::Vector3 at, int kind = 3) {
        Enemy* e = Spawn(row, false);
        // Changed before the first frame, so the enemy starts with the wanted type; 10 makes it an
        // explosive.
        e->Info()->mType = kind;
        e->transform()->SetPosition(at);
        // The hit body is a child that hands its hits to the enemy through mTaget_. Without it a
        // burst would find nothing to hurt.
        engine::GameObject* body = Make("Body", e->transform());
        body->SetLayer(10);
        body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        body->AddComponent<engine::Rigidbody2D>();
        body->AddComponent<game::BeAttackTrigger>()->mTaget_ = e;
        // Entered by hand, because the enemy does not hang under the wave's root and
        // CheckAndAddEnemy is not called here.
        wave->mQuickSerchEnemyObjectSaver_.Add(e->gameObject());
        return e;
    }
    // A promote-field enemy of table 16 row `row`: its field starts with the enemy.
    PromoteFileld* Field(int row, engine::Vector3 at) {
        engine::GameObject* go = Make("FieldEnemy");
        go->transform()->SetPosition(at);
        auto* info = go->AddComponent<EnemyInfomation>();
        info->mGameDataGroup = 16;
        info->mGameDataIndex = row;
        info->mType = 7;
        info->isBoss = 1;
        // The field and its settings must be there before the Enemy is added below, which picks
        // the field up from its children.
        auto* field = Make("PromoteFileld", go->transform())->AddComponent<PromoteFileld>();
        field->mFieldPrefab_ = engine::Resources::Load<engine::GameObject>("Enemies/Fields/PromoteField");
        // The hold-back test reads this 3 again as the enemy's delay.
        field->mDelayDeadTime = 3;
        auto* e = go->AddComponent<Enemy>();
        e->mEnemyActiveType_ = Active::eDirect;
        wave->mQuickSerchEnemyObjectSaver_.Add(go);
        // Returns the enemy's own link to the field, not the local pointer, so a null tells that
        // the enemy did not take its field.
        return e->mPromoteFileld_.get();
    }

    testsupport::FakePlayer* player = nullptr;
    game::WaveController* wave = nullptr;
};

TEST_F(EnemyObjectsTest, AHealingFieldHealsATenthAtEntryAndEachIntervalUpToTheMaximum) {
    PromoteFileld* field = Field(kFieldHeal, {0, 0, 0});
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->mType_, PromoteFileld::PromotionType::kHpRecovery);
    EXPECT_FLOAT_EQ(field->mEffectIntervalTime_, 1);
    Enemy* e = Member(kTough, {0.5f, 0, 0});
    // A tenth of 1000 is 100, which would make 1050; the heal stops at the maximum.
    e->SetHp(950);
    field->SetActiveEffect(true);
    RunFrames(1);
    EXPECT_EQ(e->GetHp(), 1000) << "10 % of 1000, but only the 50 missing";
    e->SetHp(850);
    // The interval of 1 s is 60 frames. After 59 nothing has come yet, and the two further frames
    // cross the mark: 850 + 100 = 950.
    RunFrames(59);
    EXPECT_EQ(e->GetHp(), 850) << "the interval has not run out";
    RunFrames(2);
    EXPECT_EQ(e->GetHp(), 950);
    e->SetHp(980);
    RunFrames(60);
    EXPECT_EQ(e->GetHp(), 1000);
}

// Each field adds its own value and takes exactly that back, so fields unwind in any order and overlapping
// protection never makes a hit heal.
TEST_F(EnemyObjectsTest, StrengtheningAndProtectingFieldsAddTheirOwnValueAndTakeItBack) {
    struct Case {
        const char* name;
        int row;
        int fields;
        bool leaveFirstFirst;
        float inside;  // the factor while inside every field
    };
    // Attack adds 0.5 for each field: 1 + 2 × 0.5 = 2.0. Protection takes 0.3 off for each: 1 -
    // 0.3 = 0.7, and four of them would give -0.2, which is shown as 0.
    const Case cases[] = {
        {"attack 0.5", kFieldAtk, 1, true, 1.5f},
        {"protect 0.3", kFieldProtect, 1, true, 0.7f},
        {"two attack fields, first left first", kFieldAtk, 2, true, 2.0f},
        {"two attack fields, last left first", kFieldAtk, 2, false, 2.0f},
        {"four protect fields clamp at 0", kFieldProtect, 4, true, 0.0f},
    };
    for (const Case& c : cases) {
        std::vector<PromoteFileld*> fields;
        for (int i = 0; i < c.fields; ++i) {
            // Set up 10 apart so that the fields do not all reach the enemy at once; the loop
            // below brings them over one at a time.
            fields.push_back(Field(c.row, {static_cast<float>(i) * 10, 0, 0}));
            fields.back()->SetActiveEffect(true);
        }
        Enemy* e = Member(kTough, {0, 0.5f, 0});
        auto factor = [&] { return c.row == kFieldAtk ? e->GetAttackChangeValue() : e->GetBeAttackChangeValue(); };
        // Inside each field in turn, kept there by switching the field off when it moves on.
        for (PromoteFileld* f : fields) {
            f->transform()->SetPosition({0, 0, 0});
            RunFrames(1);
            // A field that is switched off keeps what it gave, so it can be moved to x 50 without
            // taking its value back, and the values pile up.
            f->SetActiveEffect(false);
            f->transform()->SetPosition({50, 0, 0});
        }
        EXPECT_NEAR(factor(), c.inside, 1e-5) << c.name;
        std::vector<PromoteFileld*> order = fields;
        if (!c.leaveFirstFirst) std::reverse(order.begin(), order.end());
        for (PromoteFileld* f : order) {
            // Switched on again far from the enemy, the field finds it gone and takes its value
            // back in this one frame.
            f->SetActiveEffect(true);
            RunFrames(1);
        }
        EXPECT_NEAR(factor(), 1, 1e-5) << c.name;
        // The raw value is the proof that only the reading is clamped. Four protections leave -0.2
        // stored, and 4 × 0.3 brings it back to 1; had 0 been stored, it would end at 1.2.
        EXPECT_NEAR(e->RawBeAttackChangeValue(), 1, 1e-5) << c.name;
        // The field's parent is the enemy that carries it. Everything goes at once and the wave's
        // set is emptied, so the next case does not meet leftovers.
        for (PromoteFileld* f : fields) engine::Object::DestroyImmediate(f->transform()->parent()->gameObject());
        engine::Object::DestroyImmediate(e->gameObject());
        wave->mQuickSerchEnemyObjectSaver_.Clear();
    }
}

TEST_F(EnemyObjectsTest, ASwitchedOffFieldKeepsItsChangesUntilItWorksAgain) {
    PromoteFileld* field = Field(kFieldProtect, {0, 0, 0});
    Enemy* e = Member(kTough, {0.5f, 0, 0});
    field->SetActiveEffect(true);
    RunFrames(1);
    EXPECT_NEAR(e->GetBeAttackChangeValue(), 0.7f, 1e-5);
    field->SetActiveEffect(false);
    // The enemy leaves while the field is off, so the leaving goes unnoticed until the field works
    // again.
    e->transform()->SetPosition({20, 0, 0});
    RunFrames(3);
    EXPECT_NEAR(e->GetBeAttackChangeValue(), 0.7f, 1e-5) << "switched off, the field does nothing";
    field->SetActiveEffect(true);
    RunFrames(1);
    EXPECT_NEAR(e->GetBeAttackChangeValue(), 1, 1e-5);
}

TEST_F(EnemyObjectsTest, AHoldBackFieldHoldsTheDeathInsideAndReleasesItOutside) {
    PromoteFileld* field = Field(kFieldDelay, {0, 0, 0});
    Enemy* e = Member(kPlain, {0.5f, 0, 0});
    field->SetActiveEffect(true);
    RunFrames(1);
    EXPECT_TRUE(e->mIsDelayDead_);
    EXPECT_FLOAT_EQ(e->mDelayTime_, 3);
    e->transform()->SetPosition({20, 0, 0});
    // One frame outside is enough to lift the hold.
    RunFrames(1);
    EXPECT_FALSE(e->mIsDelayDead_);
}

// A strengthened enemy shows the red effect while inside; at its death the effect goes back to the pool, and
// the field forgets the enemy without touching it again.
TEST_F(EnemyObjectsTest, AnEnemyDyingInsideGivesItsEffectBackOnce) {
    PromoteFileld* field = Field(kFieldAtk, {0, 0, 0});
    Enemy* e = Member(kPlain, {0.5f, 0, 0});
    field->SetActiveEffect(true);
    RunFrames(1);
    ASSERT_EQ(field->mInRangeEnemyObjectDurationEffectSaver_.size(), 1u);
    // The plain pointer stays usable after the death because the effect is only switched off and
    // kept in the pool, not destroyed.
    engine::GameObject* effect = field->mInRangeEnemyObjectDurationEffectSaver_.begin()->second.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeSelf());
    e->SetHp(0);
    e->SetDead(true);
    // Checked before any frame runs: the effect goes back during SetDead itself and does not wait
    // for the field's next update.
    EXPECT_FALSE(effect->activeSelf()) << "back in the pool at the death";
    EXPECT_TRUE(field->mInRangeEnemyObjectDurationEffectSaver_.empty());
    // The list of enemies in range is cleared by the field's own updates, so it gets a few frames,
    // and no warning may be logged on the way.
    RunFrames(3);
    EXPECT_TRUE(field->mInRangeEnemiesSaver_.empty());
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
}

// The field's body hangs under the enemy: it goes down with it, not back into the pool while being destroyed.
TEST_F(EnemyObjectsTest, AFieldEnemyDestroyedTakesItsFieldDownWithoutAnError) {
    PromoteFileld* field = Field(kFieldHeal, {0, 0, 0});
    ASSERT_NE(field, nullptr);
    // A copy of the Ref is held, since the field that owns the member is destroyed together with
    // the body.
    const engine::Ref<engine::GameObject> body = field->mFieldObject_;
    ASSERT_TRUE(body);
    engine::Object::Destroy(field->transform()->parent()->gameObject());
    RunFrames(2);
    EXPECT_FALSE(body);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Text();
}

TEST_F(EnemyObjectsTest, AFieldRowThatDoesNotReadLeavesAPlainFieldAndOneLine) {
    // Table 39 has only its name column here, so the row is there but the field's numbers cannot
    // be read from it.
    auto broken = testsupport::GameDataBuilder(false)
                      .Header(39, "@name,Name\n@export,Name_String\n@type,String\n@property,")
                      .Row(39, 0, "Heal,Field_Heal")
                      .Row(16, 0, "Field,Enemies/Models/Tough,7,2,0,800,20,1,,10,3,0,0,0,200,,tuteng/Heal")
                      .Build();
    ASSERT_TRUE(broken);
    // Swapped before Field is called, because the field reads its row while it is being made.
    gm->mEditorDataKesh_ = broken;
    PromoteFileld* field = Field(0, {0, 0, 0});
    ASSERT_NE(field, nullptr);
    EXPECT_FLOAT_EQ(field->mRaduis2_, 0);
    EXPECT_EQ(log.Count("table 39 row 0"), 1u) << log.Text();
    Member(kPlain, {0.1f, 0, 0});
    // Even a neighbour 0.1 away is put through two frames, to show that a field without values can
    // still be switched on and updated.
    field->SetActiveEffect(true);
    RunFrames(2);
}

// Explosives: the linked row of table 8 picks the element, value 1 / 10 the percent of the player's attack,
// value 0 / value 1 the element's share of it.
TEST_F(EnemyObjectsTest, AnExplosiveBurstsAtItsDeathWithThePlayersAttackAndItsElement) {
    struct Case {
        int row;
        int percent;
        float buffAtk;  // value 0 / value 1 of the player's 200
        int element;    // BufType the neighbour gets, 0 none
    };
    // Worked back from the rule above: 100 percent means a value 1 of 1000, and 60 of the player's
    // 200 is 0.3, so value 0 is 300. The plain one's 100 is half of 200, yet it leaves no element
    // behind.
    for (const Case c : {Case{kBoomIce, 100, 60, 2}, Case{kBoomPlain, 100, 100, 0}}) {
        Enemy* boom = Member(c.row, {0, 0, 0}, 10);
        // A charge may already come with the enemy; one is made by hand only when there is none,
        // so that a single burst is measured.
        auto* charge = boom->GetComponentInChildren<game::ExplosionBuff>(true);
        if (!charge) {
            charge = Make("Charge", boom->transform())->AddComponent<game::ExplosionBuff>();
            charge->InitWith(c.row, boom);
        }
        EXPECT_EQ(charge->mAtkPercent_, c.percent) << c.row;
        EXPECT_NEAR(charge->mBuff_.mAttackValue_, c.buffAtk, 1e-3) << c.row;
        Enemy* near = Member(kTough, {0.5f, 0, 0});
        Enemy* far = Member(kTough, {9, 0, 0});
        RunFrames(2);  // past the neighbours' invincible start
        boom->SetHp(0);
        boom->SetDead(true);
        // No frame runs between the death and these checks: the burst and its damage happen inside
        // SetDead.
        EXPECT_TRUE(charge->HasBurst()) << c.row;
        // A full hit of 200 leaves about 800, and the bound of 810 gives it 10 points of room. The
        // far enemy at 9 is out of reach and keeps its 1000.
        EXPECT_LT(near->GetHp(), 1000 - 190) << "hit with the player's whole attack (200)";
        EXPECT_EQ(far->GetHp(), 1000);
        EXPECT_EQ(near->HasBufEffectorByType(2), c.element == 2) << c.row;
        // The effect is looked up only where one is expected; the plain explosive leaves none to
        // read.
        if (c.element) {
            EXPECT_NEAR(near->GetBufEffectorByType(2)->mAttackValue_, c.buffAtk, 1e-3);
        }
        // Removed at once, or the enemies of this case would stand in the next burst.
        for (Enemy* e : {boom, near, far}) engine::Object::DestroyImmediate(e->gameObject());
        wave->mQuickSerchEnemyObjectSaver_.Clear();
    }
}

// A wave cleared away or a scene torn down destroys its enemies without their death: no burst, nobody hurt.
TEST_F(EnemyObjectsTest, AnExplosiveRemovedWithoutDyingDoesNotBurst) {
    Enemy* boom = Member(kBoomIce, {0, 0, 0}, 10);
    auto* charge = Make("Charge", boom->transform())->AddComponent<game::ExplosionBuff>();
    charge->InitWith(kBoomIce, boom);
    Enemy* near = Member(kTough, {0.5f, 0, 0});
    // The same two frames as in the burst test, so that unharmed here cannot be put down to the
    // invincible start.
    RunFrames(2);
    // Destroyed without SetDead, which is what sets the charge off.
    engine::Object::Destroy(boom->gameObject());
    RunFrames(1);
    EXPECT_EQ(near->GetHp(), 1000);
}

TEST_F(EnemyObjectsTest, AnExplosiveLinkWithoutADivisorDealsNothingAndSaysSo) {
    // The link ends in 300 and 0, so value 0 / value 1 would divide by zero.
    auto kesh = testsupport::GameDataBuilder(false)
                    .Row(16, 0, "Boom,Enemies/Models/Plain,10,1,0,300,30,2,,5,3,0,0,0,150,,SkillType/Burst_Ice|300|0")
                    .Row(8, 20, "Burst_Ice,SkillType_Burst_Ice,0,0,300,0,0,0,0,200,100")
                    .Build();
    ASSERT_TRUE(kesh);
    gm->mEditorDataKesh_ = kesh;
    Enemy* boom = Spawn(0, false);
    auto* charge = Make("Charge", boom->transform())->AddComponent<game::ExplosionBuff>();
    charge->InitWith(0, boom);
    // Both results come out as 0 and one line is logged, so the bad row shows up in the log and
    // not as an endless attack value.
    EXPECT_EQ(charge->mAtkPercent_, 0);
    EXPECT_FLOAT_EQ(charge->mBuff_.mAttackValue_, 0);
    EXPECT_EQ(log.Count("not above 0"), 1u) << log.Text();
}

TEST_F(EnemyObjectsTest, ALinkLaserStretchesItsEndsAndItsEdgeFollowsHalfASecondMore) {
    engine::GameObject* trap = Make("Trap");
    engine::GameObject* end1 = Make("End1", trap->transform());
    engine::GameObject* end2 = Make("End2", trap->transform());
    // The ends start 1 apart, at -0.5 and 0.5 from the middle.
    end1->transform()->SetLocalPosition({-0.5f, 0, 0});
    end2->transform()->SetLocalPosition({0.5f, 0, 0});
    engine::GameObject* beam = Make("Beam", trap->transform());
    auto* line = beam->AddComponent<engine::LineRenderer>();
    auto* edge = beam->AddComponent<engine::EdgeCollider2D>();
    auto* laser = beam->AddComponent<game::EnemyLinkLaser>();
    laser->mLink1Trans_ = end1->transform();
    laser->mLink2Trans_ = end2->transform();
    laser->mLinkRendererCom_ = line;
    RunFrames(1);
    EXPECT_TRUE(laser->mInit_);
    // Stretches to 1.4 within 1 s: each end goes to half of it, 0.7 from the middle, and is there
    // after 60 frames.
    laser->SetLaserLength(1.4f, 1);
    RunFrames(60);
    EXPECT_NEAR(end1->transform()->localPosition().x, -0.7f, 1e-4);
    EXPECT_NEAR(end2->transform()->localPosition().x, 0.7f, 1e-4);
    RunFrames(1);
    EXPECT_NEAR(edge->points()[1].x, 0.7f, 1e-3) << "the beam takes the ends' places a frame later";
    // 60 + 1 + 24 = 85 frames, still short of the 90 that make 1.5 s; the ten after that pass it.
    RunFrames(24);
    EXPECT_TRUE(laser->mNeedUpdate_) << "following until 1.5 s";
    RunFrames(10);
    EXPECT_FALSE(laser->mNeedUpdate_);
    // Moved by hand once the following has stopped. The edge keeps its old point until a new
    // stretch is asked for.
    end2->transform()->SetLocalPosition({2, 0, 0});
    RunFrames(2);
    EXPECT_NEAR(edge->points()[1].x, 0.7f, 1e-3) << "a still beam does not follow";
}

// The single form arms its own emitter; the group form arms the emitters its records name, and a record past
// the group's emitters is skipped.
TEST_F(EnemyObjectsTest, ABuffCreatorArmsItsEmittersWithAnElementAtTheirAttack) {
    engine::GameObject* go = Make("Group");
    auto* group = go->AddComponent<game::BulletEmitterGroup>();
    group->mBulletEmitterGroupAsset_ =
        engine::Resources::Load<game::BulletEmitterGroupAsset>("Enemies/Groups/EnemyPlainGroup");
    group->CreateBulletEmitterFromBulletEmitterGroupAsset();
    ASSERT_EQ(group->GetEmitterCount(), 1);
    // Set before the first frame, because the creators work out their element's attack from it
    // when they start.
    group->SetAttackValue(40);
    auto* creator = go->AddComponent<game::EnemyBufCreator>();
    creator->mUsedInBulletEmitterGroup_ = true;
    // Each record begins with the emitter's index and the element's type. The second names emitter
    // 5 in a group of one, and the third has type 0; neither adds anything, so the count below
    // stays at 1.
    creator->mBulletEmitterGroupBufCreatorDatas_ = {{0, 2, 2, 0.5f, 1}, {5, 1, 2, 0.5f, 1}, {0, 0, 1, 1, 1}};
    auto* single = Make("Single")->AddComponent<game::BulletEmitterGroup>();
    single->SetAttackValue(10);
    auto* solo = single->gameObject()->AddComponent<game::EnemyBufCreator>();
    solo->mBufType_ = 3;
    solo->mAttackChangeValue_ = 0.2f;
    RunFrames(1);
    game::BulletEmitter* emitter = group->GetEmitterByIndex(0);
    ASSERT_TRUE(emitter->IsTypeOfBufCreatorExist(2));
    // 40 × 0.5 = 20 for the group's emitter; the single form below gives 10 × 0.2 = 2.
    EXPECT_FLOAT_EQ(emitter->GetBufCreatorByType(2).mAttackValue_, 20);
    EXPECT_EQ(emitter->GetBufCreatorCount(), 1);
    ASSERT_TRUE(single->IsTypeOfBufCreatorExist(3));
    EXPECT_FLOAT_EQ(single->GetBufCreatorByType(3).mAttackValue_, 2);
}

// A pooled bullet drops its death handlers at each reset: the dead bullet is fired at every death of every
// reuse.
TEST_F(EnemyObjectsTest, ADeadBulletFiresAtEachDeathOfItsPooledBullet) {
    engine::GameObject* host = Make("Bullet");
    auto* parent = host->AddComponent<game::NormalBullet>();
    auto* dead = host->AddComponent<game::CreateDeadBullet>();
    auto asset = std::make_shared<game::NormalBulletAsset>();
    asset->mPrototypeObject_ = engine::Resources::Load<engine::GameObject>("Bullets/Templates/EnemyBullet");
    asset->mLiveTime_ = 5;
    dead->mBulletAssert = asset;
    auto bullets = [] { return engine::Object::FindObjectsOfType<game::NormalBullet>().size(); };
    // Counted with the host bullet already there, so the differences below are dead bullets only.
    const std::size_t before = bullets();
    for (int life = 0; life < 3; ++life) {
        // Reset drops the handlers on OnDead, so the creator has to hook itself in again each
        // time; otherwise only the first life would fire.
        parent->Reset();
        parent->OnDead.Invoke(host);
        // No frame runs in the loop, so earlier dead bullets are still alive and the count grows
        // by one with each life.
        EXPECT_EQ(bullets(), before + static_cast<std::size_t>(life) + 1) << "life " << life;
    }
}

TEST_F(EnemyObjectsTest, AHardStageTintsThePlainShadedMeshesEachWithItsOwnTexture) {
    struct Case {
        GameManager::StageDifficulty df;
        bool tinted;
    };
    for (const Case c :
         {Case{GameManager::StageDifficulty::eHard, true}, Case{GameManager::StageDifficulty::eSimple, false}}) {
        auto stage = std::make_shared<game::StageData>();
        stage->mStageDf_ = c.df;
        // The stage has to be set before the model is switched on, since the difficulty is read at
        // that moment.
        data().mCurrentStageData_ = stage;
        engine::GameObject* model = Make("Model");
        // Kept off while it is put together, so the shader selection starts only when the meshes,
        // their materials and the tint are all in place.
        model->SetActive(false);
        std::vector<engine::MeshRenderer*> meshes;
        std::vector<engine::Material*> own;
        for (int i = 0; i < 2; ++i) {
            auto* m = engine::Object::New<engine::Material>();
            m->SetShader("Unlit/Transparent Cutout");
            // Widths of 8 and 16 make two different textures, so a tinted material shared by both
            // meshes would be caught.
            m->SetMainTexture(engine::Object::New<engine::Texture>(8 * (i + 1), 8));
            own.push_back(m);
            meshes.push_back(Make("Mesh", model->transform())->AddComponent<engine::MeshRenderer>());
            meshes.back()->SetSharedMaterial(m);
        }
        auto* select = model->AddComponent<game::EnemyShaderSelect>();
        // Set for the easy stage too, so there it is the difficulty alone that prevents the tint.
        select->mHardConfig.mHSVAAjust = {0.5f, 1, 1, 1};
        model->SetActive(true);
        for (int i = 0; i < 2; ++i) {
            engine::Material* drawn = meshes[i]->sharedMaterial().get();
            EXPECT_EQ(drawn != own[i], c.tinted) << i;
            EXPECT_EQ(drawn->mainTexture(), own[i]->mainTexture()) << i;
            if (c.tinted) {
                EXPECT_EQ(drawn->shader(), "VelkCore/HSVRangeShader");
                EXPECT_FLOAT_EQ(drawn->GetVector("_HSVAAdjust").x, 0.5f);
            }
        }
        // Switching the model off puts the meshes' own materials back, so the tint does not stay
        // on them.
        model->SetActive(false);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(meshes[i]->sharedMaterial().get(), own[i]) << "given back";
    }
}

// After the grace period the frames outside add up across excursions; past 100 the enemy glides back to the
// playfield's middle height at x 0. Slow motion slows the count.
TEST_F(EnemyObjectsTest, AnEnemyOutsideTheFieldTooLongIsBroughtBack) {
    // The field reaches from -4 to 6 in height, so its middle, where the enemy is brought back to,
    // is at 1.
    testsupport::SetPlayfield(*gm, -4, 6, -2, -3, 2, 3);
    engine::GameObject* go = Make("Stray");
    auto* checker = go->AddComponent<game::EnemyOutScreenColliderChecker>();
    checker->mIgnoreTimer_ = 10;
    // Two frames more than the grace period of 10.
    RunFrames(12);
    EXPECT_FALSE(checker->mCheckIgnore_);
    go->transform()->SetPosition({5, 0, 3});
    RunFrames(60);
    go->transform()->SetPosition({0, 0, 3});
    RunFrames(5);
    EXPECT_FLOAT_EQ(checker->mCheckTimer_, 60) << "inside keeps the count";
    // Half a unit above the top at 6. The 60 frames from before still count, so 40 more make
    // exactly 100, which is not yet past the limit, and the enemy stays where it is.
    go->transform()->SetPosition({-2.9f, 6.5f, 3});
    RunFrames(40);
    EXPECT_EQ(go->transform()->position().x, -2.9f);
    RunFrames(1);
    // The 101st frame outside starts the glide and sets the count back to 0.
    EXPECT_FLOAT_EQ(checker->mCheckTimer_, 0);
    // About a second is allowed for the glide; x and y change, while the depth of 3 is kept.
    RunFrames(61);
    EXPECT_NEAR(go->transform()->position().x, 0, 1e-4);
    EXPECT_NEAR(go->transform()->position().y, 1, 1e-4);
    EXPECT_NEAR(go->transform()->position().z, 3, 1e-4);
}

}  // namespace
}  // namespace enemytest
