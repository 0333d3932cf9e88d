/*
 * Grants stage skills to a player in flight and checks what they leave behind: calls to plane
 * operations, emitter groups, ghosts, executors, boosts and stat changes, and what a repeated
 * grant does on top of the first. A test puts a player into the scene, obtains a skill through
 * Hold or Grant, and then reads the player's fields directly. The held skills sit in the model
 * while their effects sit on the player, so both carry over from one grant to the next within a
 * test. Effects that take time are checked by running frames or seconds between the expectations.
 */
#include "battle/RotationLock.h"
#include "battle/player/BattleStageSkills.h"
#include "battle/player/Plantom.h"
#include "battle/tests/PlayerFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "model/items/WingmanGoodData.h"
#include "platform/engine/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "ui/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::playertest {
namespace {

using S = StageSkillType;

// A fighter that records the operations of later features the skills call (their bodies are still empty);
// the calls a stat refresh makes are folded into "Refresh".
class RecordingPlayer : public Player {
public:
    // In call order. The cases compare the whole list, so an extra or reordered call fails just as
    // a missing one does.
    std::vector<std::string> calls;

    void RefreshPlayerData(bool resetEmitter, bool setEmitterResume) override {
        // Logged before the counter rises, so the refresh itself appears while the overridden
        // operations it calls from inside the base version do not.
        Record("Refresh");
        ++inRefresh;
        Player::RefreshPlayerData(resetEmitter, setEmitterResume);
        --inRefresh;
    }
    // From here down the overrides stop at the log and do not call the base, so a grant on this
    // player builds none of the objects these operations stand for.
    void RefreshRotateAttacker() override { Record("RefreshRotateAttacker"); }
    void AddWingmanEmitterGroupByIndex(int index) override { Record("AddWingman" + std::to_string(index)); }
    void AddFieldLaserCreator(BufType b, StageSkill&) override { Record("AddField" + Num(b)); }
    void AddRotateAttacker(BufType b, StageSkill&) override { Record("AddRotate" + Num(b)); }
    void InitReboundShield(StageSkill&) override { Record("InitReboundShield"); }
    void AddWipeBulletObject() override { Record("AddWipeBulletObject"); }
    void InitRotateShield(StageSkill&) override { Record("InitRotateShield"); }
    void AddForceShield() override { Record("AddForceShield"); }
    void InitSkillBulletReflect() override { Record("InitSkillBulletReflect"); }
    void AddCrosshairToPlayer() override { Record("AddCrosshairToPlayer"); }
    void ChangeExistFieldLaserHoldTime() override { Record("ChangeExistFieldLaserHoldTime"); }
    // The number is the value of the skill kind itself, not of an effect kind as in AddField and
    // AddRotate: the attack zone logs as 77.
    void AddStrengthenZone(S k) override { Record("AddStrengthenZone" + std::to_string(static_cast<int>(k))); }

private:
    static std::string Num(BufType b) { return std::to_string(static_cast<int>(b)); }
    void Record(const std::string& call) {
        if (inRefresh == 0) calls.push_back(call);
    }
    // A depth rather than a flag: a refresh started inside another keeps it above zero until the
    // outermost one returns, so nested calls stay folded too.
    int inRefresh = 0;
};

class StageSkillEffectsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GameProtoObjectsManager::InitWhenEngineStart();
    }

    // Takes the place of Fly() where calls must be logged. The fixture's player pointer is set
    // before the frame runs, so the helpers act on this object, and the log is emptied afterwards
    // so that start-up calls do not leak into the first case.
    RecordingPlayer& FlyRecording() {
        engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
        go->SetLayer(9);
        auto* p = go->AddComponent<RecordingPlayer>();
        player = p;
        RunFrames(1);
        p->calls.clear();
        return *p;
    }

    // A grant as the player model makes it: the first stores the skill, a repeat levels it up; both execute.
    std::shared_ptr<StageSkill> Grant(S kind) {
        // Null means the kind is not held yet. Later grants return the same object, so a test can
        // keep the pointer from the first grant and read the raised level through it.
        auto held = model->GetGettedStageSkillByType(kind);
        if (held)
            held->LevelUp();
        else
            held = Hold(kind, 1);
        // Runs after the level has been raised, so the effect is worked out from the new level and
        // not from the one before.
        held->Execute();
        return held;
    }

    // Replaces whatever attribute bonus the player had. The value is in percent: 20 turns an
    // effect's attack value of 1.0 into 1.2.
    void HonorRoadAttributeBonus(int percent) {
        HonorRoadEventData e;
        e.mEventType_ = HonorRoadEventType::eAttributeDamage;
        e.mBuffValue_ = percent;
        player->mAllHonorRoadEventTypeData_[HonorRoadEventType::eAttributeDamage] = e;
    }

    void PlaneElement(int value) {
        // The result is dropped. The getter goes first so that anything it fills in on a first
        // read is already there and cannot replace the value written below.
        model->GetPlaneAttributeVal(PlaneExtraABType::pabElement);
        model->mPlaneAttributeValueDic_[PlaneExtraABType::pabElement] = value;
    }
};

