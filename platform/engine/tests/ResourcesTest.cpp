/*
 * Checks how JSON, text and scene files under a resource root become typed objects, and what is
 * logged when they can't. The fixture writes a small set of files into a temporary folder and
 * points Resources at it; tests add their own, load by a path without its extension, and follow
 * "$asset" links between files and "$ref" links between objects. Loaded assets are cached by path,
 * so two loads can be compared by identity. Many tests count log lines too, so one fault must give
 * one message. A last test reads image sizes from header bytes.
 */
#include "platform/engine/Assets.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <unistd.h>

namespace engine::resources_test {

struct Wave {
    int count = 0;
    float delay = 0;
    // The names given here are the JSON keys, and they also appear in warnings, as in
    // waves[0].delay.
    static void Reflect(TypeBuilder<Wave>& t) { t.Field("count", &Wave::count).Field("delay", &Wave::delay); }
};

class ResWaveAsset : public DataAsset {
public:
    std::string title;
    std::vector<Wave> waves;
    std::map<std::string, double> weights;
    Ref<Sprite> icon;
    Ref<GameObject> enemy;
    // Not listed in Reflect, so a file cannot set it. Only Awake does.
    bool awoken = false;
    static void Reflect(TypeBuilder<ResWaveAsset>& t) {
        t.Field("title", &ResWaveAsset::title)
            .Field("waves", &ResWaveAsset::waves)
            .Field("weights", &ResWaveAsset::weights)
            .Field("icon", &ResWaveAsset::icon)
            .Field("enemy", &ResWaveAsset::enemy);
    }

protected:
    // Turns true only if waves already has entries when Awake runs, which makes the order of
    // reading and waking visible to a test.
    void Awake() override { awoken = !waves.empty(); }
};

class ResSpawner : public Behaviour {
public:
    // Filled from a "$ref" path to another object in the same document, while data below comes
    // from another file through "$asset".
    Ref<ResSpawner> peer;
    Ref<ResWaveAsset> data;
    static void Reflect(TypeBuilder<ResSpawner>& t) {
        t.Field("peer", &ResSpawner::peer).Field("data", &ResSpawner::data);
    }
};

}  // namespace engine::resources_test

// Registration stands outside the namespace and takes the full name, while the files give the bare
// class name in "$type".
ENGINE_REGISTER_TYPE(engine::resources_test::ResWaveAsset)
ENGINE_REGISTER_TYPE(engine::resources_test::ResSpawner)

namespace engine::resources_test {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The process id and the test's name keep the folder apart from those of other tests and
        // of other processes running at the same time.
        root_ =
            fs::temp_directory_path() / ("res_test_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears out what an earlier run with the same name may have left, so that no extra file
        // is found.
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
    // The root is put back before the folder is deleted, so Resources is not left pointing at a
    // folder that is gone.
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        Resources::SetRoot(saved_);
        fs::remove_all(root_);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the next load reads it.
        std::ofstream(root_ / rel) << text;
    }
    fs::path root_;
    // This initializer runs when the fixture is constructed, before SetUp changes the root, so it
    // holds the value to restore.
    std::string saved_ = Resources::Root();
};

TEST_F(ResourcesTest, LoadsEachKindCachedAndShared) {
    Ref<ResWaveAsset> waves = Resources::Load<ResWaveAsset>("Data/waves");
    ASSERT_TRUE(waves);
    // This one load also brought in the sprite, its texture and the enemy prefab, so the check
    // covers all four files.
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    // The file gives no name, so the asset takes the file's. The sprite's file does give one,
    // which is why it is "ship_0" and not "ship".
    EXPECT_EQ(waves->name(), "waves");
    EXPECT_TRUE(waves->awoken) << "Awake runs after the fields are read";
    EXPECT_EQ(waves->waves[0].count, 3);
    EXPECT_DOUBLE_EQ(waves->weights.at("a"), 0.25);
    ASSERT_TRUE(waves->icon);
    EXPECT_EQ(waves->icon->texture()->width(), 512);
    EXPECT_EQ(waves->icon->name(), "ship_0");
    EXPECT_EQ(waves->icon->texture()->name(), "atlas");
    // The rect's 64 by 32 pixels at 32 pixels per unit make 2 by 1 units.
    EXPECT_EQ(waves->icon->size(), Vector2(2, 1));
    EXPECT_EQ(waves->icon, Resources::Load<Sprite>("Sprites/ship"));
    ASSERT_TRUE(waves->enemy);
    EXPECT_EQ(waves->enemy->name(), "Enemy");
    // The path leaves out both parts of ".prefab.json", and the cache answers with the very object
    // the data asset refers to.
    EXPECT_EQ(waves->enemy, Resources::Load<GameObject>("Prefabs/Enemy"));
    EXPECT_NE(Resources::Load<ResSpawner>("Prefabs/Enemy"), nullptr) << "a component type picks it off the template";
    EXPECT_EQ(Resources::Load<TextAsset>("Text/notes")->text(), "hello");
    // The same path gives a data asset or its raw text, depending on the type asked for, so the
    // cached asset must not get in the way of the text.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/waves")->text().substr(0, 9), "{\"$type\":");
    EXPECT_EQ(Resources::PathOf(waves.get()), "Data/waves");
    WriteContext write;
    // A component on a prefab is written as the prefab's path, the same form that Load accepts for
    // a component type.
    EXPECT_EQ(write.RefTo(Resources::Load<ResSpawner>("Prefabs/Enemy").get()),
              (nlohmann::json{{"$asset", "Prefabs/Enemy"}}));
    // An empty folder name searches the whole root, where only one file holds a Sprite.
    EXPECT_EQ(Resources::LoadAll<Sprite>("").size(), 1u);
    EXPECT_EQ(Resources::LoadAll<Texture2D>("Textures").size(), 1u);

    ResWaveAsset* copy = DataAsset::Clone(waves.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "waves(Clone)");
    // The list is part of the copy, so changing it leaves the cached asset at 3. The icon is a
    // reference and still points to the same sprite.
    copy->waves[0].count = 99;
    EXPECT_EQ(waves->waves[0].count, 3) << "a data asset copy is independent";
    EXPECT_EQ(copy->icon, waves->icon) << "asset references are shared";
}

