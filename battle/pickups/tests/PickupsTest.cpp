// The item, stage-skill and PvP skill pickups and an enemy's fixed drop list, stepped frame by frame against a
// stand-in plane at (0, -3).
#include "battle/pickups/EnemyConfirmDropData.h"
#include "battle/pickups/ItemObject.h"
#include "battle/pickups/PvpSkillItem.h"
#include "battle/pickups/SkillItem.h"
#include "battle/player/InteractionSkill.h"
#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "framework/localisation/Localizer.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/support/ControllerFakes.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/NeutralUiLinks.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/links/ChatLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::IItemObject;

const engine::Vector3 kPlaneAt(0, -3, 0);

class PickupsTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        game::GameProtoObjectsManager::InitWhenEngineStart();
        engine::GameObject* plane = Make("Plane");
        plane->transform()->SetPosition(kPlaneAt);
        player = plane->AddComponent<testsupport::FakePlayer>();
        gm->mPlayer_ = player;
        // The screen spans x from -3 to 3 and y from -5 to 5. Minimum and maximum are equal on
        // each side, so the borders do not vary, and the expected positions below follow from
        // these numbers.
        gm->mMinScreenY_ = -5;
        gm->mMaxScreenY_ = 5;
        gm->mMinLeftScreenX_ = gm->mMaxLeftScreenX_ = -3;
        gm->mMinRightScreenX_ = gm->mMaxRightScreenX_ = 3;
        listener = Make("Listener");
        // Granting a skill reads its row; the fixed drop lists are a table of the second container.
        gm->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
        gm->mEditorDataKesh_->LoadData(false);
        gm->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
        gm->mEditorDataVorn_->LoadData(false);
        // The chat manager comes with the online module: a PvP pickup here talks to a participant that keeps
        // nothing, unless a test binds its own.
        chatBinding_ = game::Link<game::IAXChatManager>::Bind(chat_);
    }
    // The link is released before the base takes the battle down, while chat_, a member of this
    // fixture, still exists.
    void TearDown() override {
        chatBinding_.Release();
        ControllerTest::TearDown();
    }
    game::GameRunningData& model() { return *gm->GetRunningData(); }
    // A pickup of type T from the pool, as the battle takes them, at `at`.
    template <class T>
    T* Pooled(const char* name, const engine::Vector3& at) {
        // The prototype is switched off once it has its component, so it does not act as a second
        // pickup; the tests work with the copy from the pool.
        engine::GameObject* prototype = Make(name);
        prototype->AddComponent<T>();
        prototype->SetActive(false);
        engine::GameObject* go = game::PoolManager::GetInstance()->GetPoolObject(prototype, true);
        go->transform()->SetPosition(at);
        return go->GetComponent<T>();
    }
    void Listen(const char* group) {
        // The group name is copied into a string held by the callback. The captured fixture
        // pointer means that the listener must not be called after the fixture is gone.
        game::UI_Manager::GetInstance()->RegisterRefreshEvent(
            listener, [this, g = std::string(group)](const std::string& p) { events.emplace_back(g, p); }, group);
    }
    // A table and a row are all that identifies the item; the other fields keep their defaults.
    static std::shared_ptr<game::ItemData> Item(int row) {
        auto item = std::make_shared<game::ItemData>();
        item->mDataTypeIndex_ = game::ItemTable::kItem;
        item->mDataIndex_ = row;
        return item;
    }
    // A registered item pickup at `at`, standing still unless the test lets it scatter.
    game::ItemObject* ItemPickup(const engine::Vector3& at, int row = 1, bool still = true) {
        auto* pickup = Pooled<game::ItemObject>("ItemPickup", at);
        // The registration made here is what the tests later count: a collected item must have
        // left the model's set.
        model().RegisterDropItemObjectInBattleScene(pickup);
        pickup->Init(Item(row), false);
        // Both speeds are cleared after Init, so the only movement left is the pull towards the
        // plane.
        if (still) pickup->mCurSpeed_ = pickup->mSpeed_ = 0;
        return pickup;
    }
    // Only the kind is set, with no table row, because the tests ask afterwards which kinds count
    // as learned.
    static std::shared_ptr<game::StageSkill> Skill(game::StageSkillType type) {
        auto skill = std::make_shared<game::StageSkill>();
        skill->mSkillType_ = type;
        return skill;
    }

    testsupport::FakePlayer* player = nullptr;
    engine::GameObject* listener = nullptr;
    // Group and parameter of each refresh heard, in order of arrival, so tests can compare the
    // sequence as well as the content.
    std::vector<std::pair<std::string, std::string>> events;

