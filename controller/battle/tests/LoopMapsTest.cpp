/*
 * Runs the change from one scrolling map to the next and checks its timing, its signals and the
 * bundle calls behind it. A change waits its delay, flies the plane to the middle, plays the
 * reload timeline and gives control back, even when that timeline never stops or does not load.
 * The fake map and the fake bundles write into one shared call list, so the order between them can
 * be compared.
 */
#include "controller/links/BundleContainer.h"
#include "controller/links/ILoopMapSystem.h"
#include "platform/engine/Time.h"
#include "tests/support/BattleFlowTest.h"
#include "tests/support/GameDataBuilder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr const char* kTimelinePrefab = "ScenePrefab/CamRig/ScrollMap_Reload_Timeline.prefab.json";
constexpr const char* kTimelineAsset = "ScenePrefab/CamRig/ScrollMap_Reload.json";

// The scenery's looping background: records what it is given.
struct FakeLoopMap : engine::Behaviour, ILoopMapSystem {
    testsupport::Calls* calls = nullptr;
    float rate = 1;
    // Reports failure for a null asset, as no map can be shown from it.
    bool SetLoopMapDataAsset(engine::Object* asset) override {
        calls->push_back(fmt::format("SetLoopMapDataAsset({})", asset ? asset->name() : "null"));
        return asset != nullptr;
    }
    void Refresh(engine::Transform* start) override {
        calls->push_back(std::string("Refresh(") + (start ? "start" : "null") + ")");
    }
    void ClearLoopMapDataAsset() override {}
    bool HasLoopMapDataAsset() const override { return true; }
    void AllClear() override {}
    engine::Vector3 Speed() const override { return {}; }
    void SetSpeed(const engine::Vector3&) override {}
    float SpeedChangeRate() const override { return rate; }
    void SetSpeedChangeRate(float r) override { rate = r; }
    engine::Transform* LoopMapSlot() const override { return nullptr; }
};

// A battle's bundle whose map bundles answer an asset named after the key.
class MapBundles : public BundleContainer {
public:
    explicit MapBundles(testsupport::Calls* calls) : calls_(calls) {}
    engine::GameObject* LoadActivityGameObject(const std::string&) override { return nullptr; }
    // Answers at once with null, within the call itself.
    void LoadGameObject(const std::string&, std::function<void(engine::GameObject*)> result) override {
        if (result) result(nullptr);
    }
    engine::Object* LoadMapBundle(const std::string& key, const std::string& path) override {
        calls_->push_back(fmt::format("LoadMapBundle({},{})", key, path));
        // The key goes into the name, so "SetLoopMapDataAsset(map1)" proves that the asset loaded
        // under key 1 is the one handed over.
        engine::GameObject* asset = engine::GameObject::Create("map" + key);
        return asset;
    }
    void UnLoadMapBundle(const std::string& key) override { calls_->push_back("UnLoadMapBundle(" + key + ")"); }
    void UnInit() override {}

private:
    testsupport::Calls* calls_;
};

class LoopMaps : public testsupport::BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        // nextMaps goes up with each next-map signal, which tells a real swap from a change that
        // merely ended.
        gm->SetTimelineCallbacks(std::make_unique<testsupport::CountingNextMap>(&nextMaps));
        testsupport::ForwardNextMapSignal();
        gm->SetmGameState_(State::ePlaying);
    }
    // Puts the game's own timeline files into the test's resources. Tests that need a broken or
    // absent timeline leave this out.
    void PackagedTimeline() {
        res.Write(kTimelinePrefab, testsupport::ReadPackagedText(kTimelinePrefab));
        res.Write(kTimelineAsset, testsupport::ReadPackagedText(kTimelineAsset));
    }
    int nextMaps = 0;
};

TEST_F(LoopMaps, TheHandOverWaitsItsDelayThenThePackagedTimelineSwapsTheMapOnce) {
    PackagedTimeline();
    // The combo and the clip index start above zero, so the zeros checked later show that the swap
    // reset them.
    gm->SetLevelCombo(6);
    gm->mMulitClipIndex_ = 2;
    gm->LinkToNextScrollMap(4);
    // Just short of the 4 s delay.
    RunSeconds(3.9);
    EXPECT_EQ(gm->GetGameState(), State::ePlaying) << "nothing before the delay";
    // The plane flies to the middle for 2 s, then the timeline plays.
    ASSERT_TRUE(RunUntil([&] { return nextMaps > 0; }, 60 * 8));
    EXPECT_EQ(gm->mMulitClipIndex_, 0);
    EXPECT_EQ(gm->GetLevelCombo(), 0);
    ASSERT_TRUE(RunUntil([&] { return gm->GetGameState() == State::ePlaying; }, 60 * 4));
    // Time for a late second signal to show up; the count must still be 1.
    RunSeconds(3);
    EXPECT_EQ(nextMaps, 1);
    // The timeline ended by itself and was not cut off by the time limit.
    EXPECT_FALSE(log.Contains("did not stop"));
}