TEST_F(ResourcesTest, MissingMistypedOrEscapingPathsAnswerNullWithOneLine) {
    struct Case {
        // Answers true when the load gave null, so cases of different asset types fit in one
        // table.
        std::function<bool()> load;
        const char* line;
    };
    // What is refused is ".." as a whole path part, even in "Data/..", which would end at the root
    // itself. "Data/..secret" merely starts with two dots, so it is an ordinary name that happens
    // to be missing. Absolute paths are refused as well.
    const Case cases[] = {
        {[] { return !Resources::Load<Sprite>("Sprites/none"); }, "no resource \"Sprites/none\""},
        {[] { return !Resources::Load<Sprite>("Textures/atlas"); }, "\"Textures/atlas\" is a Texture2D, not a Sprite"},
        {[] { return !Resources::Load<TextAsset>("../secret"); }, "path \"../secret\" refused"},
        {[] { return !Resources::Load<TextAsset>("Data/../../secret"); }, "path \"Data/../../secret\" refused"},
        {[] { return !Resources::Load<TextAsset>("Data/.."); }, "path \"Data/..\" refused"},
        {[] { return !Resources::Load<TextAsset>("Data/..secret"); }, "no resource \"Data/..secret\""},
        {[] { return !Resources::Load<TextAsset>("/etc/passwd"); }, "path \"/etc/passwd\" refused"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the count at this load's single line.
        LogCapture capture;
        EXPECT_TRUE(c.load());
        EXPECT_EQ(capture.Entries().size(), 1u) << capture.Text();
        EXPECT_EQ(capture.Count(c.line), 1u) << capture.Text();
    }
}

TEST_F(ResourcesTest, BadDataAssetLoadsWhatItCanAndNamesFileAndField) {
    // Five things are wrong here: title, delay, icon, enemy and the extra key. Each is skipped by
    // itself with one warning, so the asset still loads and count keeps its 2.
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
    // Together with the five matches above, this shows that there is no sixth warning.
    EXPECT_EQ(log.WarningCount(), 5u) << log.Text();

    log.Clear();
    // Unlike a bad field, an unknown type or broken JSON leaves nothing to fill, so the answer is
    // null.
    EXPECT_FALSE(Resources::Load<ResWaveAsset>("Data/unknown"));
    EXPECT_EQ(log.Count("unknown asset type \"NoSuchAsset\""), 1u) << log.Text();
    EXPECT_FALSE(Resources::Load<ResWaveAsset>("Data/broken"));
    EXPECT_EQ(log.Count("Data/broken.json: not valid JSON"), 1u) << log.Text();

    // An asset that names itself is read once, not for ever.
    Write("Data/self.json", R"({"$type": "Sprite", "texture": {"$asset": "Data/self"}})");
    log.Clear();
    // While the file is being read, its own texture link asks for the same path. That inner
    // request is answered with nothing and one log line, and the outer load then finishes with an
    // empty texture.
    Ref<Sprite> self = Resources::Load<Sprite>("Data/self");
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->texture());
    EXPECT_EQ(log.Count("\"Data/self\" refers back to itself while it is read"), 1u) << log.Text();
}

