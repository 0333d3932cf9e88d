#include "platform/engine/Assets.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace engine::resources_test {

struct Wave {
    int count = 0;
    float delay = 0;
    static void Reflect(TypeBuilder<Wave>& t) { t.Field("count", &Wave::count).Field("delay", &Wave::delay); }
};

class ResWaveAsset : public DataAsset {
public:
    std::string title;
    std::vector<Wave> waves;
    std::map<std::string, double> weights;
    Ref<Sprite> icon;
    Ref<GameObject> enemy;
    bool awoken = false;
    static void Reflect(TypeBuilder<ResWaveAsset>& t) {
        t.Field("title", &ResWaveAsset::title)
            .Field("waves", &ResWaveAsset::waves)
            .Field("weights", &ResWaveAsset::weights)
            .Field("icon", &ResWaveAsset::icon)
            .Field("enemy", &ResWaveAsset::enemy);
    }

protected:
    void Awake() override { awoken = !waves.empty(); }
};

class ResSpawner : public Behaviour {
public:
    Ref<ResSpawner> peer;
    Ref<ResWaveAsset> data;
    static void Reflect(TypeBuilder<ResSpawner>& t) {
        t.Field("peer", &ResSpawner::peer).Field("data", &ResSpawner::data);
    }
};

}  // namespace engine::resources_test

ENGINE_REGISTER_TYPE(engine::resources_test::ResWaveAsset)
ENGINE_REGISTER_TYPE(engine::resources_test::ResSpawner)

namespace engine::resources_test {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        root_ =
            fs::temp_directory_path() / ("res_test_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        Resources::SetRoot(root_.string());
        Write("Sprites/ship.json", R"({"$type": "Sprite", "name": "ship_0", "rect": [0, 0, 64, 32], "pixelsPerUnit": 32,
                                       "texture": {"$asset": "Textures/atlas"}})");
        Write("Textures/atlas.json", R"({"$type": "Texture2D", "width": 512, "height": 256})");
        Write("Prefabs/Enemy.prefab.json", R"({"components": [{"$type": "ResSpawner"}]})");
        Write("Data/waves.json", R"({"$type": "ResWaveAsset", "title": "One", "waves": [{"count": 3, "delay": 0.5}],
                                     "weights": {"a": 0.25}, "icon": {"$asset": "Sprites/ship"},
                                     "enemy": {"$asset": "Prefabs/Enemy"}})");
        Write("Text/notes.txt", "hello");
    }
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        Resources::SetRoot(saved_);
        fs::remove_all(root_);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    fs::path root_;
    std::string saved_ = Resources::Root();
};

TEST_F(ResourcesTest, LoadsEachKindCachedAndShared) {
    Ref<ResWaveAsset> waves = Resources::Load<ResWaveAsset>("Data/waves");
    ASSERT_TRUE(waves);
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    EXPECT_EQ(waves->name(), "waves");
    EXPECT_TRUE(waves->awoken) << "Awake runs after the fields are read";
    EXPECT_EQ(waves->waves[0].count, 3);
    EXPECT_DOUBLE_EQ(waves->weights.at("a"), 0.25);
    ASSERT_TRUE(waves->icon);
    EXPECT_EQ(waves->icon->texture()->width(), 512);
    EXPECT_EQ(waves->icon->name(), "ship_0");
    EXPECT_EQ(waves->icon->texture()->name(), "atlas");
    EXPECT_EQ(waves->icon->size(), Vector2(2, 1));
    EXPECT_EQ(waves->icon, Resources::Load<Sprite>("Sprites/ship"));
    ASSERT_TRUE(waves->enemy);
    EXPECT_EQ(waves->enemy->name(), "Enemy");
    EXPECT_EQ(waves->enemy, Resources::Load<GameObject>("Prefabs/Enemy"));
    EXPECT_NE(Resources::Load<ResSpawner>("Prefabs/Enemy"), nullptr) << "a component type picks it off the template";
    EXPECT_EQ(Resources::Load<TextAsset>("Text/notes")->text(), "hello");
    EXPECT_EQ(Resources::Load<TextAsset>("Data/waves")->text().substr(0, 9), "{\"$type\":");
    EXPECT_EQ(Resources::PathOf(waves.get()), "Data/waves");
    WriteContext write;
    EXPECT_EQ(write.RefTo(Resources::Load<ResSpawner>("Prefabs/Enemy").get()),
              (nlohmann::json{{"$asset", "Prefabs/Enemy"}}));
    EXPECT_EQ(Resources::LoadAll<Sprite>("").size(), 1u);
    EXPECT_EQ(Resources::LoadAll<Texture2D>("Textures").size(), 1u);

    ResWaveAsset* copy = DataAsset::Clone(waves.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "waves(Clone)");
    copy->waves[0].count = 99;
    EXPECT_EQ(waves->waves[0].count, 3) << "a data asset copy is independent";
    EXPECT_EQ(copy->icon, waves->icon) << "asset references are shared";
}