// One grant and the exact log it must produce. An empty list says that the kind calls none of the
// recorded operations, which is itself checked.
struct SeamCase {
    S kind;
    std::vector<std::string> calls;
};

// All cases share one player and one model, and each kind appears once in the table, so every
// grant in the loop is a first grant. The digits in the expected names are enum values:
// eAddFieldFire passes on effect kind 1 and is logged as AddField1.
TEST_F(StageSkillEffectsTest, KindsOfLaterFeaturesCallTheirPlaneOperation) {
    RecordingPlayer& p = FlyRecording();
    // The wingman upgrade calls the plane only while a wingman is equipped; with empty slots the
    // first case would log nothing.
    model->GetEquipedEquipents()[EquipGoodPos::eRightWingman] = std::make_shared<WingmanGoodData>();
    const SeamCase cases[] = {
        {S::eWingmanUpgrand, {"AddWingman0"}},
        {S::eAddFieldFire, {"AddField1"}},
        {S::eAddFieldIce, {"AddField2"}},
        {S::eAddFieldElectric, {"AddField3"}},
        {S::eAddFieldPoison, {"AddField4"}},
        {S::eAddRotateAttackerFire, {"AddRotate1", "RefreshRotateAttacker"}},
        {S::eAddRotateAttackerIce, {"AddRotate2", "RefreshRotateAttacker"}},
        {S::eAddRotateAttackerElectric, {"AddRotate3", "RefreshRotateAttacker"}},
        {S::eAddRotateAttackerPoison, {"AddRotate4", "RefreshRotateAttacker"}},
        {S::eAddRotateAttackerZone, {"RefreshRotateAttacker"}},
        {S::ePlayerReboundBullet, {"InitReboundShield"}},
        {S::ePlayerWipeBullet, {"AddWipeBulletObject"}},
        {S::ePlayerRotateSheild, {"InitRotateShield"}},
        {S::ePlayerForceShield, {"AddForceShield", "Refresh"}},
        {S::eReflectBullet, {"InitSkillBulletReflect"}},
        {S::eFireFocus, {"AddCrosshairToPlayer"}},
        {S::eFinalLaser, {"Refresh"}},
        {S::eVariedArms, {"Refresh"}},
        {S::ePlane_DebufTimeRise, {"ChangeExistFieldLaserHoldTime", "RefreshRotateAttacker"}},
        {S::eStrengthenZone_Atk, {"AddStrengthenZone77"}},
        {S::eStrengthenZone_Def, {"AddStrengthenZone78"}},
        {S::eStrengthenZone_Asp, {"AddStrengthenZone79"}},
        {S::eStrengthenZone_Hpr, {"AddStrengthenZone80"}},
        {S::eShockWaveIce, {}},
        {S::eAtkUpByHurt, {}},
    };
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        p.calls.clear();
        Grant(c.kind);
        EXPECT_EQ(p.calls, c.calls);
    }
    // The last two kinds in the table log no call, so their outcome is read from the player: the
    // shock wave has set its flag, and the hurt boost is still zero.
    EXPECT_TRUE(p.mExistBeAtkShockWave_);
    EXPECT_FLOAT_EQ(p.SkillAdditionAtkChangeValue, 0) << "the boost waits for a hit";

    // The wingman upgrade counts its indexes on; the improved form adds two a grant.
    p.calls.clear();
    Grant(S::eWingmanUpgrand);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"AddWingman1"}));
    // The skill stays held and only the slots are emptied. The next grant would otherwise carry
    // the index on to 2.
    model->GetEquipedEquipents().clear();
    p.calls.clear();
    Grant(S::eWingmanUpgrand);
    EXPECT_TRUE(p.calls.empty()) << "no wingman equipped";
}

