// The looping map on its packaged asset (LoopMaps/Stage2Loop: three clips 8 high, starting at y -6, moving
// 0.02 a frame, recycled at y -14), its decorations, spliced clips and the background colour blend.
#include "battle/scenery/BackgroundColorAnimator.h"
#include "battle/scenery/EnemyPlaceHolder.h"
#include "battle/scenery/LoopMapClip.h"
#include "battle/scenery/LoopMapDataAsset.h"
#include "battle/scenery/LoopMapRandomShowObject.h"
#include "battle/scenery/LoopMapSystem.h"
#include "controller/battle/ControllerTimelineCallbacks.h"
#include "controller/links/ITimelineCallbacks.h"
#include "controller/links/ITimelineDirector.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "tests/support/ControllerTest.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using game::GameManager;
using game::LoopMapSystem;

// Tests build a map with Map(), move it with RunFrames and compare Heights with positions worked
// out by hand. They read the map's members directly, so a change to the order of the clip list
// shows up here.
class LoopMapTest : public testsupport::ControllerTest {
protected:
    // Refresh lays the clips out at once, so callers read positions before any frame has run; the
    // asset must be set first. Registering the object under this name lets code that holds only
    // the game manager look the map up.
    LoopMapSystem* Map(const char* asset = "LoopMaps/Stage2Loop") {
        engine::GameObject* go = Make("LoopMapSystem");
        gm->RegisterGameObject("LoopMapSystem", go);
        auto* map = go->AddComponent<LoopMapSystem>();
        EXPECT_TRUE(map->SetLoopMapDataAsset(engine::Resources::Load(asset).get()));
        map->Refresh(nullptr);
        return map;
    }
    // Heights come in list order, not sorted, so index 0 remains the same clip after it is
    // recycled. An empty reference gives -999, which fails a comparison instead of dereferencing
    // null.
    static std::vector<float> Heights(const LoopMapSystem& map) {
        std::vector<float> out;
        for (const auto& clip : map.mMapClipObjects_) out.push_back(clip ? clip->transform()->position().y : -999);
        return out;
    }
};

TEST_F(LoopMapTest, TheChainIsLaidFromItsStartPointByTheJoins) {
    LoopMapSystem* map = Map();
    ASSERT_EQ(map->mMapClipObjects_.size(), 3u);
    // The start at -6 plus half a clip of 8 gives -2, and the next two follow 8 apart at 6 and 14.
    EXPECT_EQ(Heights(*map), (std::vector<float>{-2, 6, 14}));
    EXPECT_FLOAT_EQ(map->mMapClipObjects_[0]->transform()->position().z, 1);
    ASSERT_NE(map->LoopMapSlot(), nullptr);
    EXPECT_EQ(map->LoopMapSlot()->name(), "LoopMapSlot");
}

// Each clip's holders and decorations stand where its template puts them, apart from one another: a template
// the reader only partly understood would leave them all at the clip's origin.
TEST_F(LoopMapTest, TheClipsReadCleanlyAndPlaceTheirMarkersApart) {
    LoopMapSystem* map = Map();
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    for (const auto& clip : map->mMapClipObjects_) {
        ASSERT_TRUE(clip);
        std::set<std::pair<float, float>> spots;
        int markers = 0;
        const auto note = [&](const engine::Component* c) {
            ++markers;
            spots.insert({c->transform()->localPosition().x, c->transform()->localPosition().y});
        };
        // Passing true takes in inactive children, which matters because a roll can switch a
        // decoration off. Both kinds go into one set, so a holder standing on a decoration is
        // caught too.
        for (const auto* h : clip->GetComponentsInChildren<game::EnemyPlaceHolder>(true)) note(h);
        for (const auto* d : clip->GetComponentsInChildren<game::LoopMapRandomShowObject>(true)) note(d);
        EXPECT_GE(markers, 2) << clip->name();
        EXPECT_EQ(static_cast<int>(spots.size()), markers) << clip->name();
        EXPECT_FALSE(spots.count({0.0f, 0.0f})) << clip->name();
    }
}

