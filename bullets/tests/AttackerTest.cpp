/*
 * Checks how attackers and targets keep their state and how hits travel between them. The first
 * tests call the shared attacker component directly: reset, effect lists, tags, layer kinds and
 * the chain from a bullet to its root and family. The later ones mostly put colliders into the
 * physics world and let frames run, so that an attack trigger or a bullet meets a relay, which
 * passes the hit to the object it stands for. The fake targets record the hits they receive, and
 * the tests count those records.
 */
#include "bullets/AttackTrigger.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletResistProperty.h"
#include "bullets/tests/BulletsFixture.h"

namespace bullets_test {
namespace {

using game::AttackerAndAttackable;

TEST_F(BulletsTest, ResetClearsTheReusedStateAndKeepsWhatPooledObjectsCarry) {
    auto* a = Make("A")->AddComponent<AttackerAndAttackable>();
    a->mTagID_ = 99;
    a->SetMaxHp(50);
    a->SetHp(20);
    a->SetAttackValue(7);
    a->SetAttackChangeValue(3);
    a->SetSpeedFactor(2);
    a->SetLowHpOneKillChanceValue(0.4f);
    a->SetBeAttackChangeValue(0.5f);
    a->AddBufCreatorByType({1, 2, 3, 4, 5, 0});
    a->AddExcludeAttackObject(Make("X"));
    int dead = 0, resets = 0;
    a->OnDead.Add([&](engine::GameObject*) { ++dead; });
    a->OnReset.Add([&] { ++resets; });
    // Marked dead first, so that the living state seen after the reset is the work of Reset.
    a->SetDead(true);

    a->Reset();
    // The second call shows that the first one dropped the handlers: had they stayed, the count of
    // resets would be 2.
    a->Reset();

    EXPECT_EQ(a->mTagID_, 0);
    EXPECT_EQ(a->GetMaxHp(), 0);
    EXPECT_EQ(a->GetHp(), 0);
    EXPECT_EQ(a->GetAttackValue(), 0);  // not the 1 of a new object
    EXPECT_EQ(a->GetAttackChangeValue(), 1);
    EXPECT_EQ(a->GetSpeedFactor(), 1);
    EXPECT_EQ(a->GetBufCreatorCount(), 0);
    EXPECT_FALSE(a->IsDead());
    EXPECT_FALSE(a->OnDead);
    EXPECT_EQ(resets, 1);  // run once, then cleared
    // These two values survive the reset, unlike the attack and health values above, so code that
    // reuses an object must set them itself if it needs others.
    EXPECT_FLOAT_EQ(a->GetLowHpOneKillChanceValue(), 0.4f);
    EXPECT_FLOAT_EQ(a->GetBeAttackChangeValue(), 0.5f);
}

TEST_F(BulletsTest, EffectCopiesKeepOwnEntriesUnlessClearedAndRunningEffectsAreNotRefreshed) {
    auto* a = Make("A")->AddComponent<AttackerAndAttackable>();
    auto* b = Make("B")->AddComponent<AttackerAndAttackable>();
    // The first number is the effect type used as the key, the second its attack value. Both
    // objects hold type 1 with different values, 10 and 20, so the copies below show whose entry
    // won.
    a->AddBufCreatorByType({1, 10, 0, 0, 0, 0});
    b->AddBufCreatorByType({1, 20, 0, 0, 0, 0});
    b->AddBufCreatorByType({2, 30, 0, 0, 0, 0});

    // Without clearing, the entry already held for type 1 keeps its 10 and only the absent type 2
    // is added, which makes two. With clearing, the source's 20 takes its place.
    a->CopyBufCreatorDataFrom(b, false);
    EXPECT_EQ(a->GetBufCreatorByType(1).mAttackValue_, 10);
    EXPECT_EQ(a->GetBufCreatorCount(), 2);
    a->CopyBufCreatorDataFrom(b, true);
    EXPECT_EQ(a->GetBufCreatorByType(1).mAttackValue_, 20);

    auto* target = Make("T")->AddComponent<AttackerAndAttackable>();
    target->BufEffectFromCreator(a);
    // The timer is moved by hand to mark the effect as running. After the second copy b offers the
    // same two types as a, so applying it must neither restart the timer nor raise the count above
    // two.
    target->GetBufEffectorByType(1)->mTimer_ = 1.5f;
    target->BufEffectFromCreator(b);
    EXPECT_FLOAT_EQ(target->GetBufEffectorByType(1)->mTimer_, 1.5f);
    EXPECT_EQ(target->GetBufEffectorCount(), 2);
}

TEST_F(BulletsTest, AnAbsentEffectKeyAnswersNoneAndAddsNothing) {
    auto* a = Make("A")->AddComponent<AttackerAndAttackable>();
    // Runs once with nothing stored and once with an entry of another type, as a lookup can take a
    // different path when there is nothing to search.
    for (bool withOthers : {false, true}) {
        SCOPED_TRACE(withOthers);
        if (withOthers) {
            a->AddBufCreatorByType({1, 10, 0, 0, 0, 0});
            a->AddBufEffectorByType(1, {});
        }
        EXPECT_EQ(a->GetBufCreatorByType(3), game::BufCreator{});
        EXPECT_EQ(a->GetBufEffectorByType(3), nullptr);
        EXPECT_FALSE(a->IsTypeOfBufCreatorExist(3));
        EXPECT_FALSE(a->HasBufEffectorByType(3));
        // Counted after the lookups, so a lookup that inserted a default entry for type 3 would
        // show here as one too many.
        EXPECT_EQ(a->GetBufCreatorCount(), withOthers ? 1 : 0);
        EXPECT_EQ(a->GetBufEffectorCount(), withOthers ? 1 : 0);
    }
}

TEST_F(BulletsTest, AdditionTagsWrapAndAttackerKindsFollowTheLayers) {
    auto* a = Make("A")->AddComponent<AttackerAndAttackable>();
    // Tag 32 lands on the same place as tag 0, as tags wrap after 32. Two tags that lie 32 apart
    // therefore can't be told from each other.
    a->AddAdditionTag(32);
    EXPECT_TRUE(a->CheckAdditionTag(0));

    struct Case {
        int ownLayer;
        int triggerLayer;  // -1: no attack trigger
        bool bullet;
        bool body;
    };
    // An object's own layer 11, 12 or 13 makes it a bullet and 10 makes it a body. On layer 0 the
    // layer of its attack trigger decides: with a child on 10 it counts as a body, with no trigger
    // as neither. The last row shows that a trigger on layer 0 does not take the bullet kind away
    // from an object on 13.
    for (const Case c : {Case{12, -1, true, false}, Case{11, -1, true, false}, Case{10, -1, false, true},
                         Case{0, 10, false, true}, Case{0, -1, false, false}, Case{13, 0, true, false}}) {
        auto* o = Make("O")->AddComponent<AttackerAndAttackable>();
        o->gameObject()->SetLayer(c.ownLayer);
        if (c.triggerLayer >= 0) {
            engine::GameObject* child = Make("Hit", o->transform());
            child->SetLayer(c.triggerLayer);
            child->AddComponent<game::AttackTrigger>();
        }
        EXPECT_EQ(o->IsBulletAttacker(), c.bullet) << c.ownLayer << "/" << c.triggerLayer;
        EXPECT_EQ(o->IsObjectAttacker(), c.body) << c.ownLayer << "/" << c.triggerLayer;
    }
}

TEST_F(BulletsTest, RootAndFamilyOfAGroupsBulletALoneEmittersAndAnOrphans) {
    engine::GameObject* prototype = BulletTemplate();
    auto* enemy = Body(engine::Vector3(0, 5, 0));
    // The group sits beside the enemy's relay: its family is found among siblings.
    engine::GameObject* weapon = Make("Weapon", enemy->transform());
    auto* groupAsset = engine::DataAsset::CreateInstance<game::BulletEmitterGroupAsset>();
    // One shot each.
    auto once = [&] {
        // A new asset for each call, so the group's emitter and the lone one share no settings
        // object.
        game::BulletEmitterAsset* a = EmitterAsset(BulletKind(prototype, 1));
        a->mEmitCount_ = 1;
        return a;
    };
    groupAsset->mAllEmitters_.push_back({once(), {}, false, false, 0, {}});
    auto* group = weapon->AddComponent<game::BulletEmitterGroup>();
    group->mBulletEmitterGroupAsset_ = groupAsset;
    group->CreateBulletEmitterFromBulletEmitterGroupAsset();
    auto* lone = Emitter(once(), engine::Vector3(3, 0, 0));
    // Two frames are enough for both emitters to fire their single shot. Live() lists bullets in
    // spawn order, and the checks rely on the group's bullet coming first.
    RunFrames(2);

    std::vector<game::NormalBullet*> live = Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->GetRootAttacker(), group);
    EXPECT_EQ(live[0]->GetAttackFamily(), enemy);
    EXPECT_EQ(live[1]->GetRootAttacker(), lone);
    EXPECT_EQ(live[1]->GetAttackFamily(), lone);