// For each weapon kind the first grant attaches one emitter group, stored under that kind, with
// the single effect the weapon table names. The second grant raises the level and must leave the
// group, its effect and the effect's hold time as they were.
TEST_F(StageSkillEffectsTest, SkillWeaponsAttachOnceWithTheirEffect) {
    Player& p = Fly();
    for (S kind : {S::eAddEmitterGroupMissileFire, S::eAddEmitterGroupMissileIce, S::eAddEmitterGroupMissileElectric,
                   S::eAddEmitterGroupMissilePoison, S::eAddEmitterGroupMissileExplode, S::eRocketFire, S::eRocketIce,
                   S::eRocketEle, S::eRocketVen, S::eFireChain, S::eIceChain, S::eEleChain, S::eVanChain}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto* weapon = BattleStageSkills::FindSkillWeapon(kind);
        ASSERT_NE(weapon, nullptr);
        const auto skill = Grant(kind);
        ASSERT_EQ(p.mAttachedBulletEmitterGroupSaver_.count(kind), 1u);
        BulletEmitterGroup* group = p.mAttachedBulletEmitterGroupSaver_.at(kind).get();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->mBulletEmitterGroupAsset_,
                  engine::Resources::Load<BulletEmitterGroupAsset>(Player::StageSkillGroupPath(weapon->groupIndex, 0)));
        EXPECT_EQ(group->GetBufCreatorCount(), 1);
        const int buf = static_cast<int>(weapon->buf);
        ASSERT_TRUE(group->IsTypeOfBufCreatorExist(buf));
        const float hold = group->GetBufCreatorByType(buf).mEffectHoldTime_;
        // Counted afresh for each kind, because the groups of the kinds already handled are still
        // attached to the same plane.
        const int groups = p.transform()->childCount();

        Grant(kind);
        EXPECT_EQ(skill->mLv_, 2);
        EXPECT_EQ(p.mAttachedBulletEmitterGroupSaver_.at(kind).get(), group) << "no second group";
        EXPECT_EQ(p.transform()->childCount(), groups);
        EXPECT_EQ(group->GetBufCreatorCount(), 1) << "no second effect";
        EXPECT_FLOAT_EQ(group->GetBufCreatorByType(buf).mEffectHoldTime_, hold);
    }
}

TEST_F(StageSkillEffectsTest, EffectsAreRaisedByTheAttributeBonusExceptZoneDamage) {
    Fly();
    HonorRoadAttributeBonus(20);
    // Holds the kind at level 1 and builds its effect without executing the skill. Nothing is
    // attached to the plane, and each call sees the bonuses as they stand at that moment.
    const auto raised = [this](S kind) {
        const auto skill = Hold(kind, 1);
        return BattleStageSkills::SkillWeaponBuf(*skill, BattleStageSkills::FindSkillWeapon(kind)->buf);
    };
    for (S kind : {S::eAddEmitterGroupMissileFire, S::eAddEmitterGroupMissileIce, S::eRocketEle, S::eVanChain})
        EXPECT_FLOAT_EQ(raised(kind).mAttackValue_, 1.2f) << static_cast<int>(kind);
    EXPECT_FLOAT_EQ(raised(S::eAddEmitterGroupMissileExplode).mAttackValue_, 1.0f) << "zone damage is not raised";

    // The percentages are added before they are applied: 1 + (20 + 10) / 100 = 1.3. Applied one
    // after the other they would give 1.2 × 1.1 = 1.32.
    PlaneElement(10);
    EXPECT_FLOAT_EQ(raised(S::eAddEmitterGroupMissileFire).mAttackValue_, 1.3f);
    EXPECT_FLOAT_EQ(raised(S::eRocketFire).mAttackValue_, 1.2f) << "the element attribute is the fire missile's";

    // Hold time: × (1 + (effect-time bonus + debuff-time skill + attribute bonus) / 100).
    const auto ice = Hold(S::eAddEmitterGroupMissileIce, 1);
    // The baseline comes straight from the creator function, which does not apply the bonuses that
    // SkillWeaponBuf adds.
    const float plain = GameRunningData::CreateBufCreatorFrom(static_cast<int>(BufType::eIce), *ice).mEffectHoldTime_;
    ASSERT_GT(plain, 0);
    // 30 from this skill and 20 from the attribute bonus make 1 + 50 / 100 = 1.5. The element
    // value of 10 set earlier plays no part in the hold time, or the factor would be 1.6.
    Hold(S::ePlane_DebufTimeRise, 1)->mBaseVal_ = 30;
    EXPECT_FLOAT_EQ(raised(S::eAddEmitterGroupMissileIce).mEffectHoldTime_, plain * 1.5f);
}

