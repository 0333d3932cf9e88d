/*
 * Runs effect objects through engine frames and checks which named triggers fired, in what order,
 * and what became of the object when playback stopped. The fixture's Effect helper builds a
 * particle system of a given length, hands its event list to the extension component and lets
 * Listen register callbacks that append to the shared `fired` list, which most cases compare. The
 * cases go from firing order and registration by name to pooled reuse, the destroy and hide
 * endings, and the loader that places a copy of a template.
 */
#include "bullets/effects/PSE_Event_CreatePrefab.h"
#include "bullets/effects/PSE_Event_StringTrigger.h"
#include "bullets/effects/ParticleSystemExtend.h"
#include "bullets/effects/ParticleSystemExtendLoader.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeEnemy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::ParticleSystemExtend;

// The time is in seconds of playback, the same scale as the duration given to Effect; 0 is due in
// the first frame.
std::shared_ptr<game::PSE_Event_StringTrigger> Trigger(const std::string& name, float time) {
    auto e = std::make_shared<game::PSE_Event_StringTrigger>();
    e->mTriggerName_ = name;
    e->mTriggerTime_ = time;
    return e;
}

class ParticleSystemExtendTest : public testsupport::EngineTest {
protected:
    // An effect of `seconds` with the given events; its triggers append their names to `fired`.
    ParticleSystemExtend* Effect(engine::GameObject* g, float seconds,
                                 std::vector<std::shared_ptr<game::PSE_EventBase>> events) {
        auto* ps = g->AddComponent<engine::ParticleSystem>();
        ps->main.duration = seconds;
        auto* fx = g->AddComponent<ParticleSystemExtend>();
        // The list is assigned after AddComponent has returned, so the component must pick its
        // events up later than its own creation.
        fx->mEventList_ = std::move(events);
        Listen(fx);
        return fx;
    }
    void Listen(ParticleSystemExtend* fx) {
        // Capturing `name` copies a pointer to a string literal, which lives for the whole
        // program, so the callback stays valid after the loop.
        for (const char* name : {"early", "late", "zero", "hit"})
            fx->AddTriggerAction(name, [this, name] { fired.emplace_back(name); });
    }

    std::vector<std::string> fired;
};

TEST_F(ParticleSystemExtendTest, EventsFireOnceInListOrderAsPlaybackPassesThem) {
    // The list runs against time order: across frames playback time decides, not list position.
    // Thirteen frames of 0.1 s stay below the 2 s duration, so no ending is involved.
    Effect(Make("Fx"), 2, {Trigger("late", 0.5f), Trigger("early", 0.2f), Trigger("zero", 0)});
    RunFrames(1, 0.1);
    EXPECT_EQ(fired, std::vector<std::string>{"zero"});  // the first frame after the start
    RunFrames(2, 0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "early"}));
    RunFrames(10, 0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "early", "late"}));

    // Playback passes both between two frames: both fire in the next, in list order.
    fired.clear();
    // The first effect is still alive and appends to the same list, so a second firing of its
    // events would show up here too.
    auto* jump = Effect(Make("Fx2"), 2, {Trigger("late", 0.5f), Trigger("early", 0.2f)});
    RunFrames(1);
    jump->mMainPS_->SetTime(0.6f);
    RunFrames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"late", "early"}));
}