private:
    testsupport::NeutralChatManager chat_;
    // Declared after chat_ and therefore destroyed before it, so the binding does not outlive the
    // object it points to.
    game::Link<game::IAXChatManager>::Binding chatBinding_;
};

// Squared 0.05184 is the draw-in radius: 0.227 is inside, 0.229 outside.
TEST_F(PickupsTest, AnItemIsDrawnInInsideItsRadiusArrivesBooksAndGoes) {
    Listen("RefreshDropInfo");
    // 0.229 squared is 0.052441, above the limit, and 0.227 squared is 0.051529, below it. One
    // pickup is offset along x and the other along y, so they do not overlap.
    game::ItemObject* outside = ItemPickup(kPlaneAt + engine::Vector3(0.229f, 0, 0));
    game::ItemObject* inside = ItemPickup(kPlaneAt + engine::Vector3(0, 0.227f, 0));
    RunFrames(1);
    EXPECT_EQ(outside->GetCurrentState(), IItemObject::State::mFreeMove);
    EXPECT_EQ(inside->GetCurrentState(), IItemObject::State::mCollecting);
    RunFrames(10);
    EXPECT_EQ(inside->GetCurrentState(), IItemObject::State::mCollected);
    EXPECT_LE((inside->transform()->position() - kPlaneAt).sqrMagnitude(), 0.001f);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"RefreshDropInfo", ""}}));
    EXPECT_EQ(model().mRegisterItemObjectSet_.size(), 1u) << "only the one outside is still registered";
    // The lookup key holds the table in the bits from 16 upwards and the row in the lower ones:
    // here row 1 of the item table.
    EXPECT_EQ(gm->GetDropItemCountInBattleScene(1 | (game::ItemTable::kItem << 16)), 1);
    RunSeconds(0.35);
    EXPECT_FALSE(inside->gameObject()->activeSelf()) << "back to the pool 0.3 s after arriving";
    EXPECT_TRUE(outside->gameObject()->activeSelf());
}

TEST_F(PickupsTest, TheScreenEdgesTurnAnItemAndASkillPickupByTheirLayer) {
    struct Case {
        int layer;
        engine::Vector3 after;
    };
    // Layers 17 and 18 reverse the vertical part of the direction, 15 and 16 the horizontal part.
    // Layer 10 is no edge and leaves it as it was.
    const Case cases[] = {{17, {0.6f, -0.8f, 0}},
                          {18, {0.6f, -0.8f, 0}},
                          {15, {-0.6f, 0.8f, 0}},
                          {16, {-0.6f, 0.8f, 0}},
                          {10, {0.6f, 0.8f, 0}}};
    game::ItemObject* pickup = ItemPickup(engine::Vector3(0, 2, 0));
    auto* skill = Pooled<game::SkillItem>("SkillPickup", engine::Vector3(0, 2, 0));
    engine::GameObject* edge = Make("Edge");
    auto* collider = edge->AddComponent<engine::CircleCollider2D>();
    for (const Case& c : cases) {
        // The callbacks change the direction in place, so it is set again for each case; otherwise
        // a case would start from the last one's result.
        pickup->mNormal_ = skill->mNormal_ = engine::Vector3(0.6f, 0.8f, 0);
        skill->mRotateDir_ = 1;
        edge->SetLayer(c.layer);
        // The callbacks are called directly with the collider, so neither a physics step nor a
        // real overlap is needed.
        pickup->OnTriggerEnter2D(collider);
        skill->OnTriggerEnter2D(collider);
        EXPECT_EQ(pickup->mNormal_, c.after) << "layer " << c.layer;
        EXPECT_EQ(skill->mNormal_, c.after) << "layer " << c.layer;
        EXPECT_EQ(skill->mRotateDir_, c.layer == 10 ? 1 : -1) << "a skill pickup spins back at an edge only";
    }
}

