// The cut-scene hooks: the time machine's conditional jumps, the custom events, the control values, timeline
// registration and binding, the signal handlers by name, the resolution change and the supply loop.
#include "battle/enemies/Enemy.h"
#include "battle/scenery/GameCustomClip.h"
#include "battle/scenery/GameCustomTrack.h"
#include "battle/scenery/TimeLineManger.h"
#include "battle/scenery/TimeLineObjectBinder.h"
#include "battle/scenery/TimeLineRegister.h"
#include "battle/scenery/TimeMachineClip.h"
#include "battle/scenery/TimeMachineTrack.h"
#include "battle/scenery/TimelineChangeResolution.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/ScreenManager.h"
#include "platform/anim/ActivationTrack.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalEmitter.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/SignalTrack.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedSceneNode.h"
#include "tests/support/TempResRoot.h"
#include "tests/support/TestData.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// The supply window as a template names it: the player is done with the angel's offer two seconds after it
// opens.
struct SupplyDoneLater : FakeSupplyWindow {
    // Static because the window instance is built from its template and the test holds no pointer
    // to it. The count outlives each instance, so SupplyLoopTest::SetUp has to zero it before a
    // run.
    static inline int shown = 0;
    void ShowAngel() override {
        ++shown;
        // The lambda is called at once and its closure is a temporary that is gone when this
        // statement ends, while the coroutine resumes two seconds later. It therefore captures
        // nothing and reaches the manager through GetInstance(); a captured variable would be read
        // from the dead closure.
        StartCoroutine([]() -> engine::Routine {
            co_await engine::WaitForSeconds(2);
            game::TimeLineManger::GetInstance().SetControlValue("loopangel", 1);
        }());
    }
};

}  // namespace testsupport

// The window template written in SupplyLoopTest::SetUp asks for this component by its "$type"
// string, so the type has to be known to the engine's type registry before that template is
// loaded.
ENGINE_REGISTER_TYPE(testsupport::SupplyDoneLater)