TEST_F(ParticleSystemExtendTest, TriggerRegistration) {
    auto* fx = Effect(Make("Fx"), 1, {Trigger("hit", 0)});
    // A name holds one callback: registering "hit" again replaces the one from Listen, so the
    // result is one "replaced" and no "hit".
    fx->AddTriggerAction("hit", [this] { fired.emplace_back("replaced"); });
    // Removing or triggering a name that nobody registered must do nothing.
    fx->RemoveTriggerAction("absent");
    fx->TriggerAtion("unregistered");
    RunFrames(2);
    EXPECT_EQ(fired, std::vector<std::string>{"replaced"});
    // With the registrations gone the same trigger finds no callback, so the size stays at the 1
    // left by the frames above.
    fx->RemoveAllTriggerAction();
    fx->TriggerAtion("hit");
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(ParticleSystemExtendTest, PooledEffectsReplayTheirEventsDestroyedOnesFireOnce) {
    engine::GameObject* prefab = Make("FX_Pooled");
    prefab->SetActive(false);
    auto* ps = prefab->AddComponent<engine::ParticleSystem>();
    ps->main.duration = 0.3f;
    prefab->AddComponent<ParticleSystemExtend>()->mEventList_ = {Trigger("hit", 0.1f)};
    auto* pool = game::PoolManager::GetInstance();

    engine::GameObject* first = pool->GetPoolObject(prefab);
    ASSERT_NE(first, nullptr);
    // Only the pooled copy gets callbacks, not the prefab. They must survive the return to the
    // pool, since the second round records "hit" without another Listen.
    Listen(first->GetComponent<ParticleSystemExtend>());
    RunFrames(40);
    EXPECT_FALSE(first->activeSelf());  // back in the pool at its end
    engine::GameObject* again = pool->GetPoolObject(prefab);
    // The same pointer shows reuse, so the second "hit" comes from events armed again and not from
    // a new copy.
    EXPECT_EQ(again, first);
    RunFrames(40);
    EXPECT_EQ(fired, (std::vector<std::string>{"hit", "hit"}));

    fired.clear();
    auto* once = Effect(Make("FX_Once"), 0.3f, {Trigger("hit", 0.1f)});
    once->isDestoryWhenStop_ = true;  // as the editor sets it, then calls its hook
    // Choosing destruction must leave the pool and hide endings switched off.
    once->CheckDestoryMode();
    EXPECT_FALSE(once->isUsePoolMode_);
    EXPECT_FALSE(once->isInvisibleWhenStop_);
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show; `once` must
    // not be used after these frames.
    engine::Ref<engine::GameObject> gone = once->gameObject();
    RunFrames(40);
    EXPECT_FALSE(gone);
    EXPECT_EQ(fired, std::vector<std::string>{"hit"});
}

TEST_F(ParticleSystemExtendTest, HideModeAndTheStopCallback) {
    auto* fx = Effect(Make("Fx"), 0.2f, {Trigger("hit", 0.1f)});
    fx->isInvisibleWhenStop_ = true;
    fx->CheckInvisibleMode();
    int stops = 0;
    fx->OnParticleSystemStoppedCallback = [&] { ++stops; };
    RunFrames(30);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    // Playback is back at zero when the object is hidden, so the next activation passes 0.1 s
    // again.
    EXPECT_EQ(fx->mMainPS_->time(), 0.0f);
    fx->gameObject()->SetActive(true);  // played again on activation, events re-armed
    RunFrames(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"hit", "hit"}));

    // Without the forced stop report the end is left to the particle system: the object stays.
    auto* kept = Effect(Make("Kept"), 0.2f, {});
    kept->isForceUseCallBackStopActionMode_ = false;
    // The pointer is cleared here and dereferenced after the frames, so the component has to find
    // its particle system again by itself.
    kept->mMainPS_ = nullptr;
    RunFrames(30);
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_FALSE(kept->mMainPS_->main.stopAction == engine::ParticleSystemStopAction::Callback);
}

TEST_F(ParticleSystemExtendTest, ArrivalEffectWakesItsEnemy) {
    auto* enemy = Make("Enemy")->AddComponent<testsupport::FakeEnemy>();
    enemy->gameObject()->SetActive(false);
    auto* fx = Effect(Make("FX_Convey"), 1, {Trigger("CreateEnemy", 0.4f)});
    // The callback holds a Ref, so an enemy destroyed before the trigger is skipped.
    engine::Ref<testsupport::FakeEnemy> target = enemy;
    fx->AddTriggerAction("CreateEnemy", [target] {
        if (target) target->gameObject()->SetActive(true);
    });
    // Twenty frames must end short of 0.4 s and thirty must pass it; at 1/60 s a frame that is
    // about 0.33 s and 0.5 s.
    RunFrames(20);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    RunFrames(10);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    fx->RemoveTriggerAction("CreateEnemy");
}

TEST_F(ParticleSystemExtendTest, LoaderPlacesACopyThatEndsTheLoader) {
    // Kept under an inactive holder, the way templates are kept: the template itself is active.
    engine::GameObject* shelf = Make("Templates");
    shelf->SetActive(false);
    engine::GameObject* prefab = Make("FX_Template", shelf->transform());
    prefab->AddComponent<engine::ParticleSystem>()->main.duration = 0.2f;
    auto* templ = prefab->AddComponent<ParticleSystemExtend>();
    templ->isInvisibleWhenStop_ = true;
    templ->CheckInvisibleMode();

    engine::GameObject* holder = Make("Holder");
    // Activation runs Awake, which needs the loader's fields, so the holder stays inactive until
    // they are set.
    holder->SetActive(false);
    auto* loader = holder->AddComponent<game::ParticleSystemExtendLoader>();
    loader->mParticleSystemExtend_ = templ;
    loader->mInvisibleFirst_ = true;
    holder->SetActive(true);  // Awake: hides the holder and places the copy
    EXPECT_FALSE(holder->activeSelf());
    ASSERT_EQ(holder->transform()->childCount(), 1);
    auto* copy = holder->transform()->GetChild(0)->GetComponent<ParticleSystemExtend>();
    ASSERT_NE(copy, nullptr);
    // The copy carries the holder as its pool object, so its ending acts on the holder and leaves
    // its own active flag on, as the last checks show.
    EXPECT_EQ(copy->mPoolObject_.get(), holder);
    RunFrames(30);
    EXPECT_FALSE(holder->activeSelf());  // hidden until someone shows it
    holder->SetActive(true);
    RunFrames(30);
    EXPECT_FALSE(holder->activeSelf());  // the copy's end hid the loader's object
    EXPECT_TRUE(copy->gameObject()->activeSelf());
}

}  // namespace