TEST_F(StageSkillEffectsTest, GhostsAreNamedInOrderAndFollowTheOneBefore) {
    Player& p = Fly();
    const auto skill = Grant(S::eCreateGhost);
    Grant(S::eCreateGhost);
    Grant(S::eCreateGhost);
    RunFrames(3);  // the copies' models arrive
    ASSERT_TRUE(p.Plantoms);
    ASSERT_EQ(p.Plantoms->size(), 3u);
    const std::vector<engine::Ref<Plantom>>& list = *p.Plantoms;
    EXPECT_EQ(list[0]->gameObject()->name(), "Plantom1");
    EXPECT_EQ(list[1]->gameObject()->name(), "Plantom2");
    EXPECT_EQ(list[2]->gameObject()->name(), "Plantom3");
    // The copies form a chain: the first trails the plane and each further one trails its
    // predecessor. The order of the list therefore matters to whoever adds or removes a copy.
    EXPECT_EQ(list[0]->mOrigin_.get(), p.transform());
    EXPECT_EQ(list[1]->mOrigin_.get(), list[0]->transform());
    EXPECT_EQ(list[2]->mOrigin_.get(), list[1]->transform());
    EXPECT_EQ(list[0]->gameObject()->tag(), "PlayerEmitterGroup");
    EXPECT_EQ(list[0]->mOriginEmitterGroup.get(), p.mMainEmitterGroup_.get());
    // The share comes from the base value alone. The skill has been granted three times by now,
    // yet a base value of 30 would still give 0.3 and not 0.9.
    EXPECT_FLOAT_EQ(list[2]->AttackRatio(), static_cast<float>(skill->GetBaseVal()) / 100);
}

TEST_F(StageSkillEffectsTest, AHitBoostsTheAttackUntilThreePointThreeSecondsAfterIt) {
    Player& p = Fly();
    const auto skill = std::dynamic_pointer_cast<AtkUpByHurtStageSkill>(Grant(S::eAtkUpByHurt));
    ASSERT_NE(skill, nullptr);
    // Set before the first hit, which is when the boost is switched on: 50 percent becomes 0.5.
    skill->mBaseVal_ = 50;
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<AttackerAndAttackable>();
    enemy->SetAttackValue(1);
    const float plain = p.GetAttackValue();

    // Fixed draws take chance out of the hits, which a dodge roll could otherwise turn into
    // misses.
    engine::Random::Script(std::vector<double>(20, 0.99));
    p.DoBeAttackLogic(enemy);
    EXPECT_FLOAT_EQ(p.SkillAdditionAtkChangeValue, 0.5f);
    EXPECT_FLOAT_EQ(p.GetAttackValue(), plain * 1.5f);
    // The effect object hangs under the plane and so moves with it. When the boost ends it is
    // switched off and not destroyed, which is why it can still be read further down.
    ASSERT_TRUE(skill->zoneEffect);
    EXPECT_EQ(skill->zoneEffect->transform()->parent(), p.transform());
    EXPECT_TRUE(skill->zoneEffect->activeSelf());

    // The second hit neither stacks nor extends the boost. The first hit at 0 s sets a reset for
    // 3.3 s and the second at 2.0 s sets one for 5.3 s, so the checks at 3.2, 3.4 and 5.4 s fall
    // on either side of the two resets.
    RunSeconds(2.0);
    p.DoBeAttackLogic(enemy);
    EXPECT_FLOAT_EQ(p.SkillAdditionAtkChangeValue, 0.5f);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(p.SkillAdditionAtkChangeValue, 0.5f) << "3.2 s after the first hit";
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(p.SkillAdditionAtkChangeValue, 0) << "3.4 s: the first hit's reset ends it";
    EXPECT_FLOAT_EQ(p.GetAttackValue(), plain);
    EXPECT_FALSE(skill->zoneEffect->activeSelf());
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(p.SkillAdditionAtkChangeValue, 0) << "the second hit's reset finds it off";
}

