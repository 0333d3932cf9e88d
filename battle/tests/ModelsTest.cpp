// The fighter's plane models (start load, plane switch, the special group), the world-boss planes, the skill
// equipment at the start and the PvP interaction skills.
#include "battle/player/InteractionSkill.h"
#include "battle/player/ModelMaterialNode.h"
#include "battle/player/Plantom.h"
#include "battle/player/PlayerInWorldBoss.h"
#include "battle/tests/BattleFixture.h"
#include "battle/tests/CompanionsFixture.h"
#include "model/GameRunningData.h"
#include "model/items/SkillEQGoodData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Projector.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::playertest {
namespace {

using S = StageSkillType;

// Counts refreshes through the virtual call and then passes them on, so the fighter behaves as
// usual while a test can tell how often its stats were recalculated.
class CountingPlayer : public Player {
public:
    int refreshes = 0;
    void RefreshPlayerData(bool resetEmitter, bool setEmitterResume) override {
        ++refreshes;
        Player::RefreshPlayerData(resetEmitter, setEmitterResume);
    }
};

class ModelsTest : public CompanionsFixture {
protected:
    // The fighter of plane `plane`, through its start-up, counting its stat refreshes after its first frame.
    CountingPlayer& FlyPlane(int plane) {
        // Plane and weapon are chosen before the fighter exists, so that its start-up finds them.
        gm->mCurSelectedPlaneIndex_ = plane;
        EquipDefaultWeapon();
        engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
        go->SetLayer(9);
        auto* p = go->AddComponent<CountingPlayer>();
        player = p;
        RunFrames(1);
        // Drops the refreshes of the first frame. What a test reads afterwards comes from the
        // three frames below, at the end of which the tests expect the plane model to be in place.
        p->refreshes = 0;
        RunFrames(3);
        return *p;
    }
    bool Holds(S kind) const { return model->GetGettedStageSkillByType(kind) != nullptr; }
};

// Compares two plane rows. Row 0 has the special group's object but no emitter group linked to it,
// and its model load causes no refresh. Row 1 links one group with a ratio of 0.5 and costs
// exactly one refresh, which gives the group its share of the fighter's attack.
TEST_F(ModelsTest, TheModelBringsTheHitReceiverAndTheSpecialGroupOnlyWithALinkedRow) {
    CountingPlayer& p = FlyPlane(0);
    ASSERT_NE(p.PlaneModel(), nullptr);
    EXPECT_EQ(p.PlaneModel()->name(), "PlaneModelNode");
    EXPECT_EQ(p.PlaneModel()->transform()->parent(), p.transform());
    auto* receiver = p.PlaneModel()->GetComponentInChildren<BeAttackTrigger>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->mTaget_.get(), &p);
    EXPECT_TRUE(p.mColliderCom_);
    EXPECT_EQ(p.mModelMaterialNodes_.size(), 2u);
    ASSERT_TRUE(p.mSpecialEmitterGroupObj_);
    EXPECT_TRUE(p.mSpecialBulletEmitterGroupSaver_.empty()) << "row 0 links no special group";
    EXPECT_EQ(p.refreshes, 0) << "and the load refreshes nothing";

    // Starts a second battle within the same test. The framework calls SetUp only once per test,
    // so it is called by hand here, and the earlier fighter must not be used after this point.
    engine::Runtime::Reset();
    SetUp();
    CountingPlayer& linked = FlyPlane(1);
    ASSERT_EQ(linked.mSpecialBulletEmitterGroupSaver_.size(), 1u);
    const auto& [group, ratio] = *linked.mSpecialBulletEmitterGroupSaver_.begin();
    EXPECT_FLOAT_EQ(ratio, 0.5f);
    EXPECT_GT(group->GetEmitterCount(), 0);
    EXPECT_EQ(linked.refreshes, 1);
    EXPECT_FLOAT_EQ(group->GetAttackValue(), linked.mAttackVal_ * 0.5f);
}

