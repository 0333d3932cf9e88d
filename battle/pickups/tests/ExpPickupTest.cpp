// The experience orbs a kill leaves: the teaching orb, scattering, automatic pickup, the level-up of a
// scrolling-map stage and the coins the last orb collects.
#include "battle/pickups/DropExp.h"
#include "battle/pickups/DroppedItem.h"
#include "battle/tests/CompanionsFixture.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "ui/UI_Manager.h"
#include "ui/links/BattleLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game::playertest {
namespace {

// A battle screen whose experience bar is one point of the battle canvas: the marks fly there.
struct BarHud : engine::Behaviour, IUI_InGame {
    // Both getters of the battle screen return this one transform. It stays unset until a test
    // assigns it, so a test that follows flying marks has to set it first.
    engine::Ref<engine::Transform> bar;
    // Binds the object as the battle screen while it is being constructed, so adding the component
    // to a game object is all a test has to do.
    Link<IUI_InGame>::Binding binding = Link<IUI_InGame>::Bind(*this);
    bool IsExist() const override { return true; }
    long long mGameTime() const override { return 0; }
    engine::Transform* GetExpIconTransform() const override { return bar.get(); }
    engine::Transform* GetCurExpTransform() const override { return bar.get(); }
};

// Runs a normal-activity stage with the default weapon and with player control off. The tests
// therefore place the plane themselves, and what an orb does depends on its distance from that
// point.
class ExpPickupTest : public CompanionsFixture {
protected:
    // The base goes first because it provides gm, player and Make, which the later steps use.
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
        // The drop call is not used for a result, so the new orb is found by comparing the orbs
        // present before and after it.
        const auto before = engine::Object::FindObjectsOfType<DropExp>();
        gm->DropExp(where->transform(), false);
        for (DropExp* orb : engine::Object::FindObjectsOfType<DropExp>())
            if (std::find(before.begin(), before.end(), orb) == before.end()) return orb;
        // With no newcomer among the orbs, the first one present is returned, or null when there
        // is none. A non-null result alone therefore does not tell a new orb from an older one.
        return engine::Object::FindObjectsOfType<DropExp>().empty() ? nullptr
                                                                    : engine::Object::FindObjectsOfType<DropExp>()[0];
    }
    // Both destination fields are set along with the position; otherwise the plane would still
    // have an old destination that differs from where the test put it.
    void PlaceThePlane(const engine::Vector3& at) {
        player->transform()->SetPosition(at);
        player->mDestPos_ = player->mDestPosBak_ = at;
    }
};

// The tag on gm is still false here, so the first drop becomes the teaching orb and sets the tag.
// That orb is not automatic even though the model's auto-pickup tag is on; the second orb finds
// the tag set and is.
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
    // A reference of its own, taken before the orb goes back to its pool, so the hint can still be
    // checked without going through the orb.
    const engine::Ref<engine::GameObject> hint = first->teachTips_;
    PlaceThePlane(first->transform()->position());
    RunFrames(1);
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 0) << "collected";
    EXPECT_EQ(model->mExpInBattle_(), 1);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in its pool";
    // The hint is checked one frame later than the orb itself, as its removal need not be complete
    // in the frame of the pickup.
    RunFrames(1);
    EXPECT_FALSE(hint) << "the hint is gone with it";

    PlaceThePlane({0, -3, 0});
    DropExp* second = Drop({0, 1, 0});
    EXPECT_TRUE(second->mIsAutoPickup_);
    RunFrames(12);  // scaled in, then drawn in
    const float y0 = second->transform()->position().y;
    // Six frames are a tenth of a second, so 8 units a second must bring the orb 0.8 units down.
    // Plane and orb share x = 0, which makes the change in y the whole distance.
    RunFrames(6);
    EXPECT_NEAR(y0 - second->transform()->position().y, 8.0f / 10, 0.01f) << "8 units a second";
}

// Covers the tag changing while an orb is still scattering: within one frame the orb must leave
// its scatter, count as automatic and start towards the plane.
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
    // The scatter may have moved the orb sideways, so the length of the whole step is compared and
    // not its y alone: 8 units a second for six frames is 0.8.
    EXPECT_NEAR((p1 - p0).magnitude(), 0.8f, 0.01f);
}