    // The bullet outlives its emitter. With the root gone it answers with itself for both
    // questions, so callers still get an object that exists.
    engine::Object::DestroyImmediate(lone->gameObject());
    EXPECT_EQ(live[1]->GetRootAttacker(), live[1]);
    EXPECT_EQ(live[1]->GetAttackFamily(), live[1]);
}

TEST_F(BulletsTest, ABaseHitOnATargetWhoseAttackerHasNoOtherRootChangesNoRecord) {
    auto* target = Make("T")->AddComponent<testsupport::FakeBattleObject>();
    auto* attacker = Make("A")->AddComponent<AttackerAndAttackable>();
    target->DoBeAttackLogic(attacker);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].rampPercent, 0);
}

// A body resting on a target, through the physics world.
struct Contact {
    testsupport::FakeEnemy* rammer;
    game::AttackTrigger* trigger;
    testsupport::FakeEnemy* target;
};

// Both objects stay where they are created, so their boxes overlap from the start and no movement
// is needed to make contact. The returned pointers hold until the objects are destroyed or the
// runtime is reset.
Contact RestingContact(float interval, bool ignoreTriggers, bool withRelay) {
    auto* target = BulletsTest::Make("Player")->AddComponent<testsupport::FakeEnemy>();
    engine::GameObject* targetBody = target->BeAttackTrigger()->gameObject();
    targetBody->SetLayer(9);
    targetBody->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    target->BeAttackTrigger()->mIgnoreTriggerEffect_ = ignoreTriggers;
    // Removes just the relay component. Its object and the box on it remain, so the contact still
    // happens but finds nobody to pass the hit on.
    if (!withRelay) engine::Object::DestroyImmediate(target->BeAttackTrigger());

    auto* rammer = BulletsTest::Make("Rammer")->AddComponent<testsupport::FakeEnemy>();
    engine::GameObject* hit = BulletsTest::Make("Hit", rammer->transform());
    hit->SetLayer(10);
    hit->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    hit->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    auto* trigger = hit->AddComponent<game::AttackTrigger>();
    trigger->mTarget_ = rammer;
    trigger->mTriggerIntervalTime_ = interval;
    return {rammer, trigger, target};
}

