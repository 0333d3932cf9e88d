/*
 * Checks the visuals a battle body shows: effect objects hung on its anchors, floating texts on
 * the battle canvas and the coins that fly for battle gold. Each test triggers a visual through
 * the target or the game manager, steps time and looks at the scene objects that result. Visuals
 * are pooled, so going away means becoming inactive, and a later request may hand back the same
 * object. That is why the tests compare object identity and check that colours are restored.
 */
#include "battle/tests/BattleFixture.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GameProtoObjectsManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace battletest {
namespace {

// The packaged prototype registry, so effects come from res/Battle/Effects by name.
class EffectVisualsTest : public BattleTest {
protected:
    // The text the battle canvas holds last.
    engine::GameObject* LastText() const {
        // Relies on a shown text being the canvas's last child, also when the pool hands out an
        // object used before. Returns null on an empty canvas.
        engine::Transform* root = canvas->transform();
        return root->childCount() > 0 ? root->GetChild(root->childCount() - 1)->gameObject() : nullptr;
    }
    // Counts active children whose name starts with the given text, so a suffix on an instance's
    // name does no harm and objects that were switched off do not count.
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
    // Both anchors carry the same name and exist before Awake is called on the target, and one
    // visual is expected on each.
    engine::GameObject* left = Make("FX_Pos", target->transform());
    engine::GameObject* right = Make("FX_Pos", target->transform());
    // Only this anchor is scaled. A scale inherited from the parent would not appear in the
    // visual's localScale, so the 2 expected below must have been set on the visual itself.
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
    // Uses count because operator[] would insert an empty entry for the kind and hide whether the
    // entry was removed.
    EXPECT_EQ(target->mBufFxEffectObjects_.count(7), 0u);
    EXPECT_EQ(ChildrenNamed(left->transform(), "FX_DeBuff_Fire"), 0) << "back to the pool";
}

TEST_F(EffectVisualsTest, DeathReturnsEveryEffectAndZoneDamageHasNone) {
    // This target is given no anchor, and a single visual is still expected for the poison.
    target->Awake();
    game::BufEffector poison;
    poison.mType_ = 6, poison.mEffectHoldTime_ = 5;
    target->AddBufEffectorByType(6, poison);
    game::BufEffector zone;
    zone.mType_ = 5, zone.mEffectHoldTime_ = 5;
    target->AddBufEffectorByType(5, zone);
    // Kind 5 takes effect without a visual, so it must not leave even an empty list in the map.
    EXPECT_EQ(target->mBufFxEffectObjects_.count(5), 0u);
    ASSERT_EQ(target->mBufFxEffectObjects_[6].size(), 1u);
    // Death has to clear the visuals itself: the poison holds for 5 seconds and no time passes
    // here.
    target->SetDead(true);
    EXPECT_TRUE(target->mBufFxEffectObjects_.empty());
    EXPECT_EQ(ChildrenNamed(target->transform(), "FX_DeBuff_Venom"), 0);
}

TEST_F(EffectVisualsTest, ATextIsAnimatedAndGivenBackWithItsColour) {
    // Jitter draws at their middle: the text sits 60 above the body's point on the canvas.
    engine::Random::Script({0.5, 0.5});
    target->ShowCirtHpReduceText(250);
    engine::GameObject* text = LastText();
    ASSERT_NE(text, nullptr);
    // The number before the colon is the kind of text: 1 for a plain hit, 2 for a critical one and
    // 6 for a miss.
    EXPECT_EQ(Texts(), std::vector<std::string>{"2:250"});
    auto* label = text->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.1f);
    const engine::Vector2 at = gm->WorldToCanvasPoint(target->transform()->position());
    // Measured before any frame runs, so the animation has not moved the text yet.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(text->transform())->anchoredPosition().y, at.y + 60 + 15)
        << "raised 15 from where the canvas put it";
    // The sequence is still fading after one second and has finished after two.
    RunSeconds(1.0);
    EXPECT_LT(label->color().a, 1) << "fading";
    RunSeconds(1.0);
    EXPECT_EQ(label->color(), engine::Color::white()) << "colour restored at the end";
    EXPECT_FALSE(text->activeSelf()) << "back in the pool";
    // The object goes back at the scale its sequence ended on, not the 1.1 it started with, so the
    // next use has to set its own start scale.
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.2f);

    // A miss is another kind, on another template: its own object, its own sequence.
    target->ShowDodgeText("Miss");
    engine::GameObject* miss = LastText();
    ASSERT_NE(miss, nullptr);
    EXPECT_NE(miss, text);
    EXPECT_EQ(Texts(), std::vector<std::string>{"6:Miss"});
    EXPECT_FLOAT_EQ(miss->transform()->localScale().x, 2.5f);
    RunSeconds(0.5);
    EXPECT_LT(miss->GetComponentInChildren<engine::Text>(true)->color().a, 1) << "fading";
    RunSeconds(1.0);
    EXPECT_FALSE(miss->activeSelf()) << "back in the pool";
}