TEST_F(PickupsTest, TakingTheLeftPvpSkillClosesThePairAndGrantsOnlyItsSkill) {
    auto pvp = [this](const char* name, const engine::Vector3& at, game::StageSkillType type) {
        auto* item = Pooled<game::PvpSkillItem>(name, at);
        // The skill is assigned directly instead of through Init, which is also why the pair count
        // has to be set by hand.
        item->mSelfGoalSkill_ = Skill(type);
        return item;
    };
    model().mPvpSkillCount_ = 2;
    game::PvpSkillItem* left = pvp("Left", kPlaneAt, game::StageSkillType::ePlayerQuickShot);
    game::PvpSkillItem* right = pvp("Right", engine::Vector3(2, 4, 0), game::StageSkillType::ePlayerAtkUpNormal);
    RunFrames(1);
    // The count goes from 2 straight to 0 with one touch, not to 1; the closed pair is what makes
    // the untouched pickup leave as well.
    EXPECT_EQ(model().mPvpSkillCount_, 0) << "the touch closes the pair";
    RunFrames(3);
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf()) << "the right one goes the frame after";
    EXPECT_TRUE(model().IsStageSkillLearned(game::StageSkillType::ePlayerQuickShot));
    EXPECT_FALSE(model().IsStageSkillLearned(game::StageSkillType::ePlayerAtkUpNormal));
}

// At x = ±1.5 the pickups pass about 2.4 units or more from the plane, so neither can be taken on
// the way down.
TEST_F(PickupsTest, PvpSkillsNobodyTakesGoBelowTheScreen) {
    model().mPvpSkillCount_ = 2;
    std::vector<game::PvpSkillItem*> pair;
    for (const float x : {-1.5f, 1.5f}) {
        pair.push_back(Pooled<game::PvpSkillItem>("Pvp", engine::Vector3(x, -4.9f, 0)));
        pair.back()->mSelfGoalSkill_ = Skill(game::StageSkillType::ePlayerQuickShot);
    }
    // The pickups have 0.2 units to fall from -4.9 to -5.1. Five frames, about 0.08 s, must not be
    // enough, while the further 0.3 s must be.
    RunFrames(5);
    EXPECT_TRUE(pair[0]->gameObject()->activeSelf()) << "still above -5.1";
    RunSeconds(0.3);
    for (game::PvpSkillItem* p : pair) EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(model().mPvpSkillCount_, 0);
    EXPECT_FALSE(model().IsStageSkillLearned(game::StageSkillType::ePlayerQuickShot));
}

// Records what the pickups hand the PvP participant.
struct RecordingPvpChat : testsupport::NeutralChatManager {
    // Serves as the participant's memory of the last drawn index, written by the setter and read
    // back by the getter; -1 means that nothing has been drawn.
    int drawn = -1;
    std::vector<int> taken;
    // Skill index and wave index, in the order in which they were handed over.
    std::vector<std::pair<int, int>> used;
    int mRandomAtkSkillIndex() const override { return drawn; }
    void SetRandomAtkSkillIndex(int index) override { drawn = index; }
    void AddPvpInteractionSkillIndex(int index) override { taken.push_back(index); }
    void AddPvpAtkSkillUseInfoDic(int skillId, int wave) override { used.emplace_back(skillId, wave); }
};

