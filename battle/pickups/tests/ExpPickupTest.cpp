// The experience orbs a kill leaves: the teaching orb, scattering, automatic pickup, the level-up of a
// scrolling-map stage and the coins the last orb collects.
#include "battle/pickups/DropExp.h"
#include "battle/pickups/DroppedItem.h"
#include "battle/tests/CompanionsFixture.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::playertest {
namespace {

class ExpPickupTest : public CompanionsFixture {
protected:
    void SetUp() override {
        CompanionsFixture::SetUp();
        engine::GameObject* canvas = Make("BattleShowCanvas", nullptr);
        gm->RegisterGameObject("BattleShowCanvas", canvas);
        EquipDefaultWeapon();
        Fly();
        player->SetPlayerCanControl(false);
        PlayStage(GameManager::ActivityType::eNormal);
    }
    // One orb at `at`, as the drop service places it.
    DropExp* Drop(const engine::Vector3& at) {
        engine::GameObject* where = Make("Kill");
        where->transform()->SetPosition(at);
        const auto before = engine::Object::FindObjectsOfType<DropExp>();
        gm->DropExp(where->transform(), false);
        for (DropExp* orb : engine::Object::FindObjectsOfType<DropExp>())
            if (std::find(before.begin(), before.end(), orb) == before.end()) return orb;
        return engine::Object::FindObjectsOfType<DropExp>().empty() ? nullptr
                                                                    : engine::Object::FindObjectsOfType<DropExp>()[0];
    }
    void PlaceThePlane(const engine::Vector3& at) {
        player->transform()->SetPosition(at);
        player->mDestPos_ = player->mDestPosBak_ = at;
    }
};

TEST_F(ExpPickupTest, TheFirstOrbTeachesThePickupAndLaterOnesFlyToThePlaneByThemselves) {
    ASSERT_FALSE(gm->mGetDropExpTeachTag_);
    ASSERT_TRUE(model->mIsAutoPickupTag_);
    DropExp* first = Drop({1, 2, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->mIsFirstTeachTag_);
    EXPECT_FALSE(first->mIsAutoPickup_) << "never automatic";
    EXPECT_TRUE(gm->mGetDropExpTeachTag_);
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 1);
    RunSeconds(2);
    EXPECT_EQ(first->mCurStatus_, DropExp::Status::eFloating);
    ASSERT_TRUE(first->teachTips_);
    EXPECT_TRUE(first->teachTips_->activeSelf()) << "the hint follows the orb";
    const engine::Ref<engine::GameObject> hint = first->teachTips_;
    PlaceThePlane(first->transform()->position());
    RunFrames(1);
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 0) << "collected";
    EXPECT_EQ(model->mExpInBattle_(), 1);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in its pool";
    RunFrames(1);
    EXPECT_FALSE(hint) << "the hint is gone with it";

    PlaceThePlane({0, -3, 0});
    DropExp* second = Drop({0, 1, 0});
    EXPECT_TRUE(second->mIsAutoPickup_);
    RunFrames(12);  // scaled in, then drawn in
    const float y0 = second->transform()->position().y;
    RunFrames(6);
    EXPECT_NEAR(y0 - second->transform()->position().y, 8.0f / 10, 0.01f) << "8 units a second";
}

TEST_F(ExpPickupTest, SwitchingAutoPickupOnDrawsAScatteringOrbIn) {
    gm->mGetDropExpTeachTag_ = true;
    model->mIsAutoPickupTag_ = false;
    PlaceThePlane({0, -3, 0});
    DropExp* orb = Drop({0, 3, 0});
    EXPECT_EQ(orb->mCurStatus_, DropExp::Status::eNone);
    RunFrames(2);
    model->mIsAutoPickupTag_ = true;
    RunFrames(1);
    EXPECT_EQ(orb->mCurStatus_, DropExp::Status::eFloating);
    EXPECT_TRUE(orb->mIsAutoPickup_);
    const engine::Vector3 p0 = orb->transform()->position();
    RunFrames(6);
    const engine::Vector3 p1 = orb->transform()->position();
    EXPECT_NEAR((p1 - p0).magnitude(), 0.8f, 0.01f);
}