// Dodge = the start-up value + the HP-dependent term of 38 + the bullet-dodge term of 43 or 62, whatever the
// order of grants and refreshes; three grants count the held level once, not 1 + 2 + 3 times.
TEST_F(StageSkillEffectsTest, BulletDodgeGrantsCountTheirLevelOnceAndSurviveTheHpDodgeRefresh) {
    for (const S dodgeKind : {S::ePlayerDodgeBullet, S::ePlane_DodgeBullet}) {
        for (const bool hpDodge : {false, true}) {
            // The trace number is the kind with the HP flag as its last digit: 430 and 431, then
            // 620 and 621.
            SCOPED_TRACE(static_cast<int>(dodgeKind) * 10 + hpDodge);
            // The held skills outlive the plane destroyed at the end of a round. Left in place,
            // the second round would start with the dodge skill already at level 3, and the third
            // would still carry the HP-dependent one.
            model->mAllGettedStageSkillDic_.clear();
            Player& p = Fly();
            p.SetmHp(p.GetMaxHp() / 2);
            if (hpDodge) Hold(S::ePlayerHpChangeEffectDodge, 1);
            // Brings the HP-dependent term into the dodge chance before it is noted, so that only
            // the bullet-dodge term is left in the difference.
            p.RefreshPlayerData(false, false);
            const float before = p.mDodgeChanceVal_;
            std::shared_ptr<StageSkill> held;
            for (int grant = 0; grant < 3; ++grant) held = Grant(dodgeKind);
            // With a base value of 5, three grants give level 3 and a term of 15 / 100 = 0.15.
            // Adding the level's value at each grant would pile up 5 + 10 + 15 = 30, or 0.30.
            const float term = static_cast<float>(held->mValue_()) / 100.0f;
            ASSERT_GT(term, 0);
            EXPECT_EQ(held->mValue_(), held->mLv_ * held->mBaseVal_);
            EXPECT_FLOAT_EQ(p.mDodgeChanceVal_, before + term);
            p.RefreshPlayerData(true, true);
            EXPECT_FLOAT_EQ(p.mDodgeChanceVal_, before + term) << "a later refresh keeps the term";
            // Removed at once and not at the end of a frame, so the next round's plane does not
            // share the scene with this one.
            engine::Object::DestroyImmediate(p.gameObject());
        }
    }
}

TEST_F(StageSkillEffectsTest, TheDamageRangeRegistersOnceAndGivesOneCopyPerTarget) {
    Player& p = Fly();
    auto* body = engine::GameObject::Create("Body")->AddComponent<AttackerAndAttackable>();
    for (float x : {0.3f, 0.4f}) {  // two colliders of one enemy
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->SetLayer(10);
        part->transform()->SetPosition(engine::Vector3(x, 0, 0));
        part->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        part->AddComponent<BeAttackTrigger>()->mTaget_ = body;
    }
    // Carries the positions just set over to the physics world. Without it a range query could
    // still find the colliders where they were created.
    engine::Physics2D::SyncTransforms();
    const auto skill = Hold(S::eDmgIncreaseRange, 1);
    // The colliders lie at 0.3 and 0.4 with a radius of 0.1, so both are wholly within this reach
    // and the query meets the same body twice.
    skill->mBaseVal_ = 250;  // 0.72 units
    skill->Execute();
    skill->Execute();
    ASSERT_EQ(p.mExecutors.size(), 1u) << "registering twice has no effect";
    // Execute() registered the skill with the player; this call runs the registered executors, and
    // through them the skill gives out its effect.
    p.DoExecuteLogic();
    EXPECT_TRUE(body->HasBufEffectorByType(static_cast<int>(BufType::ePoison2)));
    EXPECT_EQ(body->GetBufEffectorCount(), 1) << "one copy for the two colliders of one target";
}

