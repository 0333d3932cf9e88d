/*
 * Checks how a battle object takes hits, carries effects and dies. The tests call the object's
 * logic methods by hand with chosen time steps, so timers advance by exact amounts, and they read
 * the outcome from HP, effect lists, colliders and floating texts. The later tests put bodies into
 * the physics world and follow explosions set off by hits, counting random draws to prove how many
 * hits were computed. These explosions borrow attackers through ScratchAttackerLease, whose
 * nesting is tested at the end.
 */
#include "battle/BattleArea.h"
#include "battle/ScratchAttackerLease.h"
#include "battle/player/Player.h"
#include "battle/tests/BattleFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using game::BufType;

game::BufEffector Effector(BufType type, float attack, float hold, float interval) {
    game::BufEffector be;
    be.mType_ = static_cast<int>(type);
    be.mAttackValue_ = attack;
    be.mEffectHoldTime_ = hold;
    be.mEffectTriggerDamageInterval_ = interval;
    return be;
}

TEST_F(BattleTest, PlayerIsABattleObjectAndTheControllersPlayer) {
    game::Player* player = Make("Plane")->AddComponent<game::Player>();
    engine::Ref<game::IPlayer> link = player;
    ASSERT_TRUE(link);
    EXPECT_TRUE(player->mIsCanOneKill_);
    // A cast across from the interface to the battle object; it works only if the same instance
    // really derives from both.
    EXPECT_NE(dynamic_cast<game::BattleObject*>(link.get()), nullptr);
}

TEST_F(BattleTest, BurningDealsItsDamageOncePerIntervalForItsHoldTime) {
    // An attack of 7.2 burns for 8, so the damage is rounded up. With steps of 0.5 s the burns
    // fall at 1, 2 and 3 s: the one due at the very end of the hold time still counts, and the
    // steps up to 5 s add none.
    target->AddBufEffectorByType(1, Effector(BufType::eFire, 7.2f, 3, 1));
    int burns = 0;
    for (int step = 0; step < 10; ++step) {
        const int hp = target->GetHp();
        target->DoBufLogic(0.5f);
        if (target->GetHp() != hp) {
            ++burns;
            EXPECT_EQ(hp - target->GetHp(), 8);
        }
    }
    EXPECT_EQ(burns, 3);
    EXPECT_FALSE(target->HasBufEffectorByType(1));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1:8", "1:8", "1:8"}));
}

TEST_F(BattleTest, IceAndPoisonDealNoDamageWhileTheyTick) {
    // The attack of 50 and the interval of 0.5 s would show as lost HP if these types dealt damage
    // per tick. After three steps, at 1.5 s, they still hold; the fourth reaches 2 s and removes
    // both.
    target->AddBufEffectorByType(2, Effector(BufType::eIce, 50, 2, 0.5f));
    target->AddBufEffectorByType(4, Effector(BufType::ePoison, 50, 2, 0.5f));
    for (int step = 0; step < 3; ++step) target->DoBufLogic(0.5f);
    EXPECT_EQ(target->GetHp(), 1000);
    EXPECT_TRUE(target->HasBufEffectorByType(2));
    target->DoBufLogic(0.5f);
    EXPECT_EQ(target->GetBufEffectorCount(), 0);
}

TEST_F(BattleTest, AHitAddsTheAttackersEffectsOnceEach) {
    game::BufCreator fire;
    fire.mType_ = 1, fire.mAttackValue_ = 5, fire.mEffectHoldTime_ = 3, fire.mEffectTriggerDamageInterval_ = 1;
    attacker->AddBufCreatorByType(fire);
    target->DoBeAttackLogic(attacker);
    ASSERT_TRUE(target->HasBufEffectorByType(1));
    // A recognisable value in the running timer. Replacing or restarting the effect on the second
    // hit would overwrite it.
    target->GetBufEffectorByType(1)->mTimer_ = 0.7f;
    target->DoBeAttackLogic(attacker);
    EXPECT_FLOAT_EQ(target->GetBufEffectorByType(1)->mTimer_, 0.7f) << "a running effect is not restarted";
}