TEST_F(EffectVisualsTest, TheFightersOwnKindAndKindsBeyondTheTableGiveNoText) {
    // Values just outside the kinds 1 to 6, on both sides, and a negative one. Each must give null
    // rather than some neighbouring kind's template.
    for (const int kind : {0, 7, -1})
        EXPECT_EQ(gm->GetBattleEffectTextObjectAndAddToEffectCanvas(target->transform(), "1",
                                                                    static_cast<game::BeAttackEffectType>(kind), false),
                  nullptr)
            << kind;
    // An empty text leaves what the template shows.
    engine::GameObject* text = gm->GetBattleEffectTextObjectAndAddToEffectCanvas(
        target->transform(), "", game::BeAttackEffectType::eMiss, false);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->transform()->parent(), canvas->transform());
    EXPECT_EQ(text->transform()->localScale(), engine::Vector3::zero()) << "the caller scales it in";
}

// The flying coins of a battle's gold: one up to 10, five up to 500, a hundred each above, at most 25.
TEST_F(EffectVisualsTest, BattleGoldFliesInCoinsByTheCountRule) {
    engine::GameObject* start = Make("BattleGoldStartPos");
    gm->RegisterGameObject("BattleGoldStartPos", start);
    engine::GameObject* counter = Make("BattleCoin");
    counter->transform()->SetPosition(engine::Vector3(-2, 4, 0));
    gm->RegisterGameObject("BattleCoin", counter);
    // The pairs sit on the edges of the rule. 501 gold needs six coins of a hundred, and 2501
    // would need 26 but is held at 25.
    for (const auto& [gold, coins] :
         std::vector<std::pair<int, int>>{{10, 1}, {11, 5}, {500, 5}, {501, 6}, {2501, 25}}) {
        gm->ShowBattleGoldCollectEffect(gold, nullptr);
        RunFrames(2);
        int flying = 0;
        // Landed coins may remain as inactive children, so only active ones are counted.
        for (int i = 0; i < start->transform()->childCount(); ++i)
            flying += start->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(flying, coins) << gold << " gold";
        // Without this wait, coins of one case would still be flying when the next is counted.
        RunSeconds(3);  // every coin lands and goes back to the pool
    }
}

TEST_F(EffectVisualsTest, AReturnedTextReplaysItsKindAndFollowsAGraphicThatChanged) {
    target->ShowHpReduceText(5);
    engine::GameObject* text = LastText();
    ASSERT_NE(text, nullptr);
    RunSeconds(1.5);
    ASSERT_FALSE(text->activeSelf());

    // The same kind again: the pool gives the same object back and its kept sequence runs from the new start.
    target->ShowHpReduceText(6);
    // The same pointer proves that the object was reused. The checks that follow depend on it,
    // hence the assertion.
    ASSERT_EQ(LastText(), text);
    EXPECT_EQ(Texts(), std::vector<std::string>{"1:6"});
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 0.3f);
    // Taken before time passes, as the start from which the rise is measured.
    const float placed = text->transform()->localPosition().y;
    RunSeconds(0.5);
    EXPECT_GT(text->transform()->localPosition().y, placed) << "moving up from where it was placed";
    EXPECT_LT(text->GetComponentInChildren<engine::Text>(true)->color().a, 1) << "fading";
    RunSeconds(1.0);
    ASSERT_FALSE(text->activeSelf());
    EXPECT_FLOAT_EQ(text->GetComponentInChildren<engine::Text>(true)->color().a, 1);

    // Its graphic replaced while it waited: the next text fades and restores the new one.
    engine::Object::DestroyImmediate(text->GetComponentInChildren<engine::Text>(true));
    auto* image = text->AddComponent<engine::Image>();
    // Blue rather than white, so that restoring a fixed white instead of the graphic's own colour
    // would fail the last check.
    image->SetColor(engine::Color(0, 0, 1, 1));
    target->ShowHpReduceText(7);
    ASSERT_EQ(LastText(), text);
    RunSeconds(0.5);
    EXPECT_LT(image->color().a, 1) << "the new graphic fades";
    RunSeconds(1.0);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_EQ(image->color(), engine::Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace battletest
