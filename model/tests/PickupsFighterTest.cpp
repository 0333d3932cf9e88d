/*
 * Checks what the battle model credits for gold, experience and item drops, and which numbers it
 * derives from the player. Small test doubles take the place of the drops and the player: they
 * answer from plain fields that a test sets, and the coin and the box count their Collect calls. A
 * test registers drops with the model, lets them be collected or arrive, and then reads the
 * totals, the sent events and the recorded calls. The fixture loads both data containers before it
 * creates the armor, and the player is put on gm separately so that a test can also run without
 * one.
 */
#include "model/items/ArmorGoodData.h"
#include "model/items/ItemData.h"
#include "model/items/StageSkill.h"
#include "model/links/IDropExp.h"
#include "model/links/IDroppedItem.h"
#include "model/links/IItemObject.h"
#include "model/links/IPlayer.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Transform.h"
#include "tests/support/NeutralPlayer.h"

namespace game::modeltest {
namespace {

using E = std::pair<std::string, std::string>;

// Collect leaves the state alone, so a test decides through the fields whether the coin has
// arrived and whether it is able to fly.
struct Coin : engine::Behaviour, IDroppedItem {
    int value = 0;
    State state = State::mCollecting;
    bool canFly = true;
    int collects = 0;
    void Init(const engine::Vector3&, int v, float, CoinType) override { value = v; }
    // The comma counts the call first and then returns canFly; false tells the model that no
    // flight will follow.
    bool Collect() override { return ++collects, canFly; }
    int GetValue() const override { return value; }
    State GetCurrentState() const override { return state; }
};

// Carries no data: the model needs just its identity to register and remove it.
struct Orb : engine::Behaviour, IDropExp {
    void Init(const engine::Vector3&, bool) override {}
    void Land() override {}
};

// ChangeState is ignored and the state is fixed at mFreeMove, so whatever the model does with a
// box shows in its collect count, the sets and the events.
struct Box : engine::Behaviour, IItemObject {
    std::shared_ptr<BaseItemData> item;
    int collects = 0;
    void Init(std::shared_ptr<BaseItemData> i, bool) override { item = std::move(i); }
    void Collect() override { ++collects; }
    void ChangeState(State) override {}
    const std::shared_ptr<BaseItemData>& GetItem() const override { return item; }
    State GetCurrentState() const override { return State::mFreeMove; }
    bool IsFirstReward() const override { return false; }
};

struct Fighter : engine::Behaviour, testsupport::NeutralPlayer {
    int baseAttack = 0, hp = 0, maxHp = 0;
    void SetControlMode(ControlMode) override {}
    int GetPlayerBaseAttackValue() const override { return baseAttack; }
    int GetHp() const override { return hp; }
    int GetMaxHp() const override { return maxHp; }
    const HonorRoadEventData* GetHonorRoadEventDataByEventType(int) const override { return nullptr; }
};

// An armor of 1000 hit points and the stage skills 32 (+10 % per level), 34, 39 and 59 (10 per level).
class PickupsFighterTest : public ModelTest {
protected:
    // The rows have to be in the containers before Load, and Load has to come before the armor,
    // which is created from table 4, row 0.
    void SetUp() override {
        ModelTest::SetUp();
        kesh.Put(29, 0, "Q0");
        kesh.Put(4, 0, "A0", {{7, "1000"}});
        vorn.Put(4, 0, "A0");
        // The same skill rows go into both containers; the amount of 10 per level stands in the
        // first one alone.
        for (int r : {32, 34, 39, 59}) {
            kesh.Put(15, r, "S" + std::to_string(r), {{4, "10"}, {7, "9"}});
            vorn.Put(15, r, "S" + std::to_string(r));
        }
        std::string sounds = "@type";  // the sound paths of the second container's first table
        // Gives the header its 22 String columns before row 0 is put into that table.
        for (int c = 0; c < 22; ++c) sounds += ",String";
        vorn.builder().Header(0, sounds);
        vorn.Put(0, 0, "Sounds");
        kesh.Put(11, 4, "Gold");
        vorn.Put(11, 4, "Gold");
        Load(kesh, vorn);
        model->SetEquipmentToPos(EquipGoodPos::eArmor, BaseItemData::CreateBaseItem<ArmorGoodData>(4, 0));
    }
    // The component sits on a new game object of its own, so two pickups never share one.
    template <class T>
    T* Pickup() {
        return Make()->AddComponent<T>();
    }
    // Makes a new fighter, with all its values at 0, the current player; without this call a test
    // runs with no player unless it sets one itself.
    Fighter* Fly() {
        auto* fighter = Pickup<Fighter>();
        gm->mPlayer_ = fighter;
        return fighter;
    }
    // The map is keyed by skill type, so holding a skill again replaces its level instead of
    // adding to it.
    void Hold(int row, int level) {
        auto skill = BaseItemData::CreateBaseItem<StageSkill>(15, row);
        skill->mLv_ = level;
        model->GetAllGettedStageSkillMap()[skill->mSkillType_] = skill;
    }
};

// A registered coin adds its value on removal if its state is already mCollected. The coin still
// in mCollecting shows its text but adds nothing, and the unregistered one does neither.
TEST_F(PickupsFighterTest, GoldPickupsCountWhenTheyArriveCollected) {
    Listen({"UpdateBattleUI_GoldAndExp"});
    auto* collected = Pickup<Coin>();
    collected->value = 5;
    collected->state = IDroppedItem::State::mCollected;
    auto* stillFlying = Pickup<Coin>();
    stillFlying->value = 7;
    auto* stranger = Pickup<Coin>();
    stranger->value = 100;
    EXPECT_TRUE(model->RegisterDropGoldObjectInBattleScene(collected));
    // A second registration of the same coin is refused, so its value cannot be counted twice.
    EXPECT_FALSE(model->RegisterDropGoldObjectInBattleScene(collected));
    EXPECT_TRUE(model->RegisterDropGoldObjectInBattleScene(stillFlying));
    auto* text = Make("GoldText");
    // Both floating texts are served by this one object, which lets the test follow its scale and
    // its end.
    gm->battleText = text;
    // Drops the calls recorded so far, so that the comparison below sees those of the removals
    // alone.
    calls.clear();
    // The collected coin goes first, so the total is already 5 when the first event is sent.
    for (auto* coin : {collected, stillFlying, stranger}) model->RemoveDropGoldFromSetAndAddDropGoldInBattleScene(coin);
    EXPECT_EQ(model->GetPlayerGoldInBattleScene(), 5);
    // Each registered coin shows its value over it; the stranger shows nothing.
    EXPECT_EQ(calls, (testsupport::Calls{"GetBattleEffectTextObjectAndAddToEffectCanvas(+5,3,false)",
                                         "GetBattleEffectTextObjectAndAddToEffectCanvas(+7,3,false)"}));
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.3f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 0.8f);
    RunSeconds(1.0);
    EXPECT_FALSE(engine::Ref<engine::GameObject>(text));  // its sequence over, back to the pool
    // One event per removal, the stranger's included, and each carries the running total, not the
    // coin's own value.
    EXPECT_EQ(events, (std::vector<E>{{"UpdateBattleUI_GoldAndExp", "5"},
                                      {"UpdateBattleUI_GoldAndExp", "5"},
                                      {"UpdateBattleUI_GoldAndExp", "5"}}));
    EXPECT_TRUE(model->mRegisterGoldObjectSet_.empty());
    RunFrames(1);
    EXPECT_FALSE(engine::Ref<Coin>(stranger));  // not from a pool: destroyed
}

// Both coins are asked to collect. The one that answers false is credited at once, 9 gold, and
// leaves the set; the other stays registered until it arrives.
TEST_F(PickupsFighterTest, CollectingAllCreditsTheCoinsThatCannotFly) {
    auto* flies = Pickup<Coin>();
    auto* stuck = Pickup<Coin>();
    stuck->canFly = false;
    stuck->value = 9;
    model->RegisterDropGoldObjectInBattleScene(flies);
    model->RegisterDropGoldObjectInBattleScene(stuck);
    model->ColletAllDropGoldObject();
    EXPECT_EQ(flies->collects + stuck->collects, 2);
    EXPECT_EQ(model->GetPlayerGoldInBattleScene(), 9);
    EXPECT_EQ(model->mRegisterGoldObjectSet_.size(), 1u);

    // A new battle empties the gold set, including coins that are still on their way.
    model->InitWhenBattleStart();
    EXPECT_TRUE(model->mRegisterGoldObjectSet_.empty());
}

TEST_F(PickupsFighterTest, ExperiencePickupsGiveOneCrystalEach) {
    auto* orb = Pickup<Orb>();
    EXPECT_TRUE(model->RegisterDropExpObjectInBattleScene(orb));
    EXPECT_FALSE(model->RegisterDropExpObjectInBattleScene(orb));
    EXPECT_EQ(model->mWillGetExpCount_, 1);
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 1);
    model->RemoveDropExpFromSetAndAddDropGoldInBattleScene(orb);
    // The second removal finds the orb no longer registered, so the experience stays at 1.
    model->RemoveDropExpFromSetAndAddDropGoldInBattleScene(orb);
    EXPECT_EQ(model->mExpInBattle_(), 1);
    EXPECT_EQ(model->mWillGetExpCount_, 1);  // lowered by the fly effect when the orb lands
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 0);
}

