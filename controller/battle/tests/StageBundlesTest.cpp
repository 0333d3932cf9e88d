/*
 * Checks where a battle gets its stage content: from an asset bundle container, or from the
 * packaged resources when there is none. The fixture gives the manager a recording bundle link and
 * a fake container whose templates are inactive objects keyed by path. The tests then let the
 * manager pick a container, place scrolling map clips one after another, create a boss wave and
 * spawn bullet emitters. What is placed must be a copy, since the container keeps its templates
 * for later use.
 */
#include "controller/links/IScrollMapClip.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/BattleFlowTest.h"

#include <gtest/gtest.h>

namespace {

// A clip of a scrolling map: its moving root carries the clip's start and end offsets.
struct FakeMapClip : engine::Behaviour, game::ILoopMapClip, game::IScrollMapObject {
    engine::Vector3 mClipStartPosition_{};
    engine::Vector3 mClipEndPosition_{};
    engine::Vector3 ClipStartPosition() const override { return mClipStartPosition_; }
    engine::Vector3 ClipEndPosition() const override { return mClipEndPosition_; }
    // The fields are bound by name so that a prefab written as JSON can fill them, as the test
    // with the packaged map does for the end position.
    static void Reflect(engine::TypeBuilder<FakeMapClip>& t) {
        t.Field("mClipStartPosition_", &FakeMapClip::mClipStartPosition_);
        t.Field("mClipEndPosition_", &FakeMapClip::mClipEndPosition_);
    }
};

}  // namespace

// Registration makes the type name usable as "$type" in prefab JSON. Without it the packaged clip
// could not be built from its text.
ENGINE_REGISTER_TYPE(FakeMapClip)

namespace game {
namespace {

using testsupport::Calls;
using ActivityType = GameManager::ActivityType;
using StageType = GameManager::StageType;
using V = engine::Vector3;

// The link is owned by the manager and the container is shared between fixture, link and manager.
// Tests may therefore change either one after SetUp and see the effect on the next load.
class StageBundles : public testsupport::BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        auto link = std::make_unique<testsupport::RecordingAssetBundleLink>(&calls);
        // The raw pointer is taken before the link is moved into the manager. It stays usable only
        // as long as the manager keeps this link.
        bundles = link.get();
        bundles->container = container;
        gm->SetBundleLink(std::move(link));
        Stages(5, 3);
    }
    // A template under the bundle path `path`: a clip root with a child holding the map clip.
    engine::GameObject* Template(const std::string& path, V start, V end) {
        // Templates outlive the battle scene's load, as a bundle's do.
        engine::GameObject* root = engine::GameObject::Create(path);
        engine::Object::DontDestroyOnLoad(root);
        root->SetActive(false);
        // The clip component sits on a child, so the manager has to search below the root to find
        // the offsets, while it is the root that gets positioned.
        engine::GameObject* child = engine::GameObject::Create("Map", root->transform());
        auto* clip = child->AddComponent<FakeMapClip>();
        clip->mClipStartPosition_ = start;
        clip->mClipEndPosition_ = end;
        container->templates[path] = root;
        return root;
    }
    // Gives the record itself and not a copy, so a test's changes reach the manager. The index is
    // not checked.
    StageData& Stage(int i) { return *gm->GetRunningData()->mAllStageDataList_[i]; }

    std::shared_ptr<testsupport::FakeBundleContainer> container =
        std::make_shared<testsupport::FakeBundleContainer>(&calls, "bundle");
    testsupport::RecordingAssetBundleLink* bundles = nullptr;
};

