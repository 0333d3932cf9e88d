/*
 * Plays small timelines written as JSON and checks which markers, signals, clip callbacks and
 * bindings take effect, and in what order. Custom clip, mixer and track types log their callbacks
 * to one global list, and the fixture's signal handler and marker listener write to the same list,
 * so a single vector shows how the calls interleave. Most tests build a director through the
 * fixture, call Play and then run frames of 0.25 s, a step that lands exactly on the marker and
 * clip times. The list outlives a test, so it is cleared before use.
 */
#include "platform/anim/ActivationTrack.h"
#include "platform/anim/AudioTrack.h"
#include "platform/anim/Playable.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::timeline_test {

// Every call a custom clip or mixer gets, with the timeline frame it came in.
std::vector<std::string> g_calls;

// Writes its label and the callback to g_calls. Start and stop carry no time, while the others
// carry the director's time.
class RecordBehaviour : public PlayableBehaviour {
public:
    std::string label;
    void OnGraphStart(Playable&) override { g_calls.push_back(label + " start"); }
    void OnGraphStop(Playable&) override { g_calls.push_back(label + " stop"); }
    void OnBehaviourPlay(Playable& p, const FrameData&) override { Log("play", p); }
    void OnBehaviourPause(Playable& p, const FrameData&) override { Log("pause", p); }
    void ProcessFrame(Playable& p, const FrameData& f, Object*) override {
        // A clip at full weight stays silent here, so ordinary frames do not flood the list; only
        // blended frames are logged.
        if (f.weight < 1) Log(fmt::format("weight {:.2f}", f.weight), p);
    }

private:
    void Log(const std::string& what, Playable& p) {
        // The time is read from the director at the moment of the call. A clip paused by a loop
        // therefore reports the time after the wrap, "c pause @0.00", rather than 2.00.
        g_calls.push_back(fmt::format("{} {} @{:.2f}", label, what, p.director()->time()));
    }
};

class RecordClip : public PlayableAsset {
public:
    std::string label;
    // Makes a new behaviour per call and copies the label into it, so the behaviour does not
    // depend on the asset afterwards.
    std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&, GameObject*) const override {
        auto b = std::make_shared<RecordBehaviour>();
        b->label = label;
        return b;
    }
    static void Reflect(TypeBuilder<RecordClip>& t) {
        t.Base<PlayableAsset>();
        // Exposes the label to the loader, which is how "label": "c" in the JSON reaches the clip.
        t.Field("label", &RecordClip::label);
    }
};

// Its mixer logs the input weights whenever they change.
class RecordMixer : public PlayableBehaviour {
public:
    // The last text logged. It starts empty and the built text never is, so the first frame is
    // always logged.
    std::string last;
    void ProcessFrame(Playable& p, const FrameData&, Object* playerData) override {
        // Starts with the name of the bound object, so a log line also proves that the track's
        // binding reached its mixer.
        std::string w = playerData ? playerData->name() + ":" : std::string("unbound:");
        for (int i = 0; i < p.GetInputCount(); ++i) w += fmt::format(" {:.1f}", p.GetInputWeight(i));
        if (w != last) g_calls.push_back("mixer " + w);
        last = w;
    }
};

class RecordTrack : public TrackAsset {
public:
    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector&, GameObject*, int) const override {
        return std::make_shared<RecordMixer>();
    }
    // Tells the director that this track is bound to a GameObject.
    const std::type_info& outputType() const override { return typeid(GameObject); }
    static void Reflect(TypeBuilder<RecordTrack>& t) { t.Base<TrackAsset>(); }
};

}  // namespace engine::timeline_test

// Registration under the base type lets the "$type" names RecordClip and RecordTrack in the JSON
// below be resolved.
ENGINE_REGISTER_RECORD(engine::PlayableAsset, engine::timeline_test::RecordClip)
ENGINE_REGISTER_RECORD(engine::TrackAsset, engine::timeline_test::RecordTrack)

namespace engine::timeline_test {
namespace {

// 2 s: markers at 0.5 ("half") and 1.5 (signal "boss"); a custom clip on [1, 2).
constexpr const char* kCutscene = R"({"$type": "TimelineAsset", "fixedDuration": 2, "durationMode": "FixedLength",
  "markers": [{"$type": "Marker", "time": 0.5, "name": "half"}],
  "tracks": [
    {"$type": "SignalTrack", "name": "Signals", "markers": [{"$type": "SignalEmitter", "time": 1.5, "signal": "boss"}]},
    {"$type": "RecordTrack", "name": "Custom", "clips": [{"start": 1, "duration": 1, "asset": {"$type": "RecordClip", "label": "c"}}]}]})";

class TimelineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        g_calls.clear();
        res.Write("Timelines/Cutscene.json", kCutscene);
        // The handler expects an int and std::get throws for another kind, so the reaction that
        // names it has to be added with ArgumentKind::Int.
        SignalReceiver::RegisterHandler("Test.Boss", [](SignalReceiver&, const MessageArg& a) {
            g_calls.push_back("boss signal " + std::to_string(std::get<int>(a)));
        });
    }
    void TearDown() override {
        // Handlers are registered by name through a static call, not on a receiver, so this one is
        // removed by hand before the next test.
        SignalReceiver::UnregisterHandler("Test.Boss");
        testsupport::EngineTest::TearDown();
    }
    // Builds an object that carries both the signal receiver and the director, loads the cutscene
    // and binds both tracks to that object. It does not start playback; the test calls Play
    // itself.
    PlayableDirector* MakeDirector(PlayableDirector::DirectorWrapMode wrap) {
        GameObject* g = Make("Cutscene");
        auto* receiver = g->AddComponent<SignalReceiver>();
        // The argument is given as text and arrives in the handler as the int 7, which gives "boss
        // signal 7".
        receiver->AddReaction("boss", "Test.Boss", "7", SignalReaction::ArgumentKind::Int);
        auto* d = g->AddComponent<PlayableDirector>();
        d->playOnAwake = false;
        d->extrapolationMode = wrap;
        d->SetPlayableAsset(Resources::Load<TimelineAsset>("Timelines/Cutscene"));
        const TimelineAsset* asset = d->playableAsset().get();
        // The signal track is bound to the object that holds the receiver; that is how the emitter
        // at 1.5 s reaches the "boss" reaction.
        d->SetGenericBinding(asset->FindTrack("Signals"), g);
        d->SetGenericBinding(asset->FindTrack("Custom"), g);
        d->markerReached.Add([d](const Marker& m, const TrackAsset*) {
            // The emitter has no name in the JSON, so it is logged as "signal", while the plain
            // marker shows its own name.
            g_calls.push_back(fmt::format("marker {} @{:.2f}", m.name.empty() ? "signal" : m.name, d->time()));
        });
        return d;
    }
    testsupport::TempResRoot res;
};

TEST_F(TimelineTest, WrapModesAtTheEnd) {
    struct Case {
        PlayableDirector::DirectorWrapMode wrap;
        double time;  // after 2.5 s of playback at 0.25 s frames
        PlayableDirector::PlayState state;
        int halfMarkers;
    };
    // Ten frames of 0.25 s pass the 2 s end by 0.5 s. None stops and rewinds to 0, Hold stays at 2
    // and still counts as playing, and Loop arrives at 0.5 again, which fires "half" a second
    // time.
    const Case cases[] = {{PlayableDirector::DirectorWrapMode::None, 0, PlayableDirector::PlayState::Paused, 1},
                          {PlayableDirector::DirectorWrapMode::Hold, 2, PlayableDirector::PlayState::Playing, 1},
                          {PlayableDirector::DirectorWrapMode::Loop, 0.5, PlayableDirector::PlayState::Playing, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        g_calls.clear();
        PlayableDirector* d = MakeDirector(c.wrap);
        d->Play();
        RunFrames(10, 0.25);
        EXPECT_DOUBLE_EQ(d->time(), c.time);
        EXPECT_EQ(d->state(), c.state);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), fmt::format("marker half @0.50")), c.halfMarkers);
        // The director is destroyed before the next case, so it can not add its own calls to the
        // list.
        Object::DestroyImmediate(d->gameObject());
    }
}

TEST_F(TimelineTest, MarkersSignalsAndCustomClipCallsInOrder) {
    PlayableDirector* d = MakeDirector(PlayableDirector::DirectorWrapMode::Loop);
    d->Play();
    RunFrames(10, 0.25);  // 2.5 s: once round and half again
    d->Stop();
    // The clip covers [1, 2), so it plays at 1.00 and pauses when 2.0 wraps to 0. Within a frame
    // the clip callback comes before the mixer sees the new weight, and the marker listener hears
    // of the signal before the receiver runs its handler.
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "c start",
                           "mixer Cutscene: 0.0",
                           "marker half @0.50",
                           "c play @1.00",
                           "mixer Cutscene: 1.0",
                           "marker signal @1.50",
                           "boss signal 7",
                           "c pause @0.00",
                           "mixer Cutscene: 0.0",
                           "marker half @0.50",
                           "c stop",
                       }));
}