TEST_F(BattleTest, AKillRemovesIceBeforeTheDeathWorkAndTheDeathEvent) {
    target->AddBufEffectorByType(2, Effector(BufType::eIce, 0, 5, 1));
    kept.push_back(target->OnDead.Subscribe([this](engine::GameObject* go) {
        target->order.push_back(go == target->gameObject() ? "OnDead" : "OnDead of another");
    }));
    target->DoCheckHpLogic();
    EXPECT_TRUE(target->order.empty()) << "alive at 1000 HP";
    target->SetHp(0);
    target->DoCheckHpLogic();
    // The second call on a dead target must add nothing; a repeated death would give the list four
    // entries. "dead" in place of "dead with ice" shows that the ice was gone before the death
    // work.
    target->DoCheckHpLogic();
    EXPECT_EQ(target->order, (std::vector<std::string>{"dead", "OnDead"}));
    EXPECT_TRUE(target->IsDead());
    EXPECT_FALSE(target->HasBufEffectorByType(2));
}

TEST_F(BattleTest, TheDeathEventWaitsItsDelayInGameTime) {
    int raised = 0;
    kept.push_back(target->OnDead.Subscribe([&raised](engine::GameObject*) { ++raised; }));
    // The checks lie on either side of the delay, at about 0.4 s and 0.6 s.
    target->mDelayCallOnDeadTime_ = 0.5f;
    target->SetHp(0);
    target->DoCheckHpLogic();
    RunSeconds(0.4);
    EXPECT_EQ(raised, 0);
    RunSeconds(0.2);
    EXPECT_EQ(raised, 1);
}

TEST_F(BattleTest, HitsAreRefusedWhileIgnoringDeadOrBelowOneHp) {
    const std::vector<std::function<void()>> refusals = {
        [this] { target->SetIgnoreAttackLogic(true, false); },
        [this] { target->SetDead(true); },
        [this] { target->SetHp(0); },
        [this] { target->SetIgnoreAttackTime(1, false); },
    };
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        // Each refusal leaves its state on the target, so all four are undone before the next one
        // is applied. Otherwise a later case could pass because of an earlier refusal.
        target->SetIgnoreAttackLogic(false, false);
        target->mIsDead_ = false;
        target->SetIgnoreAttackTime(0, false);
        target->SetHp(500);
        refusals[i]();
        // Read after the refusal is applied, because one of them sets the HP to 0 itself.
        const int hp = target->GetHp();
        target->DoBeAttackLogic(attacker);
        EXPECT_EQ(target->GetHp(), hp) << "refusal " << i;
    }
    EXPECT_TRUE(Texts().empty()) << "outside PvP the ignore timer shows nothing";
}

TEST_F(BattleTest, TheIgnoreTimerShowsZeroInPvpStages) {
    StageOfActivity(game::GameManager::ActivityType::ePvp);
    // The hit is refused just as outside PvP, but here it leaves a text with a damage of 0.
    target->SetIgnoreAttackTime(1, false);
    target->DoBeAttackLogic(attacker);
    EXPECT_EQ(target->GetHp(), 1000);
    EXPECT_EQ(Texts(), std::vector<std::string>{"1:0"});
}