TEST_F(PickupsTest, AnAttackPvpSkillIsDrawnShownAndSentOnTheTouch) {
    RecordingPvpChat chat;
    // Takes the link over from the fixture's silent participant. Declared after chat, so it is
    // destroyed before the object it binds.
    const auto bound = game::Link<game::IAXChatManager>::Bind(chat);
    Listen("GetPvpSkillShow");
    Listen("AtkSkillGoTo");
    // Loads the records that an attack skill is drawn from; Init refuses the pickup when there are
    // none.
    model().InitIncreaseDmgStageSkillData();
    gm->mCurrentWave_ = 5;
    auto* pickup = Pooled<game::PvpSkillItem>("Attack", engine::Vector3());
    engine::GameObject* left = Make("LeftMark");
    engine::GameObject* right = Make("RightMark");
    pickup->mLeftGameObject_ = left;
    pickup->mRightGameObject_ = right;
    // The first argument 1 selects the right-hand place: three quarters of the 6-unit width from
    // the left edge at -3 gives x = 1.5, and the start is 0.1 above the top edge at 5.
    ASSERT_TRUE(pickup->Init(1, true));
    ASSERT_NE(pickup->mAttackGoalSkill, nullptr);
    EXPECT_EQ(pickup->mSelfGoalSkill_, nullptr);
    EXPECT_EQ(chat.drawn, pickup->mAttackGoalSkill->mIndex_) << "the draw is remembered, so the next one differs";
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    EXPECT_EQ(pickup->transform()->position(), engine::Vector3(0.75f * 6 - 3, 5.1f, 0));
    EXPECT_EQ(model().mPvpSkillCount_, 1);

    // Read before the touch, because afterwards the pickup has been switched off and its skill
    // should no longer be relied on.
    const int index = pickup->mAttackGoalSkill->mIndex_;
    // 0.1 units is well inside touching distance, and the offset gives the x coordinate a value
    // that can be recognised in the event.
    const engine::Vector3 at = kPlaneAt + engine::Vector3(0.1f, 0, 0);
    pickup->transform()->SetPosition(at);
    RunFrames(3);
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
    EXPECT_EQ(chat.taken, std::vector<int>{index});
    EXPECT_EQ(chat.used, (std::vector<std::pair<int, int>>{{index, 3}})) << "the wave index, counter - 2";
    // Stops the test here when the count is wrong, since the lines below index into the list.
    ASSERT_EQ(events.size(), 2u);
    const std::string name = game::Localizer::Get("InteractSkill_Name_" + std::to_string(index));
    const std::string desc = game::Localizer::Get("InteractSkill_Desc_" + std::to_string(index));
    EXPECT_EQ(events[0],
              std::make_pair(std::string("GetPvpSkillShow"), name + "|" + desc + "|1|" + std::to_string(index) + "|0"));
    EXPECT_EQ(events[1].first, "AtkSkillGoTo");
    // Searching backwards from position 0 finds a match only at the very start, so this tests the
    // prefix: the index, then the x coordinate of the touch.
    EXPECT_EQ(events[1].second.rfind(std::to_string(index) + "|0.1|", 0), 0u) << events[1].second;
    // The expected event text was built from the same lookup, so a missing text would match itself
    // there; this line rules out that the key was simply returned.
    EXPECT_NE(name, "InteractSkill_Name_" + std::to_string(index)) << "the packaged texts name the skill";
}

// The skill records are deliberately not initialised. Init must then report failure, leave the
// pair count at 0 and log the reason once.
TEST_F(PickupsTest, AnAttackPvpSkillWithNothingToDrawIsNotDropped) {
    auto* pickup = Pooled<game::PvpSkillItem>("Attack", engine::Vector3());
    EXPECT_FALSE(pickup->Init(0, true)) << "no interaction-skill records";
    EXPECT_EQ(model().mPvpSkillCount_, 0);
    EXPECT_EQ(log.Count("no attack skill to draw"), 1u);
}

