#include "battle/EnemyAndBulletCheck.h"
#include "battle/player/ModelMaterialNode.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerHpbar.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Projector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/EngineTest.h"
#include "ui/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class PlayerPiecesTest : public testsupport::EngineTest {
protected:
    static engine::SpriteRenderer* Sprite(engine::GameObject* parent, const char* name, float width) {
        engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSize({width, 0.1f});
        return r;
    }
};

TEST_F(PlayerPiecesTest, HpBarTrailsTheFillAndResizesWithMaximumHp) {
    engine::GameObject* go = engine::GameObject::Create("HpBar");
    auto* bar = go->AddComponent<PlayerHpbar>();
    bar->mHpBg = Sprite(go, "Bg", 1.0f);
    bar->mTrackBar = Sprite(go, "Track", 1.0f);
    bar->mHpBar = Sprite(go, "Bar", 1.0f);
    RunFrames(1);
    ASSERT_TRUE(bar->isHpBarReady);

    bar->SetPercent(50, 100);
    EXPECT_FLOAT_EQ(bar->mHpBar->size().x, 0.5f);
    RunFrames(30);
    EXPECT_NEAR(bar->TrackFill(), 0.75f, 1e-5);  // a linear 60-frame catch-up
    RunFrames(30);
    EXPECT_NEAR(bar->TrackFill(), 0.5f, 1e-5);

    // The first maximum is only stored; doubling it grows the bar to its 1.5 × cap over 30 frames.
    bar->ChangeBarWidth(50, 100);
    bar->ChangeBarWidth(100, 200);
    RunFrames(30);
    EXPECT_NEAR(bar->curBgWidth, 1.5f, 1e-5);
    EXPECT_NEAR(bar->mHpBg->size().x, 1.5f, 1e-5);
    EXPECT_NEAR(bar->mHpBg->transform()->localPosition().x, -0.5f * 0.025f, 1e-5);
    EXPECT_NEAR(bar->mHpBar->size().x, 0.75f, 1e-5);
    // Shrinking stops at 0.8 × the authored width.
    bar->ChangeBarWidth(10, 20);
    RunFrames(30);
    EXPECT_NEAR(bar->curBgWidth, 0.8f, 1e-5);
    // A maximum of 0 reads as an empty bar, not a division by zero.
    bar->SetPercent(5, 0);
    EXPECT_FLOAT_EQ(bar->percent_, 0.0f);
}

TEST_F(PlayerPiecesTest, MaterialNodeTintsItsOwnRendererCopy) {
    auto* shared = engine::Object::New<engine::Material>();
    engine::GameObject* go = engine::GameObject::Create("Model");
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(shared);
    auto* node = go->AddComponent<ModelMaterialNode>();
    node->mr = mesh;
    node->SetColor({1, 1, 1, 0.25f});
    node->SetFloat(0.6f);
    EXPECT_FLOAT_EQ(mesh->material()->GetColor("_Color").a, 0.25f);
    EXPECT_FLOAT_EQ(mesh->material()->GetFloat("_RGBChangeRate"), 0.6f);
    EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 1.0f);
    // Without renderers it does nothing.
    engine::GameObject::Create("Empty")->AddComponent<ModelMaterialNode>()->SetColor({0, 0, 0, 0});
}