TEST_F(ResourcesTest, LoadAsyncHonoursPerPathLatencyNeverAndFailure) {
    // Three frames of delay: not done after the first RunFrames(1), done after RunFrames(2) brings
    // the total to three.
    Resources::SetLatency("Sprites/ship", 3);
    Resources::SetLatencyNever("Textures/atlas");
    Resources::SetFailure("Text/notes");
    auto slow = Resources::LoadAsync<Sprite>("Sprites/ship");
    auto never = Resources::LoadAsync<Texture2D>("Textures/atlas");
    auto failing = Resources::LoadAsync<TextAsset>("Text/notes");
    auto quick = Resources::LoadAsync<GameObject>("Prefabs/Enemy");
    int completions = 0;
    // The callback holds a reference to the local counter, and the count must reach exactly 1 when
    // the operation finishes.
    slow->OnCompleted([&](AsyncOperation*) { ++completions; });
    RunFrames(1);
    EXPECT_TRUE(quick->isDone());
    EXPECT_NE(quick->GetAsset<GameObject>(), nullptr);
    // A failed load still completes, with a null asset, so code that waits on isDone() is not
    // stuck.
    EXPECT_TRUE(failing->isDone());
    EXPECT_EQ(failing->asset(), nullptr);
    EXPECT_FALSE(slow->isDone());
    RunFrames(2);
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(slow->GetAsset<Sprite>()->rect().width, 64.0f);
    // Thirteen frames in all, and the path set to never is still pending.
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
    // The dead Ref still answers its old instance id. A different id shows that the file was read
    // again and not taken from the cache.
    EXPECT_NE(again.InstanceID(), atlas.InstanceID());
}

TEST_F(ResourcesTest, SceneFilesBuildRootsWithReferencesAcrossThem) {
    // A refers to B/Inner, which comes later in the text, and Inner refers back to A. Neither
    // order of reading would do, so references can only be filled in once all the nodes exist. A
    // path starts at a root's name.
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

    // Dumped and read back, the references still cross the roots.
    Write("Scenes/Scene_Again.json", Template::DumpScene(*scene).dump());
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scene_Again"));
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();
    // Fetched again because the earlier pointers belong to the scene that has just been replaced.
    roots = SceneManager::GetActiveScene()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    a = roots[0]->GetComponent<ResSpawner>();
    inner = roots[1]->transform()->Find("Inner")->gameObject()->GetComponent<ResSpawner>();
    EXPECT_EQ(a->peer.get(), inner);
    EXPECT_EQ(inner->peer.get(), a);

    EXPECT_FALSE(SceneManager::LoadSceneNow("Scene_Missing"));
}

TEST_F(ResourcesTest, NumbersPastTheFloatRangeAreClampedWithALine) {
    Write("Data/huge.json", R"({"$type": "ResWaveAsset", "waves": [{"count": 1, "delay": 1e93}]})");
    Write("Prefabs/Far.json", R"({"transform": {"position": [-1e300, 2, 0]}})");
    Ref<ResWaveAsset> huge = Resources::Load<ResWaveAsset>("Data/huge");
    ASSERT_TRUE(huge);
    // 1e93 is a valid double, but a float ends near 3.4e38, so it is clamped to the largest float
    // and does not become infinity.
    EXPECT_EQ(huge->waves[0].delay, std::numeric_limits<float>::max());
    Ref<GameObject> far = Resources::Load<GameObject>("Prefabs/Far");
    ASSERT_TRUE(far);
    // The sign is kept when clamping, and the other two parts of the position are read as usual.
    EXPECT_EQ(far->transform()->localPosition(), Vector3(-std::numeric_limits<float>::max(), 2, 0));
    // One line from each file.
    EXPECT_EQ(log.Count("is out of the float range, clamped to"), 2u) << log.Text();
}