namespace {

using game::TimeLineManger;
using Action = game::TimeMachineClip::TimeMachineAction;
using Check = game::TimeMachineClip::ConditionCheckType;

// Builds a clip whose condition compares the control value called `value` with `check`. The target
// of the action is left to the caller: timeToJumpTo, markerToJumpTo or, for a Marker clip,
// markerLabel. For a Marker the condition arguments only fill the parameters.
std::shared_ptr<game::TimeMachineClip> Jump(Action action, const std::string& value, Check type, int check) {
    auto clip = std::make_shared<game::TimeMachineClip>();
    clip->action = action;
    clip->mConditionVariableName_ = value;
    clip->mConditionCheckType_ = type;
    clip->mConditionCheckValue_ = check;
    return clip;
}

class TimelineHooksTest : public testsupport::ControllerTest {
protected:
    // A 3 s timeline with one time-machine track of `clips` (start, asset).
    engine::PlayableDirector* Play(std::vector<std::pair<double, std::shared_ptr<game::TimeMachineClip>>> clips) {
        auto* asset = engine::DataAsset::CreateInstance<engine::TimelineAsset>();
        asset->SetName("Loop");
        // The length is fixed so that it doesn't depend on the clips. The latest jump clip used
        // here starts at 1.0 and ends at 1.2, yet one test needs the playhead to run past 1.4 to
        // show that no jump was taken.
        asset->durationMode = engine::TimelineAsset::DurationMode::FixedLength;
        asset->fixedDuration = 3;
        auto track = std::make_shared<game::TimeMachineTrack>();
        track->name = "Jumps";
        for (auto& [start, clip] : clips) {
            engine::TimelineClip c;
            c.start = start;
            // A clip starting at 1.0 covers 1.0 to 1.2, which is wide enough for several ordinary
            // frames to fall inside it. A clip's effect may thus be evaluated more than once in a
            // pass.
            c.duration = 0.2;
            c.asset = clip;
            track->clips.push_back(c);
        }
        asset->tracks.push_back(track);
        auto* director = Make("Cutscene")->AddComponent<engine::PlayableDirector>();
        // The explicit Play() below is meant to be the one start, so that the RunSeconds() of a
        // test and the director's time count from the same moment.
        director->playOnAwake = false;
        director->SetPlayableAsset(asset);
        director->Play();
        return director;
    }
};

// The jump is taken while the comparison fails; a never-set value reads -1; a type out of range always jumps.
TEST_F(TimelineHooksTest, AJumpClipJumpsWhileItsConditionFails) {
    struct Case {
        const char* name;
        // Empty means that the control value is never set in this case, which is different from
        // setting it to 0.
        std::optional<int> value;
        // Kept as a plain int so that the table can also hold 6, which is no valid comparison; it
        // is cast to the enum just before use.
        int type;
        int check;
        bool jumps;
    };
    const Case cases[] = {
        {"never set, equal 1", {}, 0, 1, true}, {"set to 1, equal 1", 1, 0, 1, false},
        {"1, not equal 1", 1, 1, 1, true},      {"0, not equal 1", 0, 1, 1, false},
        {"5, greater 3", 5, 2, 3, false},       {"3, greater-equal 4", 3, 3, 4, true},
        {"type 6 always", 1, 6, 1, true},
    };
    for (const Case& c : cases) {
        // Control values live in a singleton and would carry over from the previous case or test.
        // Without the reset the "never set" case would depend on what ran before it.
        TimeLineManger::Internal_Reset();
        if (c.value) TimeLineManger::GetInstance().SetControlValue("gate", *c.value);
        auto jump = Jump(Action::JumpToTime, "gate", static_cast<Check>(c.type), c.check);
        // The jump clip sits at 1.0 and the run lasts 1.1 s. A taken jump leaves the playhead near
        // 0.6, a refused one near 1.1, so comparing the time with 1.0 tells them apart.
        jump->timeToJumpTo = 0.5f;
        engine::PlayableDirector* d = Play({{1.0, jump}});
        RunSeconds(1.1);
        EXPECT_EQ(d->time() < 1.0, c.jumps) << c.name << " at " << d->time();
        // Destroyed at once rather than at the end of the frame, so that this director is not
        // still playing and reading "gate" while the next case runs.
        engine::Object::DestroyImmediate(d->gameObject());
    }
}

// Both markers carry the label "loop", at 0.2 and 0.6. "gate" is never set, reads -1 and fails the
// test for 1, so the jump at 1.0 is taken. After 1.05 s the playhead is near 0.25 if the first
// marker won and near 0.65 if the second did, hence the limit of 0.3.
TEST_F(TimelineHooksTest, MarkerJumpsGoToTheFirstMarkerOfTheirLabel) {
    auto first = Jump(Action::Marker, "", Check::eEqual, 0);
    first->markerLabel = "loop";
    auto second = Jump(Action::Marker, "", Check::eEqual, 0);
    second->markerLabel = "loop";
    auto jump = Jump(Action::JumpToMarker, "gate", Check::eEqual, 1);
    jump->markerToJumpTo = "loop";
    engine::PlayableDirector* d = Play({{0.2, first}, {0.6, second}, {1.0, jump}});
    RunSeconds(1.05);
    EXPECT_LT(d->time(), 0.3) << d->time();
    EXPECT_EQ(game::TimeMachineTrack::DisplayName(*first), "\u25CF loop");
    EXPECT_EQ(game::TimeMachineTrack::DisplayName(*jump), "\u21A9\uFE0E  loop");
}

// The condition fails, so the clip does want to jump, but its label matches no marker on the
// track. The playhead then simply runs on, and the clip's many frames between 1.0 and 1.2 give a
// single log line, not one per frame.
TEST_F(TimelineHooksTest, AJumpToAMarkerTheTrackLacksIsNamedOnceAndNotTaken) {
    auto jump = Jump(Action::JumpToMarker, "gate", Check::eEqual, 1);
    jump->markerToJumpTo = "nowhere";
    engine::PlayableDirector* d = Play({{1.0, jump}});
    RunSeconds(1.5);
    EXPECT_GT(d->time(), 1.4);
    EXPECT_EQ(log.Count("TimeMachineTrack \"Jumps\" of Loop: markerToJumpTo \"nowhere\" names no marker"), 1u)
        << log.Text();
}

TEST_F(TimelineHooksTest, ControlValuesReadMinusOneUntilSetAndChangesAddUp) {
    TimeLineManger& m = TimeLineManger::GetInstance();
    EXPECT_EQ(m.GetControlValue("loopdevil"), -1);
    // The -1 of an unset value is only what a read returns; it is not the base of a change. Adding
    // 3 to the unset value gives 3, not 2.
    m.ChangeControlValue("loopdevil", 3);
    EXPECT_EQ(m.GetControlValue("loopdevil"), 3);
    m.ChangeControlValue("loopdevil", -1);
    EXPECT_EQ(m.GetControlValue("loopdevil"), 2);
}

// Custom clips hand their events to the controller once per run: a replayed timeline fires them again.
TEST_F(TimelineHooksTest, CustomEventsFireOncePerRun) {
    auto* asset = engine::DataAsset::CreateInstance<engine::TimelineAsset>();
    auto track = std::make_shared<game::GameCustomTrack>();
    track->name = "Events";
    engine::TimelineClip c;
    // The clip covers 0.1 to 0.6. The two waits in the loop stop at about 0.3 and 0.5, both inside
    // it, so the second wait shows whether the event fires again while the clip is still active.
    c.start = 0.1;
    c.duration = 0.5;
    auto clip = std::make_shared<game::GameCustomClip>();
    clip->mCustomContent_ = "Angel_Over";
    c.asset = clip;
    track->clips.push_back(c);
    asset->tracks.push_back(track);
    auto* d = Make("Cutscene")->AddComponent<engine::PlayableDirector>();
    d->playOnAwake = false;
    d->SetPlayableAsset(asset);
    for (int run = 0; run < 2; ++run) {
        gm->mTLOverTag = false;
        // A static flag that the first run leaves true. Clearing it here makes the check below
        // prove something for the second run as well.
        game::ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
        d->Play();
        RunSeconds(0.3);
        EXPECT_TRUE(gm->mTLOverTag) << run;
        // Cleared by hand in the middle of the clip: if the event fired on each frame, the flag
        // would be true again after the next wait.
        gm->mTLOverTag = false;
        RunSeconds(0.2);
        EXPECT_FALSE(gm->mTLOverTag) << "still in the clip, fired already; run " << run;
        EXPECT_TRUE(game::ChangeResolutionByCheckFPSLink::mCheckActived_);
        d->Stop();
    }
    // The shown name is written into the track's own copy of the clip, not into `c`, because
    // push_back copied it. It is a fixed prefix followed by the event's content.
    EXPECT_EQ(track->clips[0].displayName, "自定义事件:Angel_Over");
}

TEST_F(TimelineHooksTest, TheFirstRegistrationOfANameWinsAndOnlyItsOwnIsTakenBack) {
    engine::GameObject* a = Make("A");
    a->AddComponent<engine::PlayableDirector>()->playOnAwake = false;
    // The object is inactive while the component is added, so that TimeLineName is already filled
    // in when activation lets the component register itself. The same is done for B.
    a->SetActive(false);
    a->AddComponent<game::TimeLineRegister>()->TimeLineName = "Opening";
    a->SetActive(true);
    engine::GameObject* b = Make("B");
    b->SetActive(false);
    b->AddComponent<game::TimeLineRegister>()->TimeLineName = "Opening";
    b->SetActive(true);
    EXPECT_EQ(gm->GetTimeLinePlayerByName("Opening"), a->GetComponent<game::TimeLineRegister>());
    // B's name was refused, so destroying B must leave the entry of A alone. Removing by name
    // without comparing the owner would lose A's registration here.
    engine::Object::DestroyImmediate(b);
    EXPECT_EQ(gm->GetTimeLinePlayerByName("Opening"), a->GetComponent<game::TimeLineRegister>());
    engine::Object::DestroyImmediate(a);
    EXPECT_EQ(gm->GetTimeLinePlayerByName("Opening"), nullptr);
}

TEST_F(TimelineHooksTest, ABinderBindsStreamsToRegisteredObjectsByName) {
    auto* asset = engine::DataAsset::CreateInstance<engine::TimelineAsset>();
    // The track names are the left-hand keys of the binder's table below; tracks[0] and tracks[1]
    // in the checks follow this order.
    for (const char* name : {"Plane", "Camera"}) {
        auto track = std::make_shared<engine::ActivationTrack>();
        track->name = name;
        asset->tracks.push_back(track);
    }
    engine::GameObject* plane = Make("PlayerPlane");
    gm->RegisterGameObject("PlayerPlane", plane);
    engine::GameObject* g = Make("Cutscene");
    auto* d = g->AddComponent<engine::PlayableDirector>();
    d->playOnAwake = false;
    d->SetPlayableAsset(asset);
    auto* binder = g->AddComponent<game::TimeLineObjectBinder>();
    // Each pair is a track name and the name of a registered object. The second pair names an
    // object nobody registered and leaves its track unbound; the third names a track the asset
    // lacks and must not disturb the others.
    binder->mBindDataSaver_ = {{"Plane", "PlayerPlane"}, {"Camera", "NoSuchObject"}, {"Nope", "PlayerPlane"}};
    RunFrames(1);
    EXPECT_EQ(d->GetGenericBinding(asset->tracks[0].get()), plane);
    EXPECT_EQ(d->GetGenericBinding(asset->tracks[1].get()), nullptr);
}

// Signals reach registered handlers only, by name and with the kind of argument each takes; anything else is
// one line naming the timeline, the track and the name.
TEST_F(TimelineHooksTest, SignalsCallOnlyRegisteredHandlersWithTheirKindOfArgument) {
    auto* asset = engine::DataAsset::CreateInstance<engine::TimelineAsset>();
    asset->SetName("Stage3_Intro");
    auto track = std::make_shared<engine::SignalTrack>();
    track->name = "Switches";
    // All three signals are emitted at the same moment, so one short run covers the accepted call
    // and both refusals, and a refused one must not keep the others from being handled.
    for (const char* s : {"EnemyOff", "BadArgument", "Unknown"}) {
        auto m = std::make_shared<engine::SignalEmitter>();
        m->time = 0.1;
        m->signal = s;
        track->markers.push_back(m);
    }
    asset->tracks.push_back(track);
    game::Enemy* enemy = nullptr;
    {
        engine::GameObject* e = Make("Enemy");
        e->AddComponent<game::EnemyInfomation>();
        enemy = e->AddComponent<game::Enemy>();
        // Starts as true so that the int argument "0" makes a visible change to false.
        enemy->mUpdateLiveTime_ = true;
    }
    engine::GameObject* g = Make("Cutscene");
    auto* receiver = g->AddComponent<engine::SignalReceiver>();
    using Kind = engine::SignalReaction::ArgumentKind;
    receiver->AddReaction("EnemyOff", "Enemy.ControlUpdateLiveTime", "0", Kind::Int, enemy);
    // The flag can't show this refusal, since 0.5 cut to an int would also switch it off. The log
    // line checked below is what tells the two apart.
    receiver->AddReaction("BadArgument", "Enemy.ControlUpdateLiveTime", "0.5", Kind::Float, enemy);
    receiver->AddReaction("Unknown", "Application.Quit");
    auto* d = g->AddComponent<engine::PlayableDirector>();
    d->playOnAwake = false;
    d->SetPlayableAsset(asset);
    // The track is bound to the object that carries the receiver; this is how the emitted signals
    // find their reactions.
    d->SetGenericBinding(track.get(), g);
    d->Play();
    RunSeconds(0.2);
    EXPECT_FALSE(enemy->mUpdateLiveTime_) << "the int switch reached its enemy";
    EXPECT_EQ(log.Count("(timeline \"Stage3_Intro\", track \"Switches\"): signal \"BadArgument\" passes float to "
                        "the handler \"Enemy.ControlUpdateLiveTime\", which takes int"),
              1u)
        << log.Text();
    EXPECT_EQ(log.Count("signal \"Unknown\" names the handler \"Application.Quit\", which is not registered"), 1u);
    // Timelines refer to handlers by these strings, so renaming one breaks the data without a
    // compile error. This list holds the names in place.
    for (const char* name :
         {"TimelineCallbacks.ClearLoopMapSystem", "TimelineChangeResolution.ChangeResolution",
          "ScrollMapObject.PlayMusic", "WaveController.ControlAISystem", "Enemy.ControlBehaviourTree"})
        EXPECT_TRUE(engine::SignalReceiver::IsHandlerRegistered(name)) << name;
}

TEST_F(TimelineHooksTest, AResolutionChangeScalesTheNativeSize) {
    game::ScreenManager::GetInstance()->Init(1080, 1920, 60, engine::Rect{0, 0, 1080, 1920});
    auto* change = Make("Cutscene")->AddComponent<game::TimelineChangeResolution>();
    RunFrames(1);
    // A factor of the size given to Init: 1080 * 0.75 = 810 and 1920 * 0.75 = 1440. The checks
    // wait one frame for the new size.
    change->ChangeResolution(0.75f);
    RunFrames(1);
    EXPECT_EQ(engine::Screen::width(), 810);
    EXPECT_EQ(engine::Screen::height(), 1440);
    // A factor of 0 would give a 0 by 0 screen. It is refused with one log line and the previous
    // 810 stays.
    change->ChangeResolution(0);
    RunFrames(1);
    EXPECT_EQ(engine::Screen::width(), 810) << "no screen of nothing";
    EXPECT_EQ(log.Count("gives no screen"), 1u);
}

// The first battle's cut scenes, which the controller makes from their packaged rigs, end with their signals.
TEST_F(TimelineHooksTest, TheFirstBattlesCutScenesEndWithTheirSignals) {
    for (const std::string name : {"CamRig_Stage0", "CamRig_PlayerTransform"}) {
        engine::GameObject* rig =
            engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("ScenePrefab/CamRig/" + name));
        ASSERT_NE(rig, nullptr) << name;
        // The flag may still be true from the previous rig, so it is cleared before each play;
        // only this rig's own signal can then satisfy the check.
        gm->mTLOverTag = false;
        gm->PlayTimeLine(name);
        ASSERT_NE(gm->GetTimeLinePlayerByName(name), nullptr) << name;
        RunSeconds(3.1);
        EXPECT_TRUE(gm->mTLOverTag) << name;
        // Destroying the rig has to take its registration back, otherwise the controller would
        // keep a name that leads to a destroyed object.
        engine::Object::DestroyImmediate(rig);
        EXPECT_EQ(gm->GetTimeLinePlayerByName(name), nullptr) << name;
    }
}