TEST_F(LoopMaps, AReloadTimelineThatNeverStopsGivesUpAfterItsLimit) {
    // Without a director, ten seconds of real time; the map change still ends and control comes back.
    res.Write(kTimelinePrefab, R"({"name": "ScrollMap_Reload_Timeline", "components": []})");
    gm->NextEndlessMap(0);
    const double start = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("no director did not stop"); }, 60 * 20));
    // The 2 s flight and the 10 s limit add up to 12 s, with 0.1 s allowed for the frame steps.
    EXPECT_GE(engine::Time::realtimeSinceStartup() - start, 2 + 10 - 0.1);
    ASSERT_TRUE(RunUntil([&] { return gm->GetGameState() == State::ePlaying; }, 10));
    // With no timeline to send the signal, the map is not swapped.
    EXPECT_EQ(nextMaps, 0);

    // No timeline at all: warned, and the battle goes on.
    log.Clear();
    // An empty resource root takes over here, so the prefab written above is not found either.
    testsupport::TempResRoot empty;
    gm->SetmGameState_(State::ePlaying);
    gm->NextEndlessMap(0);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("reload timeline: nothing loads"); }, 60 * 5));
    EXPECT_TRUE(RunUntil([&] { return gm->GetGameState() == State::ePlaying; }, 10));
}

TEST_F(LoopMaps, TheBattlesMapComesFromItsBundleByKeyAndAChangeUnloadsTheOldFirst) {
    engine::GameObject* holder = engine::GameObject::Create("LoopMapSystem");
    holder->AddComponent<FakeLoopMap>()->calls = &calls;
    gm->RegisterGameObject("LoopMapSystem", holder);
    gm->bundleContainer = std::make_shared<MapBundles>(&calls);

    gm->mGameModeType_ = Mode::eEndlessMode;
    gm->mAllEndlessMapPathList_ = {"Maps/M0", "Maps/M1", "Maps/M2"};
    // In endless mode the index is both the bundle key and the place in the path list: 1 gives key
    // "1" and "Maps/M1".
    gm->mEndlessMapIndex_ = 1;
    Take();
    gm->InitLoopMapSystem();
    EXPECT_EQ(Take(), (testsupport::Calls{"LoadMapBundle(1,Maps/M1)", "SetLoopMapDataAsset(map1)", "Refresh(null)"}));
    // The index already says 2 when the refresh runs, yet key 1 is unloaded, so the controller has
    // to remember the key it loaded and not work it out from the index.
    gm->mEndlessMapIndex_ = 2;
    gm->RefreshLoopMapSystem("Maps/M2");
    EXPECT_EQ(Take(), (testsupport::Calls{"UnLoadMapBundle(1)", "LoadMapBundle(2,Maps/M2)", "SetLoopMapDataAsset(map2)",
                                          "Refresh(null)"}));

    // An honor-road level past the show table uses its row there, and keeps its own index.
    testsupport::GameDataBuilder vorn(true);
    // Rows 0 to 49 exist. Level 205 lies past them and lands on row 5, the remainder of 205
    // divided by 50.
    for (int r = 0; r < 50; ++r) vorn.Row(73, r, fmt::format("HR{0},Maps/HR{0},,,", r));
    gm->mEditorDataVorn_ = vorn.Build();
    ASSERT_TRUE(gm->mEditorDataVorn_);
    gm->mGameModeType_ = Mode::eHonorRoadMode;
    gm->mCurrentHonorRoadStageIndex_ = 205;
    // No unload is expected, although map 2 was loaded before: setting up a map does not release
    // the last one, only a refresh does.
    gm->InitLoopMapSystem();
    EXPECT_EQ(Take(), (testsupport::Calls{"LoadMapBundle(5,Maps/HR5)", "SetLoopMapDataAsset(map5)", "Refresh(null)"}));
    EXPECT_EQ(gm->mCurrentHonorRoadStageIndex_, 205);
}

TEST_F(LoopMaps, AScrollingMapsEndOpensTheResultsAfterItsDelay) {
    gm->EndTheScrollMapMode(7);
    // Stops just before the 7 s delay ends, so a window that opens early is caught.
    RunSeconds(6.9);
    EXPECT_FALSE(Window("UI_GameOver"));
    EXPECT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }, 60 * 6));
}

}  // namespace
}  // namespace game