// For a plane at (2, 0) the point to the right would be x = 2.2232, past 2.0925, so 1.7768 on the
// left is taken. For a plane at y = 3.1 the point above would be 3.3232, past 3.2, so 2.8768 below
// is taken.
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
        // Turns the wanted point back into draws from 0 to 1: distance from the lower bound
        // divided by the width of the range. Plane x = 2 gives 4.0925 / 4.185, about 0.978; plane
        // y = 0 gives 3.56 / 6.76, about 0.527.
        engine::Random::Script({(c.plane.x + 2.0925) / 4.185, (c.plane.y + 3.56) / 6.76});
        DropExp* orb = Drop({0, -4, 0});
        ASSERT_TRUE(RunUntil([orb] { return orb->mCurStatus_ == DropExp::Status::eFloating; }, 120));
        EXPECT_LT((orb->transform()->position() - c.point).magnitude(), 0.03f) << c.plane.x << "," << c.plane.y;
        // Removed at once, so the next case's Drop starts without an earlier orb on the field.
        engine::Object::DestroyImmediate(orb->gameObject());
    }
}

TEST_F(ExpPickupTest, OnAScrollingMapStageEachOrbIsOneSkillChoiceWithTheGamePaused) {
    // With the tag already set the orb is an ordinary one, so the teaching rules play no part in
    // this test.
    gm->mGetDropExpTeachTag_ = true;
    stage->mStageType_ = GameManager::StageType::eScrollMap;
    UI_Manager* ui = UI_Manager::GetInstance();
    // The level-up opens a real window, so the UI manager has to be initialised and given the
    // active scene before the orb is dropped.
    ui->InitWhenEngineInitialize();
    ui->InitWhenSceneChange(nullptr, engine::SceneManager::GetActiveScene());
    const int level = model->mPlayerLevelInBattleScene_;
    PlaceThePlane({0, 0, 0});
    // Dropped on the plane itself, so two frames are enough for the pickup and the pause that
    // follows it.
    Drop({0, 0, 0});
    RunFrames(2);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.0);
    EXPECT_EQ(model->mPlayerLevelInBattleScene_, level + 1);
    engine::GameObject* choice = ui->GetWindow<engine::GameObject>("UI_SelectSkill");
    ASSERT_NE(choice, nullptr) << log.Text();
    ui->RemoveWindowByObj(choice, true);
    RunFrames(2);
    // The scale is checked about 0.33 s after the window closes and again at about 0.73 s: the
    // first must fall inside the easing, the second after its end.
    RunSeconds(0.3);
    EXPECT_GT(engine::Time::timeScale(), 0.0);
    EXPECT_LT(engine::Time::timeScale(), 1.0) << "easing back";
    RunSeconds(0.4);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1.0);
}

TEST_F(ExpPickupTest, TheLastOrbSendsTheCoinsOnTheFieldToTheCounter) {
    gm->mGetDropExpTeachTag_ = true;
    PlaceThePlane({0, -3, 0});
    // The coin is taken from the pool and registered by hand because no kill drops it in this
    // test.
    engine::GameObject* coinObject =
        PoolManager::GetInstance()->GetPoolObject(engine::Ref<engine::GameObject>(gm->GetProtoTypeObject(83)), true);
    ASSERT_NE(coinObject, nullptr);
    auto* coin = coinObject->GetComponent<DroppedItem>();
    model->RegisterDropGoldObjectInBattleScene(coin);
    coin->Init({2, 4, 0}, 5, 0, IDroppedItem::CoinType::eNormalGold);
    // The orbs start 0.5 and 0.1 units from the plane, so they are not collected together, and the
    // coin can be checked while one of them is left.
    Drop({0, -2.5f, 0});
    Drop({0, -2.9f, 0});
    RunFrames(2);
    EXPECT_EQ(coin->mCurrentState_, DroppedItem::State::mFreeMove) << "one orb is still on the field";
    RunSeconds(0.2);
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 0);
    EXPECT_EQ(coin->mCurrentState_, DroppedItem::State::mGlobleCollecting) << "drawn in at the faster speed";
}