// The battle scene's angel supply circles between its marker and its jump until the supply window, opened by its
// "loopangel" event, sets "loopangel" to 1; then it runs on to its end.
class SupplyLoopTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        testsupport::SupplyDoneLater::shown = 0;
        res.emplace();
        // The temporary root holds just what this test needs: the packaged timeline, the scene's
        // own "SupplyAngel" node stored as a prefab, and a minimal set of UI registers. The real
        // data is used for the timeline, so its marker, jump and events are what is tested.
        res->Write("Timelines/SupplyAngel.json", testsupport::ReadPackagedText("Timelines/SupplyAngel.json"));
        res->Write("ScenePrefab/CamRig/SupplyAngel.prefab.json",
                   testsupport::PackagedSceneNode("Scene_Game", "SupplyAngel"));
        res->Write("VELKData/UI_LayerRegisterData.json",
                   R"({"$type": "UI_LayerRegisterData", "dataList_": [{"registName_": "PopUp"}]})");
        res->Write("VELKData/UI_WindowRegisterData.json", R"({"$type": "UI_WindowRegisterData", "dataList_": [
            {"registName_": "UI_Supply", "windowResourcePath_": "Win/Supply"}]})");
        res->Write("VELKData/UI_SceneRegisterData.json", R"({"$type": "UI_SceneRegisterData", "dataList_": []})");
        // The register above maps "UI_Supply" to this template. It holds a bare window plus the
        // fake component, so opening the window by its usual name ends in
        // SupplyDoneLater::ShowAngel.
        res->Write("Win/Supply.json", R"({"name": "UI_Supply", "rect": {}, "components": [
            {"$type": "UI_Window", "autoRegister_": false}, {"$type": "SupplyDoneLater"}]})");
        // Comes after the files above are written, so that the registers and the window template
        // are in place when the UI manager initialises and the scene is loaded.
        game::UI_Manager::OnInitializeLoad();
        engine::SceneManager::RegisterScene("Battle", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Battle");
        RunFrames(1);
    }
    std::optional<testsupport::TempResRoot> res;
};