TEST_F(PickupsTest, AStageSkillPickupGrantsTheSkillShownAtTheTouch) {
    auto* pickup = Pooled<game::SkillItem>("SkillPickup", engine::Vector3(2, 2, 0));
    // The game object is kept on its own so that it can be moved and checked without going through
    // the pickup component.
    engine::GameObject* go = pickup->gameObject();
    pickup->mGoalSkills_ = {Skill(game::StageSkillType::ePlayerQuickShot),
                            Skill(game::StageSkillType::ePlayerAtkUpNormal),
                            Skill(game::StageSkillType::ePlayerAtkSpeedUpNormal)};
    // With no speed of its own the pickup stays more than 5 units from the plane while the shown
    // skill changes.
    pickup->mCurSpeed_ = pickup->mSpeed_ = 0;
    RunSeconds(3.1);
    ASSERT_EQ(pickup->mCurSkillIndex, 1) << "the second skill after 3 s";
    go->transform()->SetPosition(kPlaneAt);
    // Short enough that the next change of the shown skill, due 3 s after the last one, cannot
    // fall between the touch and the grant.
    RunSeconds(0.3);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(model().IsStageSkillLearned(game::StageSkillType::ePlayerAtkUpNormal));
    EXPECT_FALSE(model().IsStageSkillLearned(game::StageSkillType::ePlayerQuickShot));
    EXPECT_FALSE(model().IsStageSkillLearned(game::StageSkillType::ePlayerAtkSpeedUpNormal));
}

// The fixed drop lists additionally need the running data in its state at the start of a game.
class FixedDropTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        model().InitWhenGameStart();
    }
    // The item and equipment pickups a fixed drop list placed.
    std::pair<int, int> Placed() const {
        int items = 0, equipment = 0;
        for (const auto& p : gm->GetRunningData()->mRegisterItemObjectSet_) {
            const auto& item = p->GetItem();
            // An entry without item data belongs to neither count and is skipped; whatever is not
            // from the item table counts as equipment.
            if (!item) continue;
            (item->mDataTypeIndex_ == game::ItemTable::kItem ? items : equipment) += 1;
        }
        return {items, equipment};
    }
    // Each kind has a base count and a random spread. The cases pass a spread of zero, which makes
    // the counts exact.
    void Drop(int row, int items, int itemSpread, int equipment, int equipmentSpread) {
        auto* list = Make("Enemy")->AddComponent<game::EnemyConfirmDropData>();
        list->mLinkGameDataDropListIndex_ = row;
        list->mItemDropCount_ = items;
        list->mItemDropRandomCount_ = itemSpread;
        list->mEquipDropCount_ = equipment;
        list->mEquipDropRandomCount_ = equipmentSpread;
        list->DoDropLogic(engine::Vector3(1, 2, 5));
    }
};

// Row 2 of the packaged list holds two item and two equipment links; row 1 items only.
TEST_F(FixedDropTest, TheListDropsItsCountsFromItsOwnLinks) {
    struct Case {
        const char* name;
        int row, items, itemSpread, equipment, equipmentSpread;
        std::pair<int, int> placed;
    };
    // Row 1 has no equipment links, so asking for 4 pieces places none while its 2 items still
    // come. Row -1 stands for no list and row 3 lies past the end of the table; both must drop
    // nothing without failing.
    const Case cases[] = {
        {"SpreadZeroGivesTheBaseCounts", 2, 3, 0, 2, 0, {3, 2}},
        {"ANegativeCountDropsNothing", 2, 0, 0, -1, 0, {0, 0}},
        {"ItemLinksOnly", 1, 2, 0, 4, 0, {2, 0}},
        {"NoRow", -1, 2, 0, 2, 0, {0, 0}},
        {"RowBeyondTheTable", 3, 2, 0, 2, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        // The set is shared by the cases, so it is emptied first; otherwise the pickups of earlier
        // rows would be counted again.
        model().mRegisterItemObjectSet_.clear();
        Drop(c.row, c.items, c.itemSpread, c.equipment, c.equipmentSpread);
        EXPECT_EQ(Placed(), c.placed) << c.name;
    }
}

}  // namespace