TEST_F(TimelineTest, SettingTheTimeSkipsMarkersAndLoopsReArmThem) {
    PlayableDirector* d = MakeDirector(PlayableDirector::DirectorWrapMode::Loop);
    d->Play();
    RunFrames(1, 0.25);
    // The jump goes from 0.25 to 1.75, and neither the marker at 0.5 nor the signal at 1.5 may
    // fire for it.
    d->SetTime(1.75);  // jumps over "half" and the signal
    RunFrames(1, 0.25);
    EXPECT_DOUBLE_EQ(d->time(), 0);  // 2.0 wraps to the start
    // Two more frames reach 0.5 in the new round, where "half" fires although the jump passed it
    // in the first.
    RunFrames(2, 0.25);
    std::vector<std::string> markers;
    // Searching from position 0 tests for a prefix, which leaves out the mixer, clip and handler
    // lines.
    for (const auto& c : g_calls)
        if (c.rfind("marker", 0) == 0) markers.push_back(c);
    EXPECT_EQ(markers, (std::vector<std::string>{"marker half @0.50"}));
}

TEST_F(TimelineTest, ASignalNamingAnUnregisteredHandlerIsLoggedAndSkipped) {
    PlayableDirector* d = MakeDirector(PlayableDirector::DirectorWrapMode::None);
    // This is a second reaction to the same signal. The one from MakeDirector must still run once,
    // and the unregistered name must cost one error and nothing else.
    d->GetComponent<SignalReceiver>()->AddReaction("boss", "Quit.Application");
    d->Play();
    RunFrames(8, 0.25);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "boss signal 7"), 1);
    EXPECT_EQ(log.ErrorCount(), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("\"Quit.Application\", which is not registered")) << log.Text();
}

TEST_F(TimelineTest, ManualDirectorsMoveOnlyWhenDrivenAndBindingsGoByStreamName) {
    res.Write("Timelines/Show.json", R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "ActivationTrack", "name": "Banner", "postPlaybackState": "Inactive",
         "clips": [{"start": 0.5, "duration": 1}]},
        {"$type": "AudioTrack", "name": "Voice", "clips": [{"start": 0, "duration": 1,
          "asset": {"$type": "AudioPlayableAsset", "clip": {"$asset": "Sounds/voice"}}}]}]})");
    res.Write("Sounds/voice.json", R"({"$type": "AudioClip", "length": 1})");
    GameObject* g = Make("Show");
    GameObject* banner = Make("Banner");
    auto* voice = Make("Voice")->AddComponent<AudioSource>();
    auto* d = g->AddComponent<PlayableDirector>();
    d->playOnAwake = false;
    d->timeUpdateMode = PlayableDirector::DirectorUpdateMode::Manual;
    d->SetPlayableAsset(Resources::Load<TimelineAsset>("Timelines/Show"));
    ASSERT_EQ(d->outputs().size(), 2u);
    // Tracks are matched by the type they want. The type_info objects are compared by value, as
    // equal types need not share an address, and the cast to Object* gives both arms of the
    // conditional one type.
    for (const PlayableBinding& b : d->outputs())
        d->SetGenericBinding(b.sourceObject,
                             *b.outputTargetType == typeid(AudioSource) ? static_cast<Object*>(voice) : banner);
    // With no fixed duration the length comes from the last clip end: the banner's 0.5 + 1 = 1.5.
    EXPECT_DOUBLE_EQ(d->duration(), 1.5);
    d->Play();
    RunFrames(5);
    EXPECT_DOUBLE_EQ(d->time(), 0);  // manual: nothing moves by itself
    d->Advance(0.25);
    EXPECT_TRUE(voice->isPlaying()) << log.Text();
    EXPECT_FALSE(banner->activeSelf());
    d->SetTime(0.75);
    // SetTime alone only moves the time; Evaluate then applies the tracks at 0.75, inside the
    // banner's clip.
    d->Evaluate();
    EXPECT_TRUE(banner->activeSelf());
    // This reaches 1.25, past the voice clip's end at 1. No frame runs between these calls, so the
    // source can not have run out by itself: the track stopped it.
    d->Advance(0.5);
    EXPECT_FALSE(voice->isPlaying());

    // The track's post-playback state is "Inactive", so a banner still bound would be switched off
    // by the stop.
    d->ClearGenericBinding(d->playableAsset()->FindTrack("Banner"));
    d->Stop();
    EXPECT_TRUE(banner->activeSelf());  // unbound before the stop: left as it was
}

TEST_F(TimelineTest, ADamagedTimelineLogsOneLineAndNeverPlays) {
    res.Write("Timelines/Bad.json", R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "SignalTrack", "name": "S"}, {"$type": "LaserTrack", "name": "L"}]})");
    GameObject* g = Make("Bad");
    auto* d = g->AddComponent<PlayableDirector>();
    d->SetPlayableAsset(Resources::Load<TimelineAsset>("Timelines/Bad"));
    d->Play();
    // The valid signal track beside the unknown one does not rescue the timeline: Play leaves the
    // director paused, and the failed load accounts for the one error.
    EXPECT_EQ(d->state(), PlayableDirector::PlayState::Paused);
    EXPECT_EQ(log.ErrorCount(), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("unknown track type \"LaserTrack\"")) << log.Text();
}

}  // namespace
}  // namespace engine::timeline_test