TEST_F(SupplyLoopTest, TheAngelSupplyLoopsUntilTheWindowSetsItsValue) {
    engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("ScenePrefab/CamRig/SupplyAngel"));
    // Set before playing, so that the loop starts from a known value other than the 1 that ends
    // it.
    TimeLineManger::GetInstance().SetControlValue("loopangel", 0);
    gm->PlayTimeLine("Angel");
    game::ITimelineDirector* angel = gm->GetTimeLinePlayerByName("Angel");
    ASSERT_NE(angel, nullptr);
    // Without a jump the playhead would be near 2.1 by now. A time below 1.5 while still playing
    // means that it went back at least once.
    RunSeconds(2.1);
    EXPECT_EQ(testsupport::SupplyDoneLater::shown, 1);
    EXPECT_LT(angel->GetTime(), 1.5) << "jumped back to the marker";
    EXPECT_TRUE(angel->IsPlaying());
    // Cleared here so that the check below sees only what the timeline does after it has left the
    // loop.
    gm->mTLOverTag = false;
    // The window was open by 2.1 s, so its two-second wait ends by about 4.1 s. Running to 4.6 s
    // leaves time for the jump to be refused and the closing event to fire.
    RunSeconds(2.5);
    EXPECT_EQ(TimeLineManger::GetInstance().GetControlValue("loopangel"), 1);
    EXPECT_TRUE(gm->mTLOverTag) << "ran on to \"Angel_Over\"";
    EXPECT_EQ(testsupport::SupplyDoneLater::shown, 1) << "the offer opens.once";
}

}  // namespace