// The select skill at a battle's start: gold VIPs and holders of the distinguished card bought within 30 days
// (today here), outside PvP.
TEST_F(ModelsTest, TheSelectSkillGoesToGoldVipsOutsidePvpAndAfterASwitchToGoldVipsOnly) {
    struct Case {
        int medal;
        bool card;
        GameManager::ActivityType activity;
        bool granted;
    };
    const Case cases[] = {{2, false, GameManager::ActivityType::eNormal, true},
                          {2, false, GameManager::ActivityType::ePvp, false},
                          {0, false, GameManager::ActivityType::eNormal, false},
                          {0, true, GameManager::ActivityType::eNormal, true},
                          {0, true, GameManager::ActivityType::ePvp, false}};
    for (const Case& c : cases) {
        engine::Runtime::Reset();
        SetUp();
        model->mMedalGotTag_ = c.medal;
        // The synced time and the purchase time are both now, so the card's age is about zero and
        // well within its 30 days. A purchase time of 0 stands for no card.
        gm->mSyncTime_ = engine::Clock::UtcNowMs();
        gm->mDistinguishedMonthCardPurchasingDate_ = c.card ? engine::Clock::UtcNowMs() : 0;
        PlayStage(c.activity);
        FlyPlane(2);  // its own skill is another
        EXPECT_EQ(Holds(S::ePlane_SelectSkill), c.granted)
            << c.medal << " " << c.card << " " << static_cast<int>(c.activity);
    }
    // A switch in PvP: the gold VIP gets it there too.
    engine::Runtime::Reset();
    // At the start of a PvP battle the skill is withheld even from a gold VIP, which the assertion
    // below confirms first. The grant seen at the end can therefore only come from the plane
    // switch.
    SetUp();
    PlayStage(GameManager::ActivityType::ePvp);
    model->mMedalGotTag_ = 2;
    Player& p = FlyPlane(2);
    ASSERT_FALSE(Holds(S::ePlane_SelectSkill));
    p.ChangePlaneData(*model->GetAllPlaneDataDic().at(1));
    RunFrames(3);
    EXPECT_TRUE(Holds(S::ePlane_SelectSkill));
}

TEST_F(ModelsTest, ASwitchRemakesTheGhostsAndArmsTheNewSpecialGroup) {
    Player& p = FlyPlane(0);
    p.SetEmitterPause(false);
    // The first pass grants the ghost skill at level 1, the next two raise it to 2 and 3. Each
    // pass executes the skill, and the result is one ghost per level, three in all.
    for (int i = 0; i < 3; ++i) {
        if (const auto held = model->GetGettedStageSkillByType(S::eCreateGhost)) {
            held->LevelUp();
            held->Execute();
        } else {
            Hold(S::eCreateGhost, 1)->Execute();
        }
    }
    ASSERT_EQ(p.Plantoms->size(), 3u);
    // Copies the references, not just the pointer to the list, because the switch replaces the
    // list's contents. A reference to a destroyed ghost then tests false below.
    const std::vector<engine::Ref<Plantom>> before = *p.Plantoms;
    p.ChangePlaneData(*model->GetAllPlaneDataDic().at(1));
    RunFrames(3);
    ASSERT_EQ(p.Plantoms->size(), 3u) << "one a level";
    for (const auto& old : before) EXPECT_FALSE(old) << "the old copies are gone";
    // Searches the whole scene rather than the fighter's list, so an old ghost that was dropped
    // from the list but never destroyed would show up as a fourth.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Plantom>().size(), 3u);
    ASSERT_EQ(p.mSpecialBulletEmitterGroupSaver_.size(), 1u);
    const auto& [group, ratio] = *p.mSpecialBulletEmitterGroupSaver_.begin();
    // The group has to be linked before the stats are refreshed; in the other order it would miss
    // its share of the attack.
    EXPECT_FLOAT_EQ(group->GetAttackValue(), p.mAttackVal_ * ratio) << "refreshed after the links";
    EXPECT_FALSE(group->IsPauseEmitters()) << "with the plane's pause state";
}

TEST_F(ModelsTest, TheSuperPlaneTriplesTheAttackFiresTheSuperWeaponAndHeals) {
    Player& p = FlyPlane(0);
    const int base = p.mPlayerBaseAttackValue_;
    // Half HP makes the heal visible; a fighter already at full HP would pass the last HP check
    // without one.
    p.SetmHp(p.mMaxHp() / 2);
    p.TransToSuperPlane();
    RunFrames(3);
    ASSERT_NE(p.PlaneModel(), nullptr);
    EXPECT_NE(p.PlaneModel()->GetComponentInChildren<BeAttackTrigger>(), nullptr);
    EXPECT_EQ(p.mPlayerBaseAttackValue_, base * 3);
    EXPECT_EQ(p.mMainEmitterGroup_->GetEmitterCount(), 3) << "EmiterGroups/Super_Weapon";
    EXPECT_EQ(p.mHp(), p.mMaxHp());
    int receivers = 0;
    // Adds 1 for each receiver that points at this fighter. Two would mean that the old model
    // still takes hits beside the new one, so that one attack could count twice.
    for (auto* r : engine::Object::FindObjectsOfType<BeAttackTrigger>()) receivers += r->mTaget_.get() == &p;
    EXPECT_EQ(receivers, 1) << "the old model is gone";
}

