/*
 * Follows bundles from a file on disk to the assets made from them, and on to unloading. The
 * fixture writes JSON bundles into a temporary directory; the tests load them directly or through
 * requests, and hold assets in Ref handles, which turn false once their object is destroyed.
 * Requests finish only as frames are run, so the checks before and after each RunFrames call are
 * tied to their place. The last test asks the same timing of loads by key.
 */
#include "platform/engine/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyedAssets.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

class AssetBundleTest : public testsupport::EngineTest {
protected:
    // root_ is already built when this body runs, so its directory is known. The downloads folder
    // itself is made by WriteBundle.
    AssetBundleTest() { dir_ = std::filesystem::path(root_.dir()) / "downloads"; }

    // Writing to a name again replaces the file, which the damaged-file cases rely on.
    std::string WriteBundle(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories(dir_);
        const auto path = (dir_ / file).string();
        // The stream is a temporary, so it is closed and its text flushed at the end of this
        // statement, before a caller can load the path.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    testsupport::TempResRoot root_;
    std::filesystem::path dir_;
};

// One asset of each form: an object without "$type" is loaded as a template, one with "$type" as a
// data asset of that type, and a bare string as a text.
constexpr const char* kBundle = R"({"$bundle": "stage_03", "assets": {
  "Assets/Editor/Waves/Wave_1.prefab": {"name": "Wave_1", "children": [{"name": "Enemy"}]},
  "Assets/Editor/Maps/Map.asset": {"$type": "Texture2D", "width": 512, "height": 256},
  "Assets/Editor/Notes.txt": "plain text"}})";

TEST_F(AssetBundleTest, AssetsAreMadeOnceAndShared_AndUnloadTakesThemAlongWhenAsked) {
    const std::string path = WriteBundle("stage_03.ab", kBundle);
    AssetBundle* bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "stage_03");
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 3u);
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr) << "a loaded file does not load twice";

    Ref<GameObject> wave = bundle->LoadAsset<GameObject>("Assets/Editor/Waves/Wave_1.prefab");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->name(), "Wave_1");
    EXPECT_FALSE(wave->activeInHierarchy()) << "a template stays outside the scenes";
    // The same pointer comes back, so a second request does not build the template again.
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Assets/Editor/Waves/Wave_1.prefab"), wave.get());
    Ref<Texture2D> map = bundle->LoadAsset<Texture2D>("Assets/Editor/Maps/Map.asset");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width(), 512);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Assets/Editor/Notes.txt")->text(), "plain text");
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Assets/Editor/Notes.txt"), nullptr) << "a text is no texture";
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Assets/Editor/Nothing.prefab"), nullptr);

    // From here on bundle must not be used; wave is still checked because its lifetime is separate
    // when false is passed.
    bundle->Unload(false);
    EXPECT_TRUE(wave) << "kept when the bundle alone goes";
    AssetBundle* again = AssetBundle::LoadFromFile(path);
    ASSERT_NE(again, nullptr) << "an unloaded file loads again";
    // Made by the second bundle, so the unload with true has an asset of its own to destroy.
    Ref<Texture2D> map2 = again->LoadAsset<Texture2D>("Assets/Editor/Maps/Map.asset");
    again->Unload(true);
    EXPECT_FALSE(map2);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, AsynchronousLoadsCompleteOnALaterFrame) {
    const auto create = AssetBundle::LoadFromFileAsync(WriteBundle("b.ab", kBundle));
    EXPECT_FALSE(create->isDone());
    RunFrames(1);
    ASSERT_TRUE(create->isDone());
    ASSERT_NE(create->assetBundle(), nullptr);
    // Loading an asset is a request of its own and needs another frame after the bundle has
    // arrived.
    const auto load = create->assetBundle()->LoadAssetAsync<TextAsset>("Assets/Editor/Notes.txt");
    EXPECT_FALSE(load->isDone());
    RunFrames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->GetAsset<TextAsset>()->text(), "plain text");
}

TEST_F(AssetBundleTest, ADamagedFileIsRefusedWithOneLine) {
    // The 400 brackets are balanced, so this is valid JSON and only its depth can be the reason
    // for refusal.
    std::string deep =
        "{\"$bundle\": \"x\", \"assets\": {\"a\": " + std::string(400, '[') + std::string(400, ']') + "}}";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not json", "{\"assets\": "},
        {"no asset table", R"({"$bundle": "x"})"},
        {"assets not an object", R"({"assets": [1, 2]})"},
        {"nested too deep", deep},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the single warning counted below belongs to this file
        // alone.
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromFile(WriteBundle("bad.ab", c.text)), nullptr) << c.name;
        EXPECT_EQ(log.WarningCount(), 1u) << c.name;
    }
    // A missing file also gives null, but the number of warnings is left open here.
    EXPECT_EQ(AssetBundle::LoadFromFile((dir_ / "missing.ab").string()), nullptr);
}

TEST_F(AssetBundleTest, KeyedLoadsEndInSuccessOrFailureOnTheFrameOfTheirResource) {
    // The file has an extension, while the keys below leave it out.
    root_.Write("UI/Icons/Gold.json", R"({"$type": "Texture2D", "width": 64, "height": 64})");
    const auto hit = KeyedAssets::LoadAsync<Texture2D>("UI/Icons/Gold");
    const auto miss = KeyedAssets::LoadAsync<Texture2D>("UI/Icons/None");
    const auto empty = KeyedAssets::LoadAsync<Texture2D>("");
    // An ordinary load of the same resource serves as the yardstick: the keyed request must be
    // done by the frame in which this one is.
    const auto plain = Resources::LoadAsync<Texture2D>("UI/Icons/Gold");
    EXPECT_EQ(hit->status(), KeyedAssetRequest::Status::None);
    RunFrames(1);
    EXPECT_TRUE(plain->isDone());
    EXPECT_TRUE(hit->isDone()) << "in the same frame as the resource load";
    EXPECT_EQ(hit->status(), KeyedAssetRequest::Status::Succeeded);
    EXPECT_EQ(hit->GetAsset<Texture2D>()->width(), 64);
    // A key without a resource still completes, with a failed status and a null asset, so a caller
    // waiting on it is not left pending.
    EXPECT_EQ(miss->status(), KeyedAssetRequest::Status::Failed);
    EXPECT_EQ(miss->asset(), nullptr);
    RunFrames(1);
    EXPECT_EQ(empty->status(), KeyedAssetRequest::Status::Failed);
}

}  // namespace
}  // namespace engine