TEST_F(ExpPickupTest, AScatterPointOnThePlaneMovesBesideIt) {
    gm->mGetDropExpTeachTag_ = true;
    model->mIsAutoPickupTag_ = false;
    struct Case {
        engine::Vector3 plane;
        engine::Vector3 point;
    };
    // The draws that land the point on the plane, and where it goes instead: right and up, left when the right
    // has no room, below when the top has none. Scatter range x ±2.0925, y -3.56..3.2.
    const Case cases[] = {
        {{0, 0, 0}, {0.2232f, 0.2232f, 0}}, {{2, 0, 0}, {1.7768f, 0.2232f, 0}}, {{0, 3.1f, 0}, {0.2232f, 2.8768f, 0}}};
    for (const Case& c : cases) {
        PlaceThePlane(c.plane);
        engine::Random::Script({(c.plane.x + 2.0925) / 4.185, (c.plane.y + 3.56) / 6.76});
        DropExp* orb = Drop({0, -4, 0});
        ASSERT_TRUE(RunUntil([orb] { return orb->mCurStatus_ == DropExp::Status::eFloating; }, 120));
        EXPECT_LT((orb->transform()->position() - c.point).magnitude(), 0.03f) << c.plane.x << "," << c.plane.y;
        engine::Object::DestroyImmediate(orb->gameObject());
    }
}

TEST_F(ExpPickupTest, OnAScrollingMapStageEachOrbIsOneSkillChoiceWithTheGamePaused) {
    gm->mGetDropExpTeachTag_ = true;
    stage->mStageType_ = GameManager::StageType::eScrollMap;
    UI_Manager* ui = UI_Manager::GetInstance();
    ui->InitWhenEngineInitialize();
    ui->InitWhenSceneChange(nullptr, engine::SceneManager::GetActiveScene());
    const int level = model->mPlayerLevelInBattleScene_;
    PlaceThePlane({0, 0, 0});
    Drop({0, 0, 0});
    RunFrames(2);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.0);
    EXPECT_EQ(model->mPlayerLevelInBattleScene_, level + 1);
    engine::GameObject* choice = ui->GetWindow<engine::GameObject>("UI_SelectSkill");
    ASSERT_NE(choice, nullptr) << log.Text();
    ui->RemoveWindowByObj(choice, true);
    RunFrames(2);
    RunSeconds(0.3);
    EXPECT_GT(engine::Time::timeScale(), 0.0);
    EXPECT_LT(engine::Time::timeScale(), 1.0) << "easing back";
    RunSeconds(0.4);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
}

TEST_F(ExpPickupTest, TheLastOrbSendsTheCoinsOnTheFieldToTheCounter) {
    gm->mGetDropExpTeachTag_ = true;
    PlaceThePlane({0, -3, 0});
    engine::GameObject* coinObject =
        PoolManager::GetInstance()->GetPoolObject(engine::Ref<engine::GameObject>(gm->GetProtoTypeObject(83)), true);
    ASSERT_NE(coinObject, nullptr);
    auto* coin = coinObject->GetComponent<DroppedItem>();
    model->RegisterDropGoldObjectInBattleScene(coin);
    coin->Init({2, 4, 0}, 5, 0, IDroppedItem::CoinType::eNormalGold);
    Drop({0, -2.5f, 0});
    Drop({0, -2.9f, 0});
    RunFrames(2);
    EXPECT_EQ(coin->mCurrentState_, DroppedItem::State::mFreeMove) << "one orb is still on the field";
    RunSeconds(0.2);
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 0);
    EXPECT_EQ(coin->mCurrentState_, DroppedItem::State::mGlobleCollecting) << "drawn in at the faster speed";
}

}  // namespace
}  // namespace game::playertest