TEST_F(BulletsTest, ABodyHitsOnContactThenOncePerIntervalOrEveryStepAtIntervalZero) {
    Contact slow = RestingContact(1, false, true);
    RunSeconds(2.5);
    // At contact (the first fixed step), then after 1 s and 2 s of frames.
    EXPECT_EQ(slow.target->hits.size(), 3u);
    // Starts over so that the first pair, resting at the same place, can't add hits to the second.
    // The pointers in slow must not be used after this.
    engine::Runtime::Reset();

    Contact fast = RestingContact(0, false, true);
    RunSeconds(1);
    // One second holds 1 / 0.02 = 50 steps; the tolerance of 1 allows for a step falling on either
    // side of the edge.
    EXPECT_NEAR(static_cast<double>(fast.target->hits.size()), 50, 1);  // every fixed step of 0.02 s
}

TEST_F(BulletsTest, RelaysDecideHitsAndCallbacks) {
    struct Case {
        bool relay;
        bool ignore;
        int hits, starts, ends;
    };
    // With a plain relay there is one hit, one enter and one exit. A relay set to ignore triggers
    // silences all three. With no relay there is no hit and no enter, yet the exit is still
    // reported, so an exit callback can't assume that an enter came before it.
    for (const Case c : {Case{true, false, 1, 1, 1}, Case{true, true, 0, 0, 0}, Case{false, false, 0, 0, 1}}) {
        engine::Runtime::Reset();
        // The interval of 10 s is far longer than the ten frames run here, so a repeated hit can't
        // blur the count.
        Contact k = RestingContact(10, c.ignore, c.relay);
        int starts = 0, ends = 0;
        k.trigger->mOnTriggerEnter_ = [&](engine::Collider2D*) { ++starts; };
        k.trigger->mOnTriggerExit_ = [&](engine::Collider2D*) { ++ends; };
        RunFrames(5);
        // Moving the rammer 50 units away ends the overlap; the frames after it let the physics
        // notice and report the exit.
        k.rammer->transform()->SetPosition(engine::Vector3(50, 0, 0));
        RunFrames(5);
        EXPECT_EQ(static_cast<int>(k.target->hits.size()), c.hits) << c.relay << c.ignore;
        EXPECT_EQ(starts, c.starts) << c.relay << c.ignore;
        EXPECT_EQ(ends, c.ends) << c.relay << c.ignore;
    }
}