// A node tree `levels` deep, each node the only child of the one above: 5,000 levels make about 130 KB.
std::string NestedNodes(int levels) {
    std::string text;
    // Each level opens an object and an array, so it counts twice towards the nesting depth. That
    // is why half of kMaxDepth levels, used in the last check of the next test, just reaches the
    // limit.
    for (int i = 0; i < levels; ++i) text += R"({"name": "L", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

TEST_F(ResourcesTest, DocumentsNestedTooDeepAreRefusedAndTheCurrentSceneStays) {
    const std::string deep = NestedNodes(5000);
    Write("Scenes/Scene_Deep.json", R"({"children": [)" + deep + "]}");
    Write("Prefabs/Deep.json", deep);
    // The depth is in a field's value here and not in a node tree. The single line expected below
    // is about depth, with no complaint about the type of title.
    Write("Data/deep.json",
          R"({"$type": "ResWaveAsset", "title": )" + std::string(5000, '[') + std::string(5000, ']') + "}");
    Write("Scenes/Scene_Menu.json", R"({"children": [{"name": "Menu"}]})");
    // Loaded first so that there is a current scene to keep: a refused file must leave it active.
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scene_Menu"));

    EXPECT_FALSE(SceneManager::LoadSceneNow("Scene_Deep"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Scene_Menu");
    EXPECT_FALSE(Resources::Load<GameObject>("Prefabs/Deep"));
    EXPECT_FALSE(Resources::Load<ResWaveAsset>("Data/deep"));
    // Text passed in directly has no path, so the second argument is the name that the log line
    // uses.
    EXPECT_FALSE(Template::FromText(deep, "inline.json"));
    for (const char* file : {"Scenes/Scene_Deep.json", "Prefabs/Deep.json", "Data/deep.json", "inline.json"})
        EXPECT_EQ(log.Count(std::string(file) + ": " + JsonText::TooDeep(Template::kMaxDepth)), 1u) << file << "\n"
                                                                                                    << log.Text();
    // A tree as deep as the limit allows still loads.
    EXPECT_TRUE(Template::FromText(NestedNodes(Template::kMaxDepth / 2), "deepest.json"));
}

TEST_F(ResourcesTest, AFileThatRefersBackToItselfLoadsWithThatReferenceEmpty) {
    Write("Prefabs/Loop.json", R"({"components": [{"$type": "ResSpawner", "data": {"$asset": "Data/loop"}}]})");
    Write("Data/loop.json", R"({"$type": "ResWaveAsset", "title": "Loop", "enemy": {"$asset": "Prefabs/Loop"}})");
    // The prefab asks for Data/loop, which asks for the prefab while it is still being read. Only
    // that inner link is left empty; both files finish loading.
    Ref<GameObject> prefab = Resources::Load<GameObject>("Prefabs/Loop");
    ASSERT_TRUE(prefab);
    auto* spawner = prefab->GetComponent<ResSpawner>();
    ASSERT_TRUE(spawner->data);
    EXPECT_EQ(spawner->data->title, "Loop");
    EXPECT_FALSE(spawner->data->enemy);
    EXPECT_EQ(log.Count("\"Prefabs/Loop\" refers back to itself while it is read", LogLevel::Error), 1u) << log.Text();
    // The asset read inside the cycle went into the cache, so a later load gives the same object
    // and does not read the file again to fill enemy.
    EXPECT_EQ(Resources::Load<ResWaveAsset>("Data/loop").get(), spawner->data.get());
}

}  // namespace
}  // namespace engine::resources_test

namespace engine::resources_test {
namespace {

TEST(Texture2DTest, LoadImageReadsTheSizeFromPngAndJpegHeaders) {
    using namespace std::string_literals;
    // The s suffix makes std::string literals that keep their zero bytes; a plain literal turned
    // into a string would end at the first one. PNG stores the width before the height.
    const std::string png = "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s + "\0\0\x02\x80"s + "\0\0\x01\xe0"s + "\x08\x06"s;
    // A JPEG frame header stores the height before the width. Another segment stands in front of
    // it, so the reader has to use segment lengths to step over what it does not need.
    const std::string jpeg = "\xff\xd8"s + "\xff\xe0\0\x04\0\0"s + "\xff\xc0\0\x11\x08\0\x30\0\x40\x03"s;
    Texture2D t;
    EXPECT_TRUE(t.LoadImage(png));
    EXPECT_EQ(t.width(), 640);
    EXPECT_EQ(t.height(), 480);
    EXPECT_TRUE(t.LoadImage(jpeg));
    EXPECT_EQ(t.width(), 64);
    EXPECT_EQ(t.height(), 48);
    const std::string damaged[] = {
        "GIF89a",
        "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s + "\x80\0\0\0"s + "\0\0\x01\xe0"s,  // width past 2^31 - 1
        "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s + "\0\0\x02\x80"s + "\0\0\0\0"s,    // no height
        "\xff\xd8"s + "\xff\xc0\0\x11\x08\0\0\0\x40\x03"s,                           // height left to a later marker
        "\xff\xd8"s + "\xff\xe0\0\x01\0\0\0\0\0"s,                                   // segment length below 2
    };
    // The texture still has 64 by 48 from the good JPEG. Each damaged input must answer false and
    // leave that size alone, so a size may be stored only after the whole header has been checked.
    for (const std::string& bytes : damaged) {
        EXPECT_FALSE(t.LoadImage(bytes)) << testing::PrintToString(bytes);
        EXPECT_EQ(t.width(), 64);
        EXPECT_EQ(t.height(), 48);
    }
}

}  // namespace
}  // namespace engine::resources_test