TEST_F(PickupsFighterTest, ItemPickupsJoinTheCollectedDrops) {
    Listen({"RefreshDropInfo"});
    auto* box = Pickup<Box>();
    box->item = ItemData::CreateGoldItem(3);
    auto* other = Pickup<Box>();
    model->RegisterDropItemObjectInBattleScene(box);
    // Registering the box twice must not make it collected twice.
    model->RegisterDropItemObjectInBattleScene(box);
    model->CollectAllDropItemObject();
    EXPECT_EQ(box->collects, 1);
    // This box was not registered, so adding it has no effect and sends no event.
    model->AddDropItemObjectInBattleScene(other);
    EXPECT_TRUE(events.empty());
    model->AddDropItemObjectInBattleScene(box);
    EXPECT_EQ(events, (std::vector<E>{{"RefreshDropInfo", ""}}));
    EXPECT_TRUE(model->mRegisterItemObjectSet_.empty());
    model->RegisterDropItemObjectInBattleScene(other);
    model->InitWhenBattleStart();
    EXPECT_EQ(model->mRegisterItemObjectSet_.size(), 1u);  // not cleared at battle start
}

// Every bonus and loss is taken from the armor's 1000, not from a running result: each deal costs
// 200, option 2 adds 150 and skill 32 adds 100 per level. In the last case that makes 1000 + 200 +
// 150 - 400 = 950.
TEST_F(PickupsFighterTest, BattleMaximumHitPoints) {
    struct Case {
        bool fighter;
        int devilDeals;
        int masterOption;
        int maxHpSkillLevel;
        int maxHp;
    };
    // Without a fighter the plain 1000 is returned whatever else is set. Five deals would take all
    // 1000, and the result stops at 1 instead of 0.
    const Case cases[] = {
        {false, 1, 2, 1, 1000},
        {true, 0, 0, 0, 1000},
        {true, 1, 0, 0, 800},
        {true, 5, 0, 0, 1},
        {true, 0, 2, 0, 1150},
        {true, 0, 0, 2, 1200},
        {true, 2, 2, 2, 1200 + 150 - 400},
    };
    for (const auto& c : cases) {
        gm->mPlayer_ = c.fighter ? Fly() : nullptr;
        model->mDevilSelectedTime_ = c.devilDeals;
        model->mMasterOption_ = c.masterOption;
        // Removes the skill left by the previous case, which would otherwise raise this one too.
        model->GetAllGettedStageSkillMap().clear();
        if (c.maxHpSkillLevel > 0) Hold(32, c.maxHpSkillLevel);
        EXPECT_EQ(model->GetPlayerMaxHp(), c.maxHp)
            << c.fighter << " deals " << c.devilDeals << " option " << c.masterOption << " skill " << c.maxHpSkillLevel;
    }
}

TEST_F(PickupsFighterTest, MasterAttackAndHealBonusReadTheFighter) {
    model->SetPlayerHpRecoverRisePercentInBattleScene(5);
    Hold(59, 1);
    // With no fighter the master attack is 0 and skill 59 adds nothing, although it is held.
    EXPECT_EQ(model->GetMasterAtk(), 0);
    EXPECT_EQ(model->GetPlayerHpRecoverRisePercentInBattleScene(), 5);
    Fighter* fighter = Fly();
    fighter->baseAttack = 95;
    fighter->maxHp = 1000;
    fighter->hp = 400;
    // A base attack of 95 gives 9: the tenth is cut off, not rounded.
    EXPECT_EQ(model->GetMasterAtk(), 9);
    EXPECT_EQ(model->GetPlayerHpRecoverRisePercentInBattleScene(), 5 + 10);
    Hold(34, 2);
    Hold(39, 1);
    // 6 tenths of the hit points missing, 10 per tenth; 20 for the recovery rise.
    EXPECT_EQ(model->GetPlayerHpRecoverRisePercentInBattleScene(), 5 + 10 + 20 + 60);
}

}  // namespace
}  // namespace game::modeltest