// The lowest clip crosses the line and goes above the highest, the list keeping its order 0, 1, 2: each
// recycled clip follows its predecessor in the list (clip 0 the last one).
TEST_F(LoopMapTest, AClipPastTheLineJumpsAboveTheChainAndTheOrderStays) {
    LoopMapSystem* map = Map();
    const std::vector<engine::Ref<engine::GameObject>> order = map->mMapClipObjects_;
    // 595 × 0.02 = 11.9 takes clip 0 from -2 to -13.9, just short of the line at -14.
    RunFrames(595);
    EXPECT_NEAR(Heights(*map)[0], -13.9f, 1e-3) << "not yet";
    // After 605 frames the map has scrolled 12.1. Clip 2 stands at 14 - 12.1 = 1.9, so the
    // recycled clip 0 belongs at 9.9.
    RunFrames(10);
    const auto h = Heights(*map);
    EXPECT_NEAR(h[0], h[2] + 8, 1e-3) << "clip 0 follows clip 2";
    EXPECT_EQ(map->mMapClipObjects_, order);
    // After 1005 frames the scroll is 20.1, and clip 1, which began at 6, has crossed -14 in its
    // turn. Clip 0 is back down at 1.9, so clip 1 lands at 9.9.
    RunFrames(400);
    const auto k = Heights(*map);
    EXPECT_NEAR(k[1], k[0] + 8, 1e-3) << "clip 1 follows clip 0";
    EXPECT_NEAR(map->LoopMapSlot()->localPosition().y, -0.02f * 1005, 1e-2) << "the slot scrolls with the map";
}

// Each case takes away a condition for recycling: downward movement, or a check on the axis the
// map moves along. The axis X case still sinks 20 units, from -2 to -22, well past -14, yet keeps
// its spacing.
TEST_F(LoopMapTest, AMapMovingUpOrStillOrCheckedOnAnotherAxisNeverRecycles) {
    struct Case {
        const char* name;
        engine::Vector3 speed;
        LoopMapSystem::CheckAxis axis;
    };
    const Case cases[] = {{"moving up", {0, 0.02f, 0}, LoopMapSystem::CheckAxis::Y},
                          {"standing", {0, 0, 0}, LoopMapSystem::CheckAxis::Y},
                          {"axis X", {0, -0.02f, 0}, LoopMapSystem::CheckAxis::X}};
    for (const Case& c : cases) {
        LoopMapSystem* map = Map();
        map->SetSpeed(c.speed);
        map->mCheckAxis_ = c.axis;
        RunFrames(1000);
        const auto h = Heights(*map);
        EXPECT_NEAR(h[1] - h[0], 8, 1e-3) << c.name;
        EXPECT_NEAR(h[2] - h[1], 8, 1e-3) << c.name;
        EXPECT_NEAR(h[0], -2 + c.speed.y * 1000, 1e-2) << c.name;
        engine::Object::DestroyImmediate(map->gameObject());
    }
}

// A frame long enough for every clip to pass recycles the last one and then lays the chain out again.
TEST_F(LoopMapTest, AFrameInWhichEveryClipPassesLaysTheChainOutAgain) {
    LoopMapSystem* map = Map();
    // The rate multiplies the asset's speed: 3000 × 0.02 = 60. One frame takes the clips to -62,
    // -54 and -46, all below -14, so no clip is left in place to stack the others on.
    map->SetSpeedChangeRate(3000);  // 60 a frame
    RunFrames(1);
    EXPECT_EQ(Heights(*map), (std::vector<float>{-2, 6, 14}));
}

TEST_F(LoopMapTest, ADecorationShowsWithChanceOneMinusItsRate) {
    auto* d = Make("Decoration")->AddComponent<game::LoopMapRandomShowObject>();
    struct Case {
        float rate, draw;
        bool shown;
    };
    for (const Case c : {Case{1, 0.999f, false}, Case{1, 1, true}, Case{0, 0, true}, Case{0.5f, 0.49f, false},
                         Case{0.5f, 0.5f, true}}) {
        d->mShowRate_ = c.rate;
        d->Roll(c.draw);
        EXPECT_EQ(d->gameObject()->activeSelf(), c.shown) << c.rate << " " << c.draw;
    }
}