// The battle scene brings the fighter: its hit receiver points at it and its HP bar is wired.
TEST_F(PlayerPiecesTest, TheBattleSceneHoldsTheWiredFighter) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Scene_Game"));
    // The scenery's components and cut-scene tracks come from a later module, not linked here; the app's scene
    // test loads the scene with every module.
    std::size_t later = 0;
    for (const char* type :
         {"CameraAdjust", "LoopMapSystem", "ChangeResolutionByCheckFPS", "TimeLineRegister", "TimelineCallbacks"})
        later += log.Count(std::string("unknown component type \"") + type + "\", skipped");
    for (const char* type : {"GameCustomTrack", "TimeMachineTrack"})
        later += log.Count(std::string("unknown track type \"") + type + "\"");
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), later) << log.Text();
    auto* player = engine::Object::FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->layer(), 9);
    ASSERT_TRUE(player->mHpBar_);
    EXPECT_TRUE(player->mHpBar_->mHpBar && player->mHpBar_->mTrackBar && player->mHpBar_->mHpBg);
    // The carrier's authored companions: slot and extra wingman offsets, a place for every plane of a
    // world-boss battle, the shadow projector and the entry director with its activation track.
    EXPECT_EQ(player->mAddWingmanOffset_.size(), 4u);
    EXPECT_LT(player->mLeftWingmanOffset_.x, 0);
    EXPECT_GT(player->mRightWingmanOffset_.x, 0);
    EXPECT_GT(player->mWingmanFollowRate_, 0);
    EXPECT_EQ(player->_ExPlanePosList.size(), 12u) << "one per plane row";
    EXPECT_NE(player->GetComponent<engine::Projector>(), nullptr);
    const auto* director = player->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    bool activation = false;
    for (const auto& output : director->outputs()) activation = activation || output.streamName == "ActivationTrack";
    EXPECT_TRUE(activation);
    // The hit receiver and the colour nodes come with the model, not with the carrier.
    EXPECT_EQ(player->GetComponent<BeAttackTrigger>(), nullptr);
}

// The battle scene over a controller with the packaged tables, as a battle starts it.
class BattleSceneTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        gm->LoadEditorDataInTestScene();
        GameProtoObjectsManager::InitWhenEngineStart();
    }
};

// The scene's battle aids: the warning ring leaves the plane once started and follows it, registered by name;
// effects and floating texts find their parents by name.
TEST_F(BattleSceneTest, TheRingFollowsThePlaneAndEffectsAndTextsFindTheirRegisteredParents) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Scene_Game"));
    auto* player = engine::Object::FindObjectOfType<Player>();
    auto* ring = engine::Object::FindObjectOfType<EnemyAndBulletCheck>();
    ASSERT_TRUE(player && ring);
    ASSERT_EQ(ring->transform()->parent(), player->transform()) << "authored on the plane";
    ASSERT_TRUE(ring->mShowObject_);
    EXPECT_FALSE(ring->mShowObject_->activeSelf());
    RunFrames(1);
    ASSERT_EQ(gm->mPlayer_.get(), player) << log.Text();
    EXPECT_EQ(gm->GetRegisterGameObject("EnemyAndBulletCheck"), ring->gameObject());
    EXPECT_EQ(ring->transform()->parent(), nullptr);
    ASSERT_TRUE(ring->mCollider2D_);
    EXPECT_TRUE(ring->mCollider2D_->isTrigger());
    EXPECT_GT(ring->mCollider2D_->radius(), 0.25f) << "wider than the plane's own hit circle";
    player->transform()->SetPosition({1.5f, -2, 0});
    player->mDestPos_ = player->transform()->position();
    RunFrames(2);
    const engine::Vector3 at = player->transform()->position();
    EXPECT_NEAR(at.x, 1.5f, 0.1f) << "the plane moved";
    EXPECT_NEAR(ring->transform()->position().x, at.x, 1e-5);
    EXPECT_NEAR(ring->transform()->position().y, at.y, 1e-5);

    engine::GameObject* canvas = gm->GetRegisterGameObject("BattleShowCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<engine::Canvas>(), nullptr);
    engine::GameObject* effects = gm->GetRegisterGameObject("EffectNode");
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->transform()->childCount(), 0);
    gm->ShowPlayerDeadEffect();
    ASSERT_EQ(effects->transform()->childCount(), 1) << log.Text();
    engine::Transform* boom = effects->transform()->GetChild(0);
    EXPECT_NEAR(boom->position().x, at.x, 1e-5);
    EXPECT_FLOAT_EQ(boom->localScale().x, 2);
}

}  // namespace
}  // namespace game