TEST_F(StageSkillEffectsTest, ShrinkingThePlaneKeepsTheRingsReach) {
    Player& p = Fly();
    engine::GameObject* ring = engine::GameObject::Create("Ring");
    auto* circle = ring->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(1);
    // The skill is given no reference to the ring and has to find it under this registered name.
    gm->RegisterGameObject("EnemyAndBulletCheck", ring);
    const auto skill = Hold(S::eScaleSmall, 1);
    skill->mBaseVal_ = 50;
    skill->Execute();
    // The shrink starts from double size, set within Execute before any frame has run, and eases
    // down to 50 percent in the time run below.
    EXPECT_FLOAT_EQ(p.transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 2);
    // The wider radius makes up for the smaller scale: at the final scale the ring reaches 2 × 0.5
    // = 1, as it did before the grant.
    EXPECT_FLOAT_EQ(circle->radius(), 2);
    RunSeconds(0.55);
    EXPECT_NEAR(p.transform()->localScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(ring->transform()->localScale().x, 0.5f, 1e-4);

    // The level does not enter the scale. At level 2 the target is still 0.5, taken from the base
    // value alone.
    skill->LevelUp();
    skill->Execute();
    EXPECT_FLOAT_EQ(circle->radius(), 2) << "a second grant does not widen the ring";
    RunSeconds(0.55);
    EXPECT_NEAR(ring->transform()->localScale().x, 0.5f, 1e-4);

    log.Clear();
    // Zero percent would mean scale 0, at which no finite radius could keep the reach. The skill
    // warns once and leaves the radius unchanged; the log was emptied first so that the count
    // covers this call only.
    skill->mBaseVal_ = 0;
    skill->Execute();
    EXPECT_FLOAT_EQ(circle->radius(), 2);
    EXPECT_EQ(log.WarningCount(), 1u) << log.Text();
}

TEST_F(StageSkillEffectsTest, WeaponUpgradesAndTheHeal) {
    Player& p = Fly();
    Grant(S::ePlayerWeaponUpgrand);
    EXPECT_EQ(p.mMainEmitterGroup_->mBulletEmitterGroupAsset_,
              engine::Resources::Load<BulletEmitterGroupAsset>("Emitters/PlayerWeaponLv2"));
    Grant(S::ePlayerSideWeaponUpgrand);
    ASSERT_TRUE(p.mSideEmitterGroup_);

    // Kind 33: base value % of the base max HP, × (100 + recovery bonuses) / 100, truncated.
    p.SetmHp(1);
    const auto heal = Hold(S::ePlayerHpChange, 1);
    heal->mBaseVal_ = 10;
    SetExtraAbility(ExtraSkillType::eExtraRecovery, 25);
    // The first two bonuses are read from the model, whatever they hold there, and the 25 is the
    // extra ability set just above.
    const int bonus = model->GetPlayerHpRecoverRisePercentInBattleScene() +
                      model->GetPlaneAttributeVal(PlaneExtraABType::pabRecover) + 25;
    heal->Execute();
    // With a base max HP of 1000 and a bonus of 25 this is 100 × 125 / 100 = 125, leaving 126 HP.
    // The product stays in floating point and is cut once, at the end.
    const int expected =
        static_cast<int>(10.0f * static_cast<float>(p.GetBaseMaxHp()) / 100 * static_cast<float>(100 + bonus) / 100);
    EXPECT_EQ(p.GetHp(), std::min(1 + expected, p.GetMaxHp()));
}

TEST_F(StageSkillEffectsTest, TheRefreshLocksTheWingmenEmittersRotation) {
    Player& p = Fly();
    p.mLeftWingmanEmitterGroup_ = MakeGroup("Left");
    p.mAddWingmanEmitterGroup_[2] = MakeGroup("Extra2");
    p.RefreshPlayerData(false, false);
    // The second refresh checks that an emitter which already has a lock does not get another.
    p.RefreshPlayerData(false, false);
    for (const auto* group : {p.mLeftWingmanEmitterGroup_.get(), p.mAddWingmanEmitterGroup_[2].get()}) {
        ASSERT_GT(group->GetEmitterCount(), 0);
        for (const auto& emitter : group->mBulletEmitterObjects_) {
            EXPECT_EQ(emitter->gameObject()->GetComponents<RotationLock>().size(), 1u);
            // Tilts the emitter away from zero, so that the reading at the end shows the lock at
            // work and not an angle that was never changed.
            emitter->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 40));
        }
    }
    EXPECT_TRUE(p.mMainEmitterGroup_->GetEmitterByIndex(0)->gameObject()->GetComponent<RotationLock>() == nullptr);
    // Turning the whole group must not show up in the emitter's local angle. The lock pins that
    // angle to 0, not the emitter's direction in the world.
    p.mLeftWingmanEmitterGroup_->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 30));
    RunFrames(2);
    const auto* emitter = p.mLeftWingmanEmitterGroup_->GetEmitterByIndex(0);
    EXPECT_NEAR(emitter->transform()->localEulerAngles().z, 0, 1e-3) << "pinned at every physics step";
}

}  // namespace
}  // namespace game::playertest