TEST_F(StageBundles, EachKindOfStageAsksForItsOwnContainerAndTheOldOneIsUnloaded) {
    struct Case {
        Mode mode;
        // The mode in the stage record can differ from the manager's mode: the honor road and
        // endless cases keep a normal record, and the manager's mode decides.
        Mode recordMode;
        ActivityType activity;
        int stage;
        const char* asked;  // none: the packaged stages
    };
    // The world boss case is the one that passes the activity type, 7. In normal mode stage 3 asks
    // for a container by its index, while stage 2 asks for nothing and ends with no container.
    const Case cases[] = {
        {Mode::eHonorRoadMode, Mode::eNormalMode, ActivityType::eNormal, 4, "GetHonorRoadContainer(0)"},
        {Mode::eEndlessMode, Mode::eNormalMode, ActivityType::eNormal, 4, "GetEndlessStageContainer(0)"},
        {Mode::eActivityMode, Mode::eActivityMode, ActivityType::eBossRush, 4, "GetBossRushStageContainer(0)"},
        {Mode::eActivityMode, Mode::eActivityMode, ActivityType::eExpedition, 4, "GetExpeditionStageContainer(0)"},
        {Mode::eActivityMode, Mode::eActivityMode, ActivityType::eWorldBoss, 4, "GetActivityContainer(7)"},
        {Mode::eNormalMode, Mode::eNormalMode, ActivityType::eNormal, 3, "GetStageContainer(3)"},
        {Mode::eNormalMode, Mode::eNormalMode, ActivityType::eNormal, 2, nullptr},
    };
    for (const Case& c : cases) {
        gm->SetCurrentStageIndex(c.stage);
        Stage(c.stage).mGameModeType_ = c.recordMode;
        Stage(c.stage).mActivityType_ = c.activity;
        // Set after SetCurrentStageIndex, because that call copies the mode from the stage record
        // and would overwrite this one.
        gm->mGameModeType_ = c.mode;
        gm->mActivityModeType_ = 7;
        // Each round starts with a container in place, so the unload can be seen. UnInit must come
        // before the new request, also when nothing is requested afterwards.
        gm->bundleContainer = container;
        calls.clear();
        gm->UpdateBundle();
        Calls expected{"UnInit(bundle)"};
        if (c.asked) expected.push_back(c.asked);
        EXPECT_EQ(calls, expected) << c.stage << " " << (c.asked ? c.asked : "packaged");
        EXPECT_EQ(gm->bundleContainer != nullptr, c.asked != nullptr);
    }
}

TEST_F(StageBundles, AMultiClipStagePlacesItsFirstClipAndJoinsEachNextOneOnWhereThePreviousEnds) {
    StageData& s = Stage(4);
    s.mStageType_ = StageType::eScrollMap;
    s.mIsMulitClipStage_ = true;
    // The third path is empty on purpose. The fourth has a template, so placing it by mistake
    // would show as a change of the current clip.
    s.mMulitClipPrefabPathArray_ = {"Clip0", "Clip1", "", "Clip3"};
    s.mMulitClipCount_ = 4;
    Template("Clip0", V{0, 0, 0}, V{0, 30, 0});
    Template("Clip1", V{0, 2, 0}, V{0, 40, 0});
    Template("Clip3", V{}, V{});
    StartBattle(4);
    ASSERT_TRUE(RunUntil([&] { return gm->FightStatus == Fight::eFighting; }, 600));
    engine::GameObject* first = gm->mCurrentMulitClipObject_.get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, container->templates["Clip0"]);
    EXPECT_EQ(first->transform()->position(), (V{0, 0, 0}));

    // The map has scrolled 12 down when it asks for the next clip.
    first->transform()->SetPosition(V{0, -12, 0});
    gm->InitNextScrollMapClip();
    engine::GameObject* second = gm->mCurrentMulitClipObject_.get();
    ASSERT_NE(second, first);
    // The next root goes to the previous root's present height plus that clip's end offset plus
    // the new clip's start offset: -12 + 30 + 2 = 20. Using the height at which the first clip was
    // placed would give 32 and leave a gap of 12.
    EXPECT_EQ(second->transform()->position(), (V{0, -12 + 30 + 2, 0}));

    // An empty path places nothing and keeps the clip; so does an index past the count.
    gm->InitNextScrollMapClip();
    EXPECT_EQ(gm->mCurrentMulitClipObject_.get(), second);
    // The count, not the length of the path array, is the limit. With 3 the entry "Clip3" is out
    // of range although its path and template exist.
    s.mMulitClipCount_ = 3;
    gm->InitNextScrollMapClip();
    EXPECT_EQ(gm->mCurrentMulitClipObject_.get(), second);
    EXPECT_EQ(gm->mMulitClipIndex_, 3);
}

