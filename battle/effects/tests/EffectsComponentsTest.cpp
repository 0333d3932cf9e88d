// The skeletal-animation adapters and the visibility callbacks.
#include "battle/effects/BeVisibleCallScript.h"
#include "battle/effects/SkeloAdapter.h"
#include "battle/effects/SkeloExtend.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using testsupport::EngineTest;

class SkeloTest : public EngineTest {};

// The expected scales fit a design size of 1080 by 1920: 2400 / 1920 = 1.25 on y and 1440 / 1080 =
// 1.3333334 on x. The axis that matches the design keeps a scale of 1, and z stays 1 in each case.
TEST_F(SkeloTest, TheAdapterStretchesTheAxisTheScreenExceedsTheDesignIn) {
    struct Case {
        int w, h;
        float x, y;
    };
    for (const Case c : {Case{1080, 1920, 1, 1}, Case{1080, 2400, 1, 1.25f}, Case{1440, 1920, 1.3333334f, 1}}) {
        // The size is set and a frame run before the adapter exists, so the adapter's first frame
        // already meets the new size.
        engine::Screen::SetResolution(c.w, c.h, true);
        RunFrames(1);
        auto* adapter = Make("Effect")->AddComponent<game::SkeloAdapter>();
        RunFrames(1);
        const engine::Vector3 s = adapter->transform()->localScale();
        EXPECT_FLOAT_EQ(s.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.y, c.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.z, 1);
    }
    engine::Screen::SetResolution(1080, 2400, true);
    RunFrames(1);
    engine::GameObject* go = Make("Fixed");
    // Adding the component to an inactive object holds back its enable until AdaptY has been
    // changed.
    go->SetActive(false);
    auto* adapter = go->AddComponent<game::SkeloAdapter>();
    adapter->AdaptY = false;
    go->SetActive(true);
    RunFrames(1);
    // With y adapted, this height would give 1.25, as in the second case above.
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1) << "taller, but y is not adapted";
}

TEST_F(SkeloTest, TheEndOfTheAnimationBecomesOneCallAndPlayingOnceSendsTheEffectBack) {
    engine::GameObject* go = Make("Effect");
    auto* skelo = go->AddComponent<engine::SkeletonAnimation>();
    auto* asset = engine::DataAsset::CreateInstance<engine::SkeletonDataAsset>();
    // The clip lasts 0.5 seconds, so each run of 0.6 seconds below goes past its end.
    asset->animations.push_back({"burst", 0.5f});
    skelo->skeletonDataAsset = asset;
    skelo->Initialize(true);
    auto* extend = go->AddComponent<game::SkeloExtend>();
    int calls = 0;
    extend->OnSkeloComplete = [&calls] { ++calls; };
    extend->HookAnimation();
    // A second handler from this call would make one ending count as two.
    extend->HookAnimation();  // hooked once
    skelo->animationState()->SetAnimation(0, "burst", false);
    RunSeconds(0.6);
    EXPECT_EQ(calls, 1);

    game::SkeloExtend::PlayOnceThenStore(go);
    // The call itself leaves the object active; it goes only once the clip has run out.
    EXPECT_TRUE(go->activeSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(engine::Ref<engine::GameObject>(go)) << "not from a pool: gone when its animation ended";
}

class VisibilityTest : public EngineTest {};

// The render step's two calls, by hand.
class Watched : public game::BeVisibleCallScript {
public:
    void Seen(bool visible) {
        if (visible)
            OnBecameVisible();
        else
            OnBecameInvisible();
    }
};

TEST_F(VisibilityTest, TheRegistryKeepsEnabledKeyedScriptsAndTellsOfEachJoin) {
    int joins = 0;
    game::BeVisibleCallScript::OnRegisterChangedDelegate = [&joins] { ++joins; };
    engine::GameObject* go = Make("Watched");
    auto* script = go->AddComponent<game::BeVisibleCallScript>();
    // The component was enabled as it was added, before this key was set, so its first join used
    // the key it was built with. Switching the object off and on makes it join again, this time
    // under "boss".
    script->mKey = "boss";
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(joins, 2) << "once at its first enable, once at the next";
    game::BeVisibleCallScript::Register(script);
    EXPECT_EQ(joins, 2) << "already in: no second call";
    // A fatal check, because the lines below dereference the returned pointer.
    ASSERT_NE(game::BeVisibleCallScript::GetScriptsByKey("boss"), nullptr);
    EXPECT_EQ(game::BeVisibleCallScript::GetScriptsByKey("boss")->size(), 1u);
    go->SetActive(false);
    // A key whose last script has left still gives a list, now empty, whereas a key that was never
    // joined gives null, as "other" does below.
    EXPECT_TRUE(game::BeVisibleCallScript::GetScriptsByKey("boss")->empty());

    auto* unkeyed = Make("Unkeyed")->AddComponent<game::BeVisibleCallScript>();
    unkeyed->mKey.clear();
    // The key is cleared only after the first enable, so the object is toggled to make it try to
    // join with an empty key.
    unkeyed->gameObject()->SetActive(false);
    unkeyed->gameObject()->SetActive(true);
    EXPECT_EQ(game::BeVisibleCallScript::GetScriptsByKey(""), nullptr) << "an empty key never joins";
    EXPECT_EQ(game::BeVisibleCallScript::GetScriptsByKey("other"), nullptr);
}

TEST_F(VisibilityTest, VisibilityIsReportedWithTheTriggerObjectWhenSet) {
    engine::GameObject* go = Make("Watched");
    auto* script = go->AddComponent<Watched>();
    engine::GameObject* reported = Make("Reported");
    std::vector<std::pair<engine::GameObject*, bool>> seen;
    // The handle is held in a local to the end of the body, so the handler stays joined over both
    // calls below.
    const engine::Subscription s = script->OnBecameVisibleOrInvisibleCallback->Subscribe(
        [&seen](engine::GameObject* o, bool v) { seen.emplace_back(o, v); });
    script->Seen(true);
    // Set between the two calls to show that the reported object is chosen at each report: first
    // the script's own object, then this one.
    script->mTriggerObject = reported;
    script->Seen(false);
    (void)s;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(go, true));
    EXPECT_EQ(seen[1], std::make_pair(reported, false));
}

}  // namespace
