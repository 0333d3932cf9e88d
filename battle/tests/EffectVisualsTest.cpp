#include "battle/tests/BattleFixture.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// The packaged prototype registry, so effects come from res/Battle/Effects by name.
class EffectVisualsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        game::GameProtoObjectsManager::GetInstance()->InitWhenGameProtoObjectsRefresh();
    }
    static int ChildrenNamed(engine::Transform* t, const std::string& name) {
        int n = 0;
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            n += child->activeSelf() && child->name().rfind(name, 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EffectVisualsTest, AnEffectShowsAtEveryAnchorAndGoesWithTheEffect) {
    engine::GameObject* left = Make("FX_Pos", target->transform());
    engine::GameObject* right = Make("FX_Pos", target->transform());
    right->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    target->Awake();
    game::BufEffector fire;
    fire.mType_ = 7, fire.mEffectHoldTime_ = 5, fire.mEffectTriggerDamageInterval_ = 1;
    target->AddBufEffectorByType(7, fire);
    ASSERT_EQ(target->mBufFxEffectObjects_[7].size(), 2u);
    EXPECT_EQ(ChildrenNamed(left->transform(), "FX_DeBuff_Fire"), 1);
    EXPECT_EQ(ChildrenNamed(right->transform(), "FX_DeBuff_Fire"), 1);
    EXPECT_FLOAT_EQ(target->mBufFxEffectObjects_[7][1]->transform()->localScale().x, 2);
    target->AddBufEffectorByType(7, fire);
    EXPECT_EQ(target->mBufFxEffectObjects_[7].size(), 2u) << "one set of visuals per kind";

    target->RemoveBufEffectorByType(7);
    EXPECT_EQ(target->mBufFxEffectObjects_.count(7), 0u);
    EXPECT_EQ(ChildrenNamed(left->transform(), "FX_DeBuff_Fire"), 0) << "back to the pool";
}

TEST_F(EffectVisualsTest, DeathReturnsEveryEffectAndZoneDamageHasNone) {
    target->Awake();
    game::BufEffector poison;
    poison.mType_ = 6, poison.mEffectHoldTime_ = 5;
    target->AddBufEffectorByType(6, poison);
    game::BufEffector zone;
    zone.mType_ = 5, zone.mEffectHoldTime_ = 5;
    target->AddBufEffectorByType(5, zone);
    EXPECT_EQ(target->mBufFxEffectObjects_.count(5), 0u);
    ASSERT_EQ(target->mBufFxEffectObjects_[6].size(), 1u);
    target->SetDead(true);
    EXPECT_TRUE(target->mBufFxEffectObjects_.empty());
    EXPECT_EQ(ChildrenNamed(target->transform(), "FX_DeBuff_Venom"), 0);
}

TEST_F(EffectVisualsTest, ATextIsAnimatedAndGivenBackWithItsColour) {
    engine::GameObject* proto = Make("TextProto");
    proto->AddComponent<engine::Text>()->SetColor(engine::Color(1, 0.5f, 0, 1));
    engine::GameObject* text = game::PoolManager::GetInstance()->GetPoolObject(proto, true);
    auto* label = text->GetComponent<engine::Text>();
    hooks->battleText = text;
    target->ShowCirtHpReduceText(250);
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(text->transform()->localPosition().y, 15);
    RunSeconds(1.0);
    EXPECT_LT(label->color().a, 1) << "fading";
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(label->color().a, 1) << "colour restored at the end";
    EXPECT_FLOAT_EQ(label->color().g, 0.5f);
    EXPECT_FALSE(text->activeSelf()) << "back in the pool";
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.2f);
    EXPECT_EQ(calls.back(), "GetBattleEffectTextObjectAndAddToEffectCanvas(250,2,false)");

    // The same object handed out again in another colour gets that colour back at the end of its next text.
    ASSERT_EQ(game::PoolManager::GetInstance()->GetPoolObject(proto, true), text);
    label->SetColor(engine::Color(0, 1, 0, 1));
    target->ShowDodgeText("Miss");
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 2.5f);
    RunSeconds(0.5);
    EXPECT_LT(label->color().a, 1) << "fading";
    RunSeconds(1.0);
    EXPECT_FALSE(text->activeSelf()) << "back in the pool";
    EXPECT_EQ(label->color(), engine::Color(0, 1, 0, 1));
}

TEST_F(EffectVisualsTest, AReturnedTextReplaysItsKindAndFollowsAGraphicThatChanged) {
    engine::GameObject* proto = Make("TextProto");
    proto->AddComponent<engine::Text>();
    auto* pool = game::PoolManager::GetInstance();
    engine::GameObject* text = pool->GetPoolObject(proto, true);
    hooks->battleText = text;
    target->ShowHpReduceText(5);
    RunSeconds(1.5);
    ASSERT_FALSE(text->activeSelf());

    // The same kind again on the same object: its kept sequence runs from the new start.
    ASSERT_EQ(pool->GetPoolObject(proto, true), text);
    text->transform()->SetLocalPosition(engine::Vector3(0, 100, 0));
    target->ShowHpReduceText(6);
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 0.3f);
    RunSeconds(0.5);
    EXPECT_GT(text->transform()->localPosition().y, 115.0f) << "moving up from where it was placed";
    EXPECT_LT(text->GetComponent<engine::Text>()->color().a, 1) << "fading";
    RunSeconds(1.0);
    ASSERT_FALSE(text->activeSelf());
    EXPECT_FLOAT_EQ(text->GetComponent<engine::Text>()->color().a, 1);

    // Its graphic replaced while it waited: the next text fades and restores the new one.
    ASSERT_EQ(pool->GetPoolObject(proto, true), text);
    engine::Object::DestroyImmediate(text->GetComponent<engine::Text>());
    auto* image = text->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0, 0, 1, 1));
    target->ShowHpReduceText(7);
    RunSeconds(0.5);
    EXPECT_LT(image->color().a, 1) << "the new graphic fades";
    RunSeconds(1.0);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_EQ(image->color(), engine::Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace battletest