TEST_F(ResourcesTest, MissingMistypedOrEscapingPathsAnswerNullWithOneLine) {
    struct Case {
        std::function<bool()> load;
        const char* line;
    };
    const Case cases[] = {
        {[] { return !Resources::Load<Sprite>("Sprites/none"); }, "no resource \"Sprites/none\""},
        {[] { return !Resources::Load<Sprite>("Textures/atlas"); }, "\"Textures/atlas\" is a Texture2D, not a Sprite"},
        {[] { return !Resources::Load<TextAsset>("../secret"); }, "path \"../secret\" refused"},
        {[] { return !Resources::Load<TextAsset>("/etc/passwd"); }, "path \"/etc/passwd\" refused"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_TRUE(c.load());
        EXPECT_EQ(capture.Entries().size(), 1u) << capture.Text();
        EXPECT_EQ(capture.Count(c.line), 1u) << capture.Text();
    }
}

TEST_F(ResourcesTest, BadDataAssetLoadsWhatItCanAndNamesFileAndField) {
    Write("Data/bad.json", R"({"$type": "ResWaveAsset", "title": 5, "waves": [{"count": 2, "delay": "soon"}],
                               "icon": {"$asset": "Textures/atlas"}, "enemy": {"$ref": "x"}, "extra": 1})");
    Write("Data/unknown.json", R"({"$type": "NoSuchAsset"})");
    Write("Data/broken.json", R"({"$type": "ResWaveAsset", )");
    Ref<ResWaveAsset> bad = Resources::Load<ResWaveAsset>("Data/bad");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->waves[0].count, 2);
    const std::string file = (root_ / "Data/bad.json").string();
    for (const char* line : {"ResWaveAsset.title: expected a string, got number 5",
                             "ResWaveAsset.waves[0].delay: expected a number, got string \"soon\"",
                             "ResWaveAsset.icon: asset \"Textures/atlas\" is a Texture2D, not a Sprite",
                             "ResWaveAsset.enemy: an object reference needs a template to point into",
                             "ResWaveAsset: ResWaveAsset has no field \"extra\", skipped"})
        EXPECT_EQ(log.Count(file + ": " + line), 1u) << line << "\n" << log.Text();
    EXPECT_EQ(log.WarningCount(), 5u) << log.Text();

    log.Clear();
    EXPECT_FALSE(Resources::Load<ResWaveAsset>("Data/unknown"));
    EXPECT_EQ(log.Count("unknown asset type \"NoSuchAsset\""), 1u) << log.Text();
    EXPECT_FALSE(Resources::Load<ResWaveAsset>("Data/broken"));
    EXPECT_EQ(log.Count("Data/broken.json: not valid JSON"), 1u) << log.Text();

    // An asset that names itself is read once, not for ever.
    Write("Data/self.json", R"({"$type": "Sprite", "texture": {"$asset": "Data/self"}})");
    log.Clear();
    Ref<Sprite> self = Resources::Load<Sprite>("Data/self");
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->texture());
    EXPECT_EQ(log.Count("\"Data/self\" refers back to itself while it is read"), 1u) << log.Text();
}