TEST_F(StageBundles, WithoutABundleAStageTemplateIsThePackagedOneAndAMissingBossEndsTheBattle) {
    // With no container from the link, the stage path is looked up in the packaged resources. The
    // file written next matches the path "Clips/Map" without its extension.
    bundles->container = nullptr;
    res.Write("Clips/Map.prefab.json", R"({"name": "Map", "children": [{"name": "Clip", "components": [
        {"$type": "FakeMapClip", "mClipEndPosition_": [0, 30, 0]}]}]})");
    StageData& s = Stage(4);
    s.mStageType_ = StageType::eScrollMap;
    s.mStageRunningPrefabPath_ = "Clips/Map";
    StartBattle(4);
    ASSERT_TRUE(RunUntil([&] { return gm->FightStatus == Fight::eFighting; }, 600));
    auto* clip = engine::Object::FindObjectOfType<FakeMapClip>();
    ASSERT_NE(clip, nullptr) << "the packaged clip is placed";
    EXPECT_EQ(clip->ClipEndPosition(), (V{0, 30, 0}));

    s.mStageRunningPrefabPath_ = "Clips/NoBoss";
    // No template exists under this path, so no wave is created. A battle without a wave has
    // nobody to kill and no other way to finish.
    gm->CreateGameWaveInWorldBoss(0);
    EXPECT_EQ(gm->mCurrentWaveController_.get(), nullptr);
    // Nothing else would end the battle: it ends instead of waiting for ever.
    EXPECT_TRUE(log.Contains("no boss template", engine::LogLevel::Warning));
    EXPECT_TRUE(RunUntil([&] { return gm->GetGameState() == game::GameState::eEndPlay; }, 600));
}

TEST_F(StageBundles, TheWorldBossWaveIsTheStageTemplateOfItsBundle) {
    gm->SetCurrentStageIndex(4);
    Stage(4).mStageRunningPrefabPath_ = "Boss";
    engine::GameObject* boss = engine::GameObject::Create("Boss");
    boss->SetActive(false);
    boss->AddComponent<testsupport::FakeWaveController>()->mTotalEnemyCount_ = 1;
    container->templates["Boss"] = boss;
    // The container is handed over directly, without UpdateBundle, so that only the creation of
    // the wave is under test.
    gm->bundleContainer = container;
    gm->CreateGameWaveInWorldBoss(0);
    auto* wave = dynamic_cast<testsupport::FakeWaveController*>(gm->mCurrentWaveController_.get());
    ASSERT_NE(wave, nullptr);
    // The wave runs on an instance, and the inactive template stays as it was. One handler on the
    // wave shows that the manager attached itself once.
    EXPECT_NE(wave->gameObject(), boss);
    EXPECT_EQ(wave->handlers.size(), 1u);
}

TEST_F(StageBundles, ATemporaryEmitterIsMadeOnlyFromAPackagedEntryOfTheBulletGroupList) {
    auto spawner = std::make_unique<testsupport::RecordingBulletEmitterSpawner>(&calls);
    gm->SetBulletEmitterSpawner(std::move(spawner));
    EXPECT_EQ(gm->CreateBulletEmitter(0, nullptr, V{}, true), nullptr);  // no list
    auto list = std::make_unique<BulletGroupList>();
    // The first entry mixes slashes and backslashes, the second lies outside Assets/Resources, and
    // the third has the right folder but no asset name. For the first, the folder prefix and the
    // extension are cut and the separators unified, which gives "Bullets/Enemy/Fan".
    list->assetPaths = {"Assets/Resources/Bullets\\Enemy\\Fan.asset", "Assets/Other/Fan.asset", "Assets/Resources/"};
    gm->GetRunningData()->mBulletGroupList_ = list.get();
    calls.clear();
    // Indexes -1 and 3 lie just outside the list of three; 1 and 2 are inside but name nothing
    // that can be loaded. None may reach the spawner.
    for (const int index : {-1, 3, 1, 2}) gm->CreateBulletEmitter(index, nullptr, V{}, false);
    EXPECT_TRUE(calls.empty());
    gm->CreateBulletEmitter(0, nullptr, V{1, 2, 0}, true);
    EXPECT_EQ(calls, (Calls{"Spawn(Bullets/Enemy/Fan,1,2,0,true)"}));
    // The list belongs to this test and dies at its end, so the model must let go of it first.
    gm->GetRunningData()->mBulletGroupList_.Reset();
}

TEST_F(StageBundles, TheWarningAnimationComesAfterTwoSecondsOfGameTime) {
    res.Write("Skelo/InGame/yujing/Skelo_Warning.json", R"({"name": "Skelo_Warning"})");
    gm->StartCoroutine(gm->LoadAsyncSkeloData());
    // The two runs end at 1.9 s and 2.1 s, which pins the delay to the two seconds between them
    // with room for frame rounding.
    RunSeconds(1.9);
    EXPECT_EQ(engine::GameObject::Find("Skelo_Warning(Clone)"), nullptr);
    RunSeconds(0.2);
    engine::GameObject* warning = engine::GameObject::Find("Skelo_Warning(Clone)");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace game