TEST_F(LoopMapTest, ASplicedClipStopsTheMapAndGlidesItUntilTheClipArrives) {
    LoopMapSystem* map = Map();
    engine::GameObject* plain = Make("NotAClip");
    // Tried while the map still scrolls, so the two checks after it show that a refused template
    // neither adds an entry nor stops the map.
    map->InsertMapClip(plain, {0, 0, 0}, 1, engine::Ease::Linear);
    EXPECT_EQ(map->mMapClipObjects_.size(), 3u) << "a template without a clip changes nothing";
    EXPECT_FLOAT_EQ(map->Speed().y, -0.02f);
    engine::GameObject* special = engine::Resources::Load<engine::GameObject>("LoopMaps/Clips/Clip1").get();
    // The new clip is appended to the list, hence index 3, and starts one clip height above the
    // highest: 14 + 8 = 22. From there it has 1 s to reach y 3.
    map->InsertMapClip(special, {0, 3, 1}, 1, engine::Ease::Linear);
    ASSERT_EQ(map->mMapClipObjects_.size(), 4u);
    EXPECT_FLOAT_EQ(map->Speed().y, 0);
    engine::GameObject* inserted = map->mMapClipObjects_[3].get();
    EXPECT_NEAR(inserted->transform()->position().y, 22, 1e-4) << "above the highest clip";
    RunSeconds(1.05);
    EXPECT_NEAR(inserted->transform()->position().y, 3, 1e-3);
}

TEST_F(LoopMapTest, LayersScrollAtTheirOwnSpeedsAndARebuildReplacesThem) {
    LoopMapSystem* map = Map("LoopMaps/Parallax");
    ASSERT_TRUE(map->mMulitLayerSet_);
    ASSERT_EQ(map->mMulitLayerSet_->size(), 2u);
    // These references point into the current layer set, so they are good only until the Refresh
    // below rebuilds it.
    const auto& slow = (*map->mMulitLayerSet_)[0].mMapClipObjects_;
    const auto& fast = (*map->mMulitLayerSet_)[1].mMapClipObjects_;
    const float slowAt = slow[0]->transform()->position().y;
    const float fastAt = fast[0]->transform()->position().y;
    RunFrames(100);
    EXPECT_NEAR(slow[0]->transform()->position().y, slowAt - 1, 1e-3);
    EXPECT_NEAR(fast[0]->transform()->position().y, fastAt - 3, 1e-3);
    map->Refresh(nullptr);
    EXPECT_EQ(map->mMulitLayerSet_->size(), 2u);
}

TEST_F(LoopMapTest, BadMapsAreNamedAndLeaveTheMapAsItWas) {
    auto* empty = engine::DataAsset::CreateInstance<game::LoopMapDataAsset>();
    empty->SetName("EmptyMap");
    auto* noClip = engine::DataAsset::CreateInstance<game::LoopMapDataAsset>();
    noClip->SetName("PlainObjects");
    noClip->mLoopMapClipData_.emplace_back(Make("Rock"));
    engine::GameObject* go = Make("LoopMapSystem");
    auto* map = go->AddComponent<LoopMapSystem>();
    // An object of the wrong type is refused on setting, with a false return and a log line. The
    // other two maps have the right type but bad contents, so their messages are looked for after
    // Refresh.
    EXPECT_FALSE(map->SetLoopMapDataAsset(engine::Object::New<engine::Material>()));
    EXPECT_EQ(log.Count("is not a loop-map asset"), 1u);
    map->SetLoopMapDataAsset(empty);
    map->Refresh(nullptr);
    EXPECT_EQ(log.Count("EmptyMap: mLoopMapClipData_ holds no clip"), 1u) << log.Text();
    map->SetLoopMapDataAsset(noClip);
    map->Refresh(nullptr);
    EXPECT_EQ(log.Count("PlainObjects: clip 0 (Rock) of mLoopMapClipData_ has no LoopMapClip"), 1u) << log.Text();
    // Updating a map that has no clips must cope with having nothing to move.
    RunFrames(10);
}