TEST_F(BattleTest, IgnoreStatesSwitchTheColliders) {
    auto* collider = target->gameObject()->AddComponent<engine::CircleCollider2D>();
    engine::GameObject* child = Make("Part", target->transform());
    auto* childCollider = child->AddComponent<engine::CircleCollider2D>();
    // The target woke up in SetUp, before either collider existed. Awake is run again so that it
    // picks up its own collider and the one on its child.
    target->Awake();
    int finished = 0;
    target->IgnoreAttackFinished = [&finished] { ++finished; };

    target->SetIgnoreAttackTime(1, true);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(childCollider->enabled());
    // With 1 s to ignore, the first step leaves 0.4 s and the second ends the time and switches
    // the colliders back on. The third shows that the finished callback isn't raised again.
    target->DoIgnoreAttackTimerLogic(0.6f);
    EXPECT_FALSE(collider->enabled());
    target->DoIgnoreAttackTimerLogic(0.6f);
    target->DoIgnoreAttackTimerLogic(0.6f);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(childCollider->enabled());
    EXPECT_EQ(finished, 1);

    // The second argument decides whether the colliders are switched too. With false the hits are
    // refused but the colliders keep their state.
    target->SetIgnoreAttackLogic(true, false);
    EXPECT_TRUE(collider->enabled()) << "left as they are";
    target->SetIgnoreAttackLogic(true, true);
    EXPECT_FALSE(collider->enabled());
    target->SetIgnoreAttackLogic(false, false);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(BattleTest, EffectAnchorsAndTheFieldLaserLockPoint) {
    target->Awake();
    // Without any child of the expected names the object's own transform serves as the effect
    // anchor and as the lock point, so neither is missing.
    ASSERT_EQ(target->mFxPosTranforms_.size(), 1u);
    EXPECT_EQ(target->mFxPosTranforms_[0].get(), target->transform());
    EXPECT_EQ(target->mFiledLaserLockTransform_.get(), target->transform());
    engine::GameObject* wing = Make("Wing", target->transform());
    engine::GameObject* a = Make("FX_Pos", wing->transform());
    engine::GameObject* b = Make("FX_Pos", target->transform());
    engine::GameObject* lock = Make("Field_Hit", wing->transform());
    // Awake builds the anchor list anew: the result is the two named children, found at different
    // depths, without the fallback entry from the first call. Their order is not fixed, so both
    // are accepted.
    target->Awake();
    ASSERT_EQ(target->mFxPosTranforms_.size(), 2u);
    EXPECT_TRUE(
        (target->mFxPosTranforms_[0].get() == a->transform() && target->mFxPosTranforms_[1].get() == b->transform()) ||
        (target->mFxPosTranforms_[0].get() == b->transform() && target->mFxPosTranforms_[1].get() == a->transform()));
    EXPECT_EQ(target->mFiledLaserLockTransform_.get(), lock->transform());
}

TEST_F(BattleTest, HitsCountIntoTheAiBlackboard) {
    struct Blackboard : engine::Behaviour, game::IBattleAI {
        // The transparent comparator lets find() take the string_view directly, without building a
        // string for each lookup.
        std::map<std::string, int, std::less<>> ints;
        bool HasContext() const override { return true; }
        int GetContextInt(std::string_view name) const override {
            auto it = ints.find(name);
            return it == ints.end() ? -1 : it->second;
        }
        void SetContextInt(std::string_view name, int v) override { ints[std::string(name)] = v; }
    };
    auto* ai = target->gameObject()->AddComponent<Blackboard>();
    target->mAiCom_ = ai;
    target->SetIgnoreAttackTime(1, false);  // counted even when the hit is then ignored
    attacker->SetAttackValue(42.9f);
    target->DoBeAttackLogic(attacker);
    target->DoBeAttackLogic(attacker);
    EXPECT_EQ(ai->ints["_delDamage_count_"], 1) << "-1 for absent, + 1 per hit";
    // Counted up from the absent value like the hits: -1 + 42 + 42 = 83. The fraction of 42.9 is
    // dropped.
    EXPECT_EQ(ai->ints["_delDamage_value_"], 83);
}

// Bodies on the enemy layer, each with a hit receiver, around the origin.
class ZoneTest : public BattleTest {
protected:
    Target* Body(const char* name, float x) {
        engine::GameObject* go = Make(name);
        go->SetLayer(10);
        go->transform()->SetPosition(engine::Vector3(x, 0, 0));
        auto* body = go->AddComponent<Target>();
        body->SetMaxHp(1000);
        body->SetHp(1000);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        // Ties the collider to its target: an area query finds colliders, and the trigger beside
        // the collider names the object that takes the hit.
        go->AddComponent<game::BeAttackTrigger>()->mTaget_ = body;
        return body;
    }
    void SetUp() override {
        BattleTest::SetUp();
        // Layer 11, which the attackers here are put on, collides with layer 10 alone, the layer
        // of the bodies.
        engine::Physics2D::SetLayerCollisionMask(11, 1 << 10);
        // These count the hit formula's draws: without a battle canvas no floating text draws its jitter.
        gm->UnregisterGameObject(canvas);
    }
    // Scripts exactly `draws` zero draws; Used() is true when the hits made exactly those (a draw beyond the
    // script would advance the stream).
    void Draws(std::size_t draws) {
        // A draw of 0 makes the random addend 0, so damages come out as whole expected numbers.
        // Call this right before the hits, since any draw in between would use up the script.
        engine::Random::Script(std::vector<double>(draws, 0.0));
        stream = engine::Random::state();
    }
    // An unused rest of the script means too few draws, a moved stream means too many; both have
    // to be ruled out to prove the exact number.
    bool Used() const { return engine::Random::ScriptRemaining() == 0 && engine::Random::state() == stream; }
    engine::Random::State stream{};

    void ZoneCreator(game::AttackerAndAttackable& a) {
        game::BufCreator zone;
        zone.mType_ = static_cast<int>(BufType::eZoneDamage);
        a.AddBufCreatorByType(zone);
    }
};

TEST_F(ZoneTest, ZoneDamageNeedsTheExplodingMissileSkill) {
    attacker->gameObject()->SetLayer(11);
    ZoneCreator(*attacker);
    Target* hit = Body("Hit", 0);
    Target* near = Body("Near", 0.5f);
    Target* far = Body("Far", 3);
    // The bodies were moved without a frame having run, so the physics world must be brought up to
    // date before it is queried.
    engine::Physics2D::SyncTransforms();
    // Each hit draws its random addend once, and nothing else draws.
    Draws(1);
    hit->DoBeAttackLogic(attacker);
    EXPECT_TRUE(Used());
    EXPECT_EQ(near->GetHp(), 1000) << "no explosion without the skill";
    EXPECT_EQ(hit->GetBufEffectorCount(), 0) << "an explosion adds no effector";

    HoldSkill(game::StageSkillType::eAddEmitterGroupMissileExplode);
    // The explosion reaches the body at 0.5 and the hit body itself, but not the one at 3.
    Draws(3);  // the hit and the explosion's two
    hit->DoBeAttackLogic(attacker);
    EXPECT_TRUE(Used());
    EXPECT_EQ(far->GetHp(), 1000);
    EXPECT_EQ(near->GetHp(), 900);
    EXPECT_EQ(hit->GetHp(), 1000 - 100 - 100 - 100) << "the hit, then its own explosion's share, then the hit's loss";
}

// An area loop (a shock wave) that leases the shared attacker, gives it an explosion and hits everything in
// its circle: each hit sets off an explosion that leases a second attacker and queries the shared buffer again.
TEST_F(ZoneTest, AnExplosionInsideAnAreaLoopLeavesTheLoopAndItsAttackerIntact) {
    HoldSkill(game::StageSkillType::eAddEmitterGroupMissileExplode);
    std::vector<Target*> bodies;
    // Bodies stand at 0, 2, 4, 6 and 8, far enough apart that an explosion around one doesn't
    // reach the next; only the neighbour at 0.3 shares one with body 0.
    for (int i = 0; i < 5; ++i) bodies.push_back(Body("Body", static_cast<float>(i) * 2.0f));
    Target* neighbour = Body("Neighbour", 0.3f);
    engine::Physics2D::SyncTransforms();

    game::ScratchAttackerLease outer;
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer.get(), game::GameManager::mDynamicAAAObj_.get());
    outer->gameObject()->SetLayer(11);
    outer->SetAttackValue(50);
    ZoneCreator(*outer.get());
    // Every random addend 0: six hits of the loop, and the explosions' eight (two around body 0 and its
    // neighbour each, one around each of the other four bodies).
    Draws(14);
    // The circle spans -1 to 9 and takes in the five bodies and the neighbour. The result has to
    // stay intact while HitEach runs, although the explosions make queries of their own.
    const game::BattleArea area = game::BattleArea::Overlap(engine::Vector2(4, 0), 5, 1 << 10);
    ASSERT_EQ(area.count(), 6);
    area.HitEach(outer.get());
    EXPECT_TRUE(Used()) << "one draw a hit";

    for (Target* b : bodies) EXPECT_LT(b->GetHp(), 1000) << "every body of the loop was reached";
    // A new loan starts with an attack value of 0, so a nested explosion that was given this same
    // attacker would have wiped the 50 in the middle of the loop.
    EXPECT_FLOAT_EQ(outer->GetAttackValue(), 50) << "the outer attacker was not reset by the explosions";
    EXPECT_EQ(outer->GetBufCreatorCount(), 1);
    EXPECT_EQ(neighbour->GetHp(), 1000 - 50 - 50 - 50) << "its own hit and the explosions of body 0 and itself";
    EXPECT_EQ(game::ScratchAttackerLease::ActiveCount(), 1);
}

TEST_F(BattleTest, LeasesNestAndReturn) {
    {
        game::ScratchAttackerLease a;
        a->SetAttackValue(7);
        {
            // The first attacker is still out, so the nested lease must hand over another object.
            // It goes back at the end of this block, without touching the outer one.
            game::ScratchAttackerLease b;
            EXPECT_NE(a.get(), b.get());
            EXPECT_FLOAT_EQ(b->GetAttackValue(), 0) << "a loan starts reset";
            EXPECT_EQ(game::ScratchAttackerLease::ActiveCount(), 2);
        }
        EXPECT_FLOAT_EQ(a->GetAttackValue(), 7);
    }
    EXPECT_EQ(game::ScratchAttackerLease::ActiveCount(), 0);
    // With nothing on loan, the next lease gets the shared attacker again.
    game::ScratchAttackerLease again;
    EXPECT_EQ(again.get(), game::GameManager::mDynamicAAAObj_.get());
}

}  // namespace
}  // namespace battletest