class WorldBossTest : public ModelsTest {
protected:
    // Takes the number of planes apart from the number of places, so a test can own more planes
    // than there are places for them. The places must be in the list before the first frame, and
    // more planes get more frames to appear.
    Player& FlyWorldBoss(int planes, int positions) {
        OwnPlanes(planes);
        PlayStage(GameManager::ActivityType::eWorldBoss);
        engine::GameObject* go = engine::GameObject::Create("PlayerPlane");
        go->SetLayer(9);
        player = go->AddComponent<Player>();
        for (int i = 0; i < positions; ++i)
            player->_ExPlanePosList.emplace_back(static_cast<float>(i) * 0.5f, -0.5f, 0);
        RunFrames(planes + 3);
        return *player;
    }
    // Collects the planes by their numbered names, in order, and stops at the first number without
    // an object. A gap in the numbering would hide the planes behind it, so callers check the size
    // before they index.
    std::vector<PlayerInWorldBoss*> ExPlanes() {
        std::vector<PlayerInWorldBoss*> out;
        for (int i = 0;; ++i) {
            engine::Transform* t = player->transform()->Find("ExPlane_" + std::to_string(i));
            if (!t) return out;
            out.push_back(t->gameObject()->GetComponent<PlayerInWorldBoss>());
        }
    }
};

TEST_F(WorldBossTest, EachOwnedPlaneFliesWithItsOwnHpRaisedFromSixPlanes) {
    for (const int planes : {5, 6}) {
        engine::Runtime::Reset();
        SetUp();
        // One place fewer than planes, so the last plane finds no entry in the list and stays at
        // the carrier's own position.
        Player& p = FlyWorldBoss(planes, planes - 1);
        const auto ex = ExPlanes();
        ASSERT_EQ(static_cast<int>(ex.size()), planes);
        int i = 0;
        // Relies on the planes being numbered in the order in which this map is walked; i follows
        // along because the keys need not start at 0 or be consecutive.
        for (const auto& [index, plane] : model->GetAllUnLockPlaneDataDic()) {
            const int hp = plane->GetHpValue();
            // With six planes the HP rises by 5 percent and is rounded up: 110 gives 115.5 and so
            // 116. With five it stays as it is. The float factor is kept so that rounding falls
            // the same way.
            EXPECT_EQ(ex[static_cast<std::size_t>(i)]->mMaxHp(),
                      planes >= 6 ? static_cast<int>(std::ceil(hp * 1.05f)) : hp)
                << planes << " planes, plane " << index;
            ++i;
        }
        EXPECT_EQ(ex.back()->transform()->localPosition(), engine::Vector3::zero()) << "past the list: at the carrier";
        EXPECT_FALSE(p.mHpBar_) << "the carrier's own bar goes";
        RunSeconds(1.1);
        EXPECT_EQ(static_cast<int>(p._ExPlaneBulletEmitterGroup.size()), planes) << "weapons a second later";
        // The shadow's half turn is its projector's: the planes and their guns still face up.
        for (PlayerInWorldBoss* plane : ex) {
            EXPECT_NEAR(plane->transform()->eulerAngles().z, 0, 1e-3);
            const auto* shadow = plane->GetComponentInChildren<engine::Projector>(true);
            ASSERT_TRUE(shadow);
            EXPECT_NEAR(shadow->transform()->localEulerAngles().z, 180, 1e-3);
        }
        for (const auto& group : p._ExPlaneBulletEmitterGroup)
            EXPECT_NEAR(group->transform()->eulerAngles().z, 0, 1e-3);
    }
}