// The level-up step waits 2 s for experience on its way: the teaching orb left on the field and a mark still flying
// then land at once, each credited once; the mark arriving later changes nothing, so the count stays at 0 and the
// next wave's orb is waited for.
TEST_F(ExpPickupTest, ExperienceStillOnItsWayAfterTheLevelUpStepsWaitLandsOnceAndTheCountStaysAtZero) {
    UI_Manager* ui = UI_Manager::GetInstance();
    ui->InitWhenEngineInitialize();
    ui->InitWhenSceneChange(nullptr, engine::SceneManager::GetActiveScene());
    int credited = 0;
    // The group is refreshed for other reasons too, so the listener counts a call only when its
    // parameter is "Add".
    ui->RegisterRefreshEvent(
        Make("Bar"), [&credited](const std::string& p) { credited += p == "Add" ? 1 : 0; },
        "UpdateBattleUI_ExpStatusChanged");
    engine::GameObject* canvas = engine::GameObject::Create("BattleShowCanvas", nullptr, true);
    gm->RegisterGameObject("BattleShowCanvas", canvas);
    auto* hud = Make("UI_InGame")->AddComponent<BarHud>();
    hud->bar = engine::GameObject::Create("ExpBar", canvas->transform(), true)->transform();

    PlaceThePlane({0, -3, 0});
    // The tag on gm is left unset in this test, so this first drop is the teaching orb. It is more
    // than 5 units from the plane and stays on the field.
    DropExp* teaching = Drop({1.5f, 2, 0});
    ASSERT_TRUE(teaching && teaching->mIsFirstTeachTag_);
    RunSeconds(0.5);
    DropExp* flying = Drop({0, -2.9f, 0});
    RunFrames(2);
    ASSERT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 1) << "the second orb is collected at once";
    // The count covers both the orb still registered on the field and the one already collected
    // whose mark is flying: 1 + 1 = 2.
    ASSERT_EQ(model->mWillGetExpCount_, 2) << "its mark is on its way";
    (void)flying;

    bool done = false;
    // The mark's flight is stretched past the wait: the game runs slow, the wait counts real time.
    engine::Time::SetTimeScale(0.05);
    // The lambda captures nothing and takes its pointers as parameters: parameters are kept in the
    // coroutine's frame, while captures would be gone once the temporary lambda is destroyed. The
    // flag must outlive the routine.
    gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
        co_await g->DoGetExpAndLevelUpLogic();
        *d = true;
    }(gm, &done));
    // 1.5 s is inside the 2 s wait, and the further 0.7 s brings the total to 2.2 s, just past it.
    RunSeconds(1.5);
    EXPECT_FALSE(done);
    EXPECT_EQ(credited, 0);
    RunSeconds(0.7);
    ASSERT_TRUE(done);
    EXPECT_EQ(credited, 2) << "both landed at the give-up";
    EXPECT_EQ(model->mWillGetExpCount_, 0);
    EXPECT_EQ(model->GetRegisterDropExpObjectCountInBattleScene(), 0) << "the teaching orb was collected";
    EXPECT_EQ(model->mExpInBattle_(), 2);
    // At normal speed the stretched flight can finish, which brings on the late arrival that must
    // not be credited.
    engine::Time::SetTimeScale(1);
    RunSeconds(1);
    EXPECT_EQ(credited, 2) << "the flying mark, arrived, is not credited again";
    EXPECT_EQ(model->mWillGetExpCount_, 0);

    // The next wave's orb holds the step until it lands.
    Drop({0, -2.9f, 0});
    done = false;
    gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
        co_await g->DoGetExpAndLevelUpLogic();
        *d = true;
    }(gm, &done));
    EXPECT_FALSE(done);
    // The limit of 60 frames is one second, shorter than the 2 s wait, so the step can pass here
    // only because the orb landed and not because it gave up.
    ASSERT_TRUE(RunUntil([&done] { return done; }, 60));
    EXPECT_EQ(credited, 3);
    EXPECT_EQ(model->mWillGetExpCount_, 0);
}

}  // namespace
}  // namespace game::playertest