TEST_F(ResourcesTest, LoadAsyncHonoursPerPathLatencyNeverAndFailure) {
    Resources::SetLatency("Sprites/ship", 3);
    Resources::SetLatencyNever("Textures/atlas");
    Resources::SetFailure("Text/notes");
    auto slow = Resources::LoadAsync<Sprite>("Sprites/ship");
    auto never = Resources::LoadAsync<Texture2D>("Textures/atlas");
    auto failing = Resources::LoadAsync<TextAsset>("Text/notes");
    auto quick = Resources::LoadAsync<GameObject>("Prefabs/Enemy");
    int completions = 0;
    slow->OnCompleted([&](AsyncOperation*) { ++completions; });
    RunFrames(1);
    EXPECT_TRUE(quick->isDone());
    EXPECT_NE(quick->GetAsset<GameObject>(), nullptr);
    EXPECT_TRUE(failing->isDone());
    EXPECT_EQ(failing->asset(), nullptr);
    EXPECT_FALSE(slow->isDone());
    RunFrames(2);
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(slow->GetAsset<Sprite>()->rect().width, 64.0f);
    RunFrames(10);
    EXPECT_FALSE(never->isDone());
}

TEST_F(ResourcesTest, UnloadKillsRefsAndTheNextLoadReadsAgain) {
    Ref<Texture2D> atlas = Resources::Load<Texture2D>("Textures/atlas");
    ASSERT_TRUE(atlas);
    Resources::UnloadAsset(atlas.get());
    EXPECT_FALSE(atlas);
    Ref<Texture2D> again = Resources::Load<Texture2D>("Textures/atlas");
    ASSERT_TRUE(again);
    EXPECT_NE(again.InstanceID(), atlas.InstanceID());
}

TEST_F(ResourcesTest, SceneFilesBuildRootsWithReferencesAcrossThem) {
    Write("Scenes/Scene_Test.json", R"({"children": [
        {"name": "A", "components": [{"$type": "ResSpawner", "peer": {"$ref": "B/Inner"}, "data": {"$asset": "Data/waves"}}]},
        {"name": "B", "children": [{"name": "Inner", "components": [{"$type": "ResSpawner", "peer": {"$ref": "A"}}]}]}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scene_Test"));
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    Scene* scene = SceneManager::GetActiveScene();
    ASSERT_EQ(scene->rootCount(), 2);
    auto roots = scene->GetRootGameObjects();
    auto* a = roots[0]->GetComponent<ResSpawner>();
    auto* inner = roots[1]->transform()->Find("Inner")->gameObject()->GetComponent<ResSpawner>();
    EXPECT_EQ(a->peer.get(), inner);
    EXPECT_EQ(inner->peer.get(), a);
    EXPECT_EQ(a->data->title, "One");
    EXPECT_TRUE(a->HasAwoken());
    EXPECT_FALSE(SceneManager::LoadSceneNow("Scene_Missing"));
}

}  // namespace
}  // namespace engine::resources_test

namespace engine::resources_test {
namespace {

// Every scene file shipped in res/ loads without a single warning.
class ShippedScenesTest : public testsupport::EngineTest {};

TEST_F(ShippedScenesTest, EveryShippedSceneLoadsCleanly) {
    const fs::path folder = fs::path(Resources::Root()) / "Scenes";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_TRUE(SceneManager::LoadSceneNow(name));
        EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
        ++scenes;
    }
    EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace engine::resources_test

namespace engine::resources_test {
namespace {

TEST(Texture2DTest, LoadImageReadsTheSizeFromPngAndJpegHeaders) {
    using namespace std::string_literals;
    const std::string png = "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s + "\0\0\x02\x80"s + "\0\0\x01\xe0"s + "\x08\x06"s;
    const std::string jpeg = "\xff\xd8"s + "\xff\xe0\0\x04\0\0"s + "\xff\xc0\0\x11\x08\0\x30\0\x40\x03"s;
    Texture2D t;
    EXPECT_TRUE(t.LoadImage(png));
    EXPECT_EQ(t.width(), 640);
    EXPECT_EQ(t.height(), 480);
    EXPECT_TRUE(t.LoadImage(jpeg));
    EXPECT_EQ(t.width(), 64);
    EXPECT_EQ(t.height(), 48);
    EXPECT_FALSE(t.LoadImage("GIF89a"));
    EXPECT_EQ(t.width(), 64);
}

}  // namespace
}  // namespace engine::resources_test