TEST_F(LoopMapTest, TimelinesClearTheMapForGoodInEndlessModeAndSwitchItOffOtherwise) {
    for (const auto mode : {GameManager::GameModeType::eNormalMode, GameManager::GameModeType::eEndlessMode}) {
        LoopMapSystem* map = Map();
        gm->mGameModeType_ = mode;
        gm->TimelineCallbacks().ClearLoopMapSystem();
        EXPECT_FALSE(map->HasLoopMapDataAsset());
        RunFrames(1);
        // An emptied list and a list whose first object is gone both count as cleared; a reference
        // to a destroyed object reads as false.
        EXPECT_TRUE(map->mMapClipObjects_.empty() || !map->mMapClipObjects_[0]);
        // Both modes drop the asset, but only normal mode also deactivates the object.
        EXPECT_EQ(map->gameObject()->activeSelf(), mode == GameManager::GameModeType::eEndlessMode);
        engine::Object::DestroyImmediate(map->gameObject());
    }
}

// The packaged reload timeline of a map change: its signal reaches the controller's timeline callbacks once, and
// its director stops by itself, which is what the map change waits for.
TEST_F(LoopMapTest, ThePackagedReloadTimelineAsksForTheNextMapOnceAndStops) {
    struct CountingNextMap : game::ControllerTimelineCallbacks {
        int count = 0;
        void InitAndShowNextScrollMap() override { ++count; }
    };
    auto owned = std::make_unique<CountingNextMap>();
    // Taken before the move, because the manager owns the callbacks afterwards. The pointer is
    // good until they are replaced at the end of the test, so the count is read before that.
    CountingNextMap* callbacks = owned.get();
    gm->SetTimelineCallbacks(std::move(owned));
    const auto prefab = engine::Resources::Load<engine::GameObject>("ScenePrefab/CamRig/ScrollMap_Reload_Timeline");
    ASSERT_TRUE(prefab);
    engine::GameObject* timeline = engine::Object::Instantiate(prefab.get());
    auto* director = timeline->GetComponent<game::ITimelineDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsPlaying());
    // Three seconds at 60 frames a second leave room for an unwanted second signal to be counted,
    // as well as for the director to end.
    RunFrames(60 * 3);
    EXPECT_EQ(callbacks->count, 1);
    EXPECT_FALSE(director->IsPlaying());
    gm->SetTimelineCallbacks(nullptr);
}

// Each animator's step advances the one shared blend: two of them end a 1 s blend in half a second, and the
// one that ends it applies the exact target.
TEST_F(LoopMapTest, TwoColourAnimatorsEndTheSharedBlendInHalfTheTime) {
    using A = game::BackgroundColorAnimator;
    std::vector<engine::Material*> materials;
    for (int i = 0; i < 2; ++i) {
        materials.push_back(engine::Object::New<engine::Material>());
        Make("Background")->AddComponent<A>()->_material = materials.back();
    }
    A::ModifyValue to;
    to.Temperature = 6000;
    to.Hue = 30;
    A::SetValueOfAnimation(to, 1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(materials[1]->GetFloat("_Hue"), 30) << "the hue jumps";
    // That makes 29 frames with two steps of 1/60 s each, 58/60 s in all, just short of the 1 s
    // blend. Two more frames bring it to 62/60 and end it.
    RunFrames(28);
    EXPECT_TRUE(A::bRunning());
    RunFrames(2);
    EXPECT_FALSE(A::bRunning());
    // The animator whose step ends the blend holds exactly 6000, while the other may keep the
    // value of its previous step. Hence at least one match is asked for, not two.
    const int exact =
        (materials[0]->GetFloat("_Temperature") == 6000) + (materials[1]->GetFloat("_Temperature") == 6000);
    EXPECT_GE(exact, 1);
    A::SetValueOfAnimation(to, 0);
    RunFrames(1);
    EXPECT_FALSE(A::bRunning()) << "a blend of no length ends at once";
}

}  // namespace