TEST_F(WorldBossTest, APlaneHitTwiceWithinASecondLosesOnceAndTheRunEndsWithTheLast) {
    FlyWorldBoss(3, 3);
    const auto ex = ExPlanes();
    ASSERT_EQ(ex.size(), 3u);
    battletest::Attacker* hitter = Make("Hitter")->AddComponent<battletest::Attacker>();
    hitter->SetAttackValue(50);
    PlayerInWorldBoss* first = ex[0];
    const int hp = first->mHp();
    first->DoBeAttackLogic(hitter);
    const int once = first->mHp();
    EXPECT_LT(once, hp);
    RunSeconds(0.5);
    first->DoBeAttackLogic(hitter);
    EXPECT_EQ(first->mHp(), once) << "protected for a second";
    // In the second eighth of the protect time the alpha rises from 0 to 1.
    const auto alpha = [first] {
        ModelMaterialNode* node = first->mModelMaterialNodes_.at(0).get();
        return node->mr->material()->GetColor("_Color").a;
    };
    ASSERT_FALSE(first->mModelMaterialNodes_.empty());
    // The timer counts down from 1, so the second eighth runs from 0.875 to 0.75. A step of 0.01
    // leaves 0.865, and (0.875 - 0.865) / 0.125 = 0.08. From 0.77 it leaves 0.76, which gives
    // 0.115 / 0.125 = 0.92.
    first->mBeAttackProtectTimer_ = 0.875f;
    first->DoBeAttackProtectTimeLogic(0.01f);
    const float early = alpha();
    first->mBeAttackProtectTimer_ = 0.77f;
    first->DoBeAttackProtectTimeLogic(0.01f);
    EXPECT_NEAR(early, 0.08f, 1e-3);
    EXPECT_NEAR(alpha(), 0.92f, 1e-3);

    for (PlayerInWorldBoss* plane : ex) {
        EXPECT_FALSE(gm->WorldBossIsGameOver());
        // Sets the HP directly instead of hitting the plane, so the protect time cannot keep it
        // alive. The check above runs before each kill and shows that the run goes on while at
        // least one plane is left.
        plane->SetmHp(0);
        RunFrames(1);
        EXPECT_FALSE(plane->gameObject()->activeSelf());
    }
    EXPECT_EQ(gm->mDeadCount_, 0) << "the last one ended the run and the count";
}

TEST_F(ModelsTest, EqualSkillPiecesGrantOnceAndBossRushGivesNoExperienceRise) {
    // Puts a piece that carries the given skill into an equipment slot. It has to happen before
    // the fighter is flown, since the skills are granted at its start.
    const auto piece = [this](EquipGoodPos slot, S kind) {
        auto item = std::make_shared<SkillEQGoodData>();
        item->mAtachSkill_ = BaseItemData::CreateBaseItem<StageSkill>(ItemTable::kStageSkill, static_cast<int>(kind));
        model->SetEquipmentToPos(slot, item);
    };
    piece(EquipGoodPos::eLeftSkill, S::ePlayerAtkUpNormal);
    piece(EquipGoodPos::eRightSkill, S::ePlayerAtkUpNormal);
    FlyPlane(0);
    ASSERT_TRUE(Holds(S::ePlayerAtkUpNormal));
    EXPECT_EQ(model->GetGettedStageSkillByType(S::ePlayerAtkUpNormal)->mLv_, 1) << "granted once";

    engine::Runtime::Reset();
    SetUp();
    PlayStage(GameManager::ActivityType::eBossRush);
    piece(EquipGoodPos::eLeftSkill, S::ePlayerExpRise);
    // The second piece is the control: it shows that skill equipment still works in a boss rush
    // and that only the experience skill is held back.
    piece(EquipGoodPos::eRightSkill, S::ePlayerAtkUpLower);
    FlyPlane(0);
    EXPECT_FALSE(Holds(S::ePlayerExpRise));
    EXPECT_TRUE(Holds(S::ePlayerAtkUpLower));
}

// Records the refresh events the interaction skills raise.
class InteractionSkillTest : public CompanionsFixture {
protected:
    // The base set-up runs first because the listener object and the UI manager belong to the
    // battle it prepares. Events are stored as group, colon, argument in the order of arrival, so
    // tests can check the order as well as the content.
    void SetUp() override {
        CompanionsFixture::SetUp();
        listener = Make("Listener");
        for (const char* group :
             {"GetPvpSkillShow", "ShowBlindEffect", "RefreshPlayerControlTime", "RefreshPlayerMoveSlowTime"})
            UI_Manager::GetInstance()->RegisterRefreshEvent(
                listener, [this, group](const std::string& arg) { events.push_back(std::string(group) + ":" + arg); },
                group);
    }
    engine::GameObject* listener = nullptr;
    std::vector<std::string> events;
};