// An enemy whose body both takes hits and rams: a player's bullet flying through it must spend its one hit on the
// body, not be used up by the body's contact trigger first; enemy bullets' relays stay hittable by bullets.
TEST_F(BulletsTest, ABulletPassingABodyWithAContactTriggerHitsTheBodyOnce) {
    auto* enemy = Body({0, 0, 0});
    engine::GameObject* body = enemy->BeAttackTrigger()->gameObject();
    body->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    body->AddComponent<game::AttackTrigger>()->mTarget_ = enemy;
    auto kind = BulletKind(BulletTemplate(), 6);
    // One collision uses the bullet up, so if the body's contact trigger took it, none would be
    // left for the body itself.
    kind->mVaildCollideTime_ = 1;
    game::NormalBullet* b = Shoot(*kind, {0, -1, 0}, {0, 1, 0}, 11);
    ASSERT_NE(b->GetComponent<game::BeAttackTriggerBullet>(), nullptr);
    int deaths = 0;
    engine::Subscription token = b->OnDead.Subscribe([&](engine::GameObject*) { ++deaths; });
    // At speed 6 the bullet covers 3 units in 30 frames, from y -1 to y 2 if nothing stopped it,
    // which is enough to cross the whole one-unit box around the origin.
    RunFrames(30);
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(deaths, 1);

    auto* shooter = Make("Shooter")->AddComponent<AttackerAndAttackable>();
    game::NormalBullet* hittable = Shoot(*kind, {5, 0, 0}, {0, 1, 0}, 13);
    // Calls the relay directly, without physics. The bullet's collide timer going to 1 is the sign
    // that the hit arrived.
    hittable->GetComponent<game::BeAttackTriggerBullet>()->BeAttack(shooter);
    EXPECT_EQ(hittable->GetCollideTimer(), 1) << "a bullet's relay still passes hits on";
}

// Contacts remember each target's relay while no component comes or goes: one removed or added since is seen by
// the next bullet.
TEST_F(BulletsTest, BulletsFindATargetsRelayAsItIsNow) {
    auto* enemy = Body({0, 0, 0});
    engine::GameObject* body = enemy->BeAttackTrigger()->gameObject();
    auto kind = BulletKind(BulletTemplate(), 6);
    kind->mVaildCollideTime_ = 1;
    // Every shot takes the same path with a new bullet, so a change in the hit count comes from
    // the change made to the target between the shots.
    const auto shootThrough = [&] {
        Shoot(*kind, {0, -1, 0}, {0, 1, 0}, 11);
        RunFrames(30);
    };
    shootThrough();
    ASSERT_EQ(enemy->hits.size(), 1u);
    // The collider stays in place and the next bullet still touches it. A relay remembered from
    // the first shot would be a destroyed component by now.
    engine::Object::DestroyImmediate(enemy->BeAttackTrigger());
    shootThrough();
    EXPECT_EQ(enemy->hits.size(), 1u) << "no relay, no hit";
    // A relay added by hand has no target until one is assigned, so this must be done before the
    // next shot.
    body->AddComponent<game::BeAttackTrigger>()->mTaget_ = enemy;
    shootThrough();
    EXPECT_EQ(enemy->hits.size(), 2u) << "the relay added since";
}

TEST_F(BulletsTest, ARelayWhoseTargetIsGonePassesNothingOn) {
    auto* target = Make("T")->AddComponent<testsupport::FakeEnemy>();
    game::BeAttackTrigger* relay = target->BeAttackTrigger();
    // Detached first, because destroying the target's object would otherwise take its child relay
    // along and leave nothing to call.
    relay->transform()->SetParent(nullptr);
    engine::Object::DestroyImmediate(target->gameObject());
    relay->BeAttack(Make("A")->AddComponent<AttackerAndAttackable>());  // no crash, nothing to tell
    // A reference to a destroyed object tests as empty, which is how the relay can tell that its
    // target is gone.
    EXPECT_FALSE(relay->mTaget_);
}

}  // namespace
}  // namespace bullets_test