TEST_F(InteractionSkillTest, EachKindSendsItsEventAndTheSlowingOneAlwaysFifteenSeconds) {
    InteractionSkill slow(6);
    ASSERT_TRUE(slow.IsRead());
    EXPECT_EQ(slow.mType_, InteractionSkill::IS_Type::ePlayerMoveSpeedChangeByPercent);
    slow.Execute();
    ASSERT_EQ(events.size(), 2u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(events[0].rfind("GetPvpSkillShow:", 0), 0u);
    EXPECT_NE(events[0].find("|1|6|1"), std::string::npos) << events[0];
    EXPECT_EQ(events[1], "RefreshPlayerMoveSlowTime:15") << "whatever its number (30)";
    events.clear();
    InteractionSkill blind(4);
    blind.Execute();
    ASSERT_EQ(events.size(), 2u);
    // Unlike the slowing skill, the blinding one sends the number from its table row, 5.
    EXPECT_EQ(events[1], "ShowBlindEffect:5");

    InteractionSkill missing(500);
    EXPECT_FALSE(missing.IsRead());
    EXPECT_EQ(log.Count("table 79 row 500"), 1u);
    events.clear();
    // A record whose row could not be read stays usable but inert: Execute raises neither the
    // announcement nor an effect.
    missing.Execute();
    EXPECT_TRUE(events.empty());
}

// Covers both orders. A callback registered before the icon load waits for it, and one registered
// afterwards runs within the registration call itself. In either case the count rises by exactly
// one.
TEST_F(InteractionSkillTest, TheReadyCallbackComesOnceWhicheverComesFirst) {
    InteractionSkill skill(0);
    int calls = 0;
    skill.DoAsyncDataReady([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    skill.LoadIconAsync();
    EXPECT_EQ(calls, 1);
    InteractionSkill later(1);
    later.LoadIconAsync();
    later.DoAsyncDataReady([&calls] { ++calls; });
    EXPECT_EQ(calls, 2) << "at once when already ready";
}

TEST_F(InteractionSkillTest, TheModelMakesItsRecordsFromThePackagedTable) {
    GameRunningData& model = *gm->GetRunningData();
    // The records are made here, so this call has to come before the first lookup.
    model.InitIncreaseDmgStageSkillData();
    for (int row = 0; row <= 8; ++row) {
        const auto skill = model.GetInteractionSkillData(row);
        ASSERT_NE(skill, nullptr) << "row " << row;
        EXPECT_EQ(skill->Index(), row);
        EXPECT_EQ(static_cast<int>(skill->SkillType()), row) << "the packaged rows list the kinds in order";
        // The model hands out the interface type; the cast confirms that the registered maker
        // built the battle's own class behind it.
        EXPECT_NE(std::dynamic_pointer_cast<InteractionSkill>(skill), nullptr);
    }
    EXPECT_EQ(model.GetInteractionSkillData(9), nullptr);
    const auto blind = model.GetInteractionSkillData(4);
    EXPECT_TRUE(blind->Immediately());
    EXPECT_FLOAT_EQ(blind->FloatVal(), 5);
    EXPECT_FALSE(model.GetInteractionSkillData(0)->Immediately());
    EXPECT_EQ(IInteractionSkill::Maker()(500), nullptr) << "a row the table lacks makes no record";
}

TEST_F(InteractionSkillTest, AnAddedObjectLoadsOnlyFromThePackagedResources) {
    struct Case {
        const char* path;
        bool packaged;
    };
    // A path passes only as a plain relative one. Parent steps are refused at the start and in the
    // middle, and so are a leading slash, a drive letter, an empty path and an empty segment
    // between two slashes.
    for (const Case c : {Case{"ScenePrefab/PvpSkillObject", true}, Case{"../x", false}, Case{"/etc/passwd", false},
                         Case{"a/../../b", false}, Case{"C:/x", false}, Case{"", false}, Case{"a//b", false}})
        EXPECT_EQ(InteractionSkill::IsPackagedPath(c.path), c.packaged) << c.path;
}

}  // namespace
}  // namespace game::playertest
