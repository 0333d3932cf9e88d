/*
 * Checks how stage, map and game data bundles are found, verified, loaded and released from a
 * download folder. The fixture copies bundles there under names that carry their listed version,
 * then asks the manager for containers by mode and index. Damage is made by appending one byte to
 * a file, so its MD5 no longer matches the list. The last fixture packs its own bundles from the
 * game data and replaces the list and the manager to match.
 */
#include "tools/bundle/BundlePacker.h"

#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataBuffer.h"
#include "framework/data/GameDataContainer.h"
#include "online/AssetBundleLink.h"
#include "online/bundles/AssetBundleData.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/BundleProperty.h"
#include "online/bundles/StageBundleContainer.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

// Relative, so the tests have to run from the directory that holds online.
const fs::path kData = "online/tests/data";

// Reads in binary, so bundle bytes and line ends stay as they are. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The tests' bundle list and bundles (written by the bundle packer) in the download folder and as the packaged
// list.
class StageContainerTest : public testsupport::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        const std::string list = ReadFile(kData / "Dependence.json");
        res.Write("Dependence.json", list);
        // Used here just to look up versions and build the target paths.
        AssetBundleData d;
        d.SetCurrentDependence(list);
        fs::create_directories(dir_ / "DownloadData");
        for (const auto& e : fs::directory_iterator(kData / "bundles")) {
            if (e.path().extension() != ".ab") continue;
            const std::string name = e.path().stem().string();
            // The data files are named by bundle alone, while the download folder uses
            // name_version.ab. A copy under any other name would not be found.
            fs::copy_file(e.path(), d.GetDeFilePath(name, d.GetBundleVersion(name)));
        }
        // Comes last, when the list and the files are in place.
        manager = AssetBundleManager::GetInstance();
    }
    std::shared_ptr<StageBundleContainer> Stage3() const { return manager->GetStageContainer(3); }

    AssetBundleManager* manager = nullptr;
};

TEST_F(StageContainerTest, EachModeGetsTheContainerOfItsBundle) {
    EXPECT_EQ(manager->GetStageContainer(2), nullptr) << "the first stages are packaged";
    const auto stage = Stage3();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->stageName, "stage_03");
    ASSERT_TRUE(stage->Inited()) << log.Text();
    engine::GameObject* wave = stage->LoadActivityGameObject("ScenePrefab/Stage03/Wave_1");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->transform()->childCount(), 2);
    EXPECT_EQ(stage->LoadActivityGameObject("ScenePrefab/Stage03/None"), nullptr);
    // Releases the stage bundle before the other modes load theirs.
    stage->UnInit();
    const struct {
        const char* name;
        std::shared_ptr<StageBundleContainer> container;
        bool present;
    } cases[] = {
        {"endless_0", manager->GetEndlessStageContainer(0), true},
        {"tower_0", manager->GetHonorRoadContainer(0), true},
        {"activity_2", manager->GetActivityContainer(2), true},
        {"bossrush_0", manager->GetBossRushStageContainer(0), false},
        {"crusademode_0", manager->GetExpeditionStageContainer(0), false},
    };
    for (const auto& c : cases) {
        // A mode whose bundle is not available gets a null container, which differs from a
        // container that exists but failed to initialize.
        EXPECT_EQ(c.container != nullptr, c.present) << c.name;
        if (c.container) {
            EXPECT_TRUE(c.container->Inited()) << c.name;
        }
    }
    AssetBundleLink link;
    EXPECT_EQ(link.GetStageContainer(2), nullptr);
    // Through the link, a non-null result means a container that is ready for use.
    const auto fromLink = link.GetStageContainer(4);
    ASSERT_NE(fromLink, nullptr);
    fromLink->UnInit();
}

// Indexes "0" and "2" name the same map bundle, and "1" another. The number of loaded bundles goes
// 2, 3, 2 and then 0, with the stage bundle counted until UnInit.
TEST_F(StageContainerTest, AMapBundleSharedByTwoIndexesLoadsOnceAndGoesWithTheLastOne) {
    const auto stage = Stage3();
    // The Ref turns false once its object is destroyed, which the test uses to see the moment of
    // unloading.
    engine::Ref<engine::Object> first = stage->LoadMapBundle("0", "Maps/LoopMap01");
    ASSERT_TRUE(first) << log.Text();
    EXPECT_NE(dynamic_cast<BundleProperty*>(first.get()), nullptr);
    EXPECT_EQ(stage->LoadMapBundle("2", "Maps/LoopMap01"), first.get()) << "the same bundle and asset";
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 2u) << "the stage and one map bundle";
    ASSERT_TRUE(stage->LoadMapBundle("1", "Maps/LoopMap02"));
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 3u);

    // Index "9" was never loaded, and unloading it changes nothing.
    stage->UnLoadMapBundle("9");
    stage->UnLoadMapBundle("0");
    EXPECT_TRUE(first) << "index 2 still uses it";
    stage->UnLoadMapBundle("2");
    EXPECT_FALSE(first) << "unloaded with its objects";
    // What remains is the stage bundle and the map of index "1".
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
    // The map of index "1" was not unloaded by hand; UnInit releases it along with the stage.
    stage->UnInit();
    EXPECT_FALSE(stage->Inited());
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(StageContainerTest, AnUnlistedIndexUsesThePackagedMapAndADamagedBundleNone) {
    res.Write("Maps/Packaged.json", R"({"$type": "BundleProperty", "bundles": []})");
    const auto stage = Stage3();
    // The stage has no map bundle for index "7", so the asset path is looked up among the packaged
    // resources instead.
    engine::Object* packaged = stage->LoadMapBundle("7", "Maps/Packaged");
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ(engine::Resources::PathOf(packaged), "Maps/Packaged");

    AssetBundleData d;
    d.SetCurrentDependence(ReadFile(kData / "Dependence.json"));
    // map_02 is the bundle behind index "1". The temporary stream closes at the end of the
    // statement, so the extra byte is on disk before the load.
    std::ofstream(d.GetDeFilePath("map_02", d.GetBundleVersion("map_02")), std::ios::app) << " ";
    // Cleared so that the MD5 message found below must come from the next load.
    log.Clear();
    EXPECT_EQ(stage->LoadMapBundle("1", "Maps/LoopMap02"), nullptr);
    EXPECT_TRUE(log.Contains("does not match its MD5")) << log.Text();
    stage->UnInit();

    // A stage bundle changed after its download gives no container at all.
    std::ofstream(d.GetDeFilePath("stage_04", d.GetBundleVersion("stage_04")), std::ios::app) << " ";
    // The manager still hands out a container here, one that is not initialized. The link turns
    // that case into null, so code using the manager directly has to check Inited.
    EXPECT_FALSE(manager->GetStageContainer(4)->Inited());
    EXPECT_EQ(AssetBundleLink().GetStageContainer(4), nullptr);
}

TEST_F(StageContainerTest, TemplatesLoadOnALaterFrameAndAnEmptyContainerAnswersNoneAtOnce) {
    const auto stage = Stage3();
    engine::GameObject* got = nullptr;
    bool answered = false;
    // The callback writes to locals by reference, so the frame that delivers it has to run before
    // the test returns.
    stage->LoadGameObject("Assets/Editor/Clip/Stage03_Clip.prefab", [&](engine::GameObject* g) {
        got = g;
        answered = true;
    });
    EXPECT_FALSE(answered);
    RunFrames(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "Stage03_Clip");
    stage->UnInit();
    answered = false;
    // After UnInit there is nothing to load from, so the callback gets null within the call and no
    // frame is needed.
    stage->LoadGameObject("Assets/Editor/Clip/Stage03_Clip.prefab",
                          [&](engine::GameObject* g) { answered = g == nullptr; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(stage->LoadActivityGameObject("Clip/Stage03_Clip"), nullptr);
}

// The game data as downloaded bundles: the first container's text and the second's protobuf buffer.
class DownloadedGameData : public StageContainerTest {
protected:
    // Packs a single file as a bundle, puts it in the download folder and returns its MD5 for the
    // list. The source folder is named after the bundle, so two bundles never mix their files.
    std::string Place(const std::string& name, const std::string& prefix, const std::string& file,
                      const std::string& content) {
        const fs::path src = dir_ / ("src_" + name);
        fs::create_directories(src);
        std::ofstream(src / file, std::ios::binary) << content;
        std::string bytes;
        std::vector<std::string> errors;
        EXPECT_TRUE(BundlePacker::Pack(src, name, prefix, bytes, errors));
        // Hashes the packed bytes, not the content, because the file on disk is what gets compared
        // with the list.
        const std::string md5 = BundlePacker::Md5(bytes);
        std::ofstream(dir_ / "DownloadData" / (name + "_" + md5 + ".ab"), std::ios::binary) << bytes;
        return md5;
    }
    void SetUp() override {
        // Creates the download folder that Place writes to, and a first manager that is replaced
        // below.
        StageContainerTest::SetUp();
        const std::string kesh = ReadFile("res/GameData.json");
        auto vorn = GameDataAsset::FromJson(ReadFile("res/GameDataVorn.json"), "GameDataVorn");
        ASSERT_NE(vorn, nullptr);
        GameDataBuffer buffer;
        buffer.FromGameDataContainer(*vorn);
        // Wraps the protobuf bytes in a JSON asset whose $type names the buffer class.
        nlohmann::json doc = {{"$type", "GameDataBuffer"}, {"protoMemoryArray", buffer.protoMemoryArray}};
        keshMd5 = Place("gamedata", "Assets/Resources/", "GameData.asset.json", kesh);
        vornMd5 = Place("gamedatavorn", "Assets/Editor/", "VornDataBuffer.asset.json", doc.dump());
        res.Write("Dependence.json", R"({"assetVersion": "1", "abVersions": {"gamedata": ")" + keshMd5 +
                                         R"(", "gamedatavorn": ")" + vornMd5 + "\"}}");
        // The first manager was made from the earlier list. It is destroyed before the new one is
        // created, so the new one starts from the list just written.
        engine::Object::DestroyImmediate(manager->gameObject());
        manager = AssetBundleManager::LoadNewInstance();
        gm->SetBundleLink(std::make_unique<AssetBundleLink>());
    }
    bool Run() {
        bool done = false;
        // The lambda captures nothing and takes its values as parameters. A coroutine keeps copies
        // of its parameters, while captures would be lost with the temporary lambda at the end of
        // this statement.
        gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
            co_await g->LoadNewVersionEditorData();
            *d = true;
        }(gm, &done));
        return RunNetworkUntil([&] { return done; }, 600);
    }
    std::string keshMd5, vornMd5;
};

TEST_F(DownloadedGameData, BothContainersComeFromTheirBundlesOnceTheirFilesMatch) {
    ASSERT_TRUE(Run());
    ASSERT_TRUE(gm->mEditorDataKesh_) << log.Text();
    ASSERT_TRUE(gm->mEditorDataVorn_) << log.Text();
    EXPECT_TRUE(gm->mEditorDataVorn_->useProtoData) << "the vorn container is the downloaded buffer";
    EXPECT_TRUE(gm->mEditorDataKeshAB_);
    EXPECT_TRUE(gm->mEditorDataVornAB_);
}

TEST_F(DownloadedGameData, AFileThatDoesNotMatchKeepsItsContainer) {
    // One extra byte makes the vorn file differ from its listed MD5; the other bundle stays
    // intact.
    std::ofstream(dir_ / "DownloadData" / ("gamedatavorn_" + vornMd5 + ".ab"), std::ios::app) << " ";
    // Ownership passes from the unique_ptr to the engine object system, and the Ref only follows
    // the object.
    engine::Ref<GameDataContainer> kept(engine::Object::Adopt(std::unique_ptr<GameDataContainer>(
        GameDataAsset::FromJson(ReadFile("res/GameDataVorn.json"), "GameDataVorn").release())));
    gm->mEditorDataVorn_ = kept;
    ASSERT_TRUE(Run());
    EXPECT_EQ(gm->mEditorDataVorn_.get(), kept.get()) << "kept as it was";
    EXPECT_FALSE(gm->mEditorDataVornAB_);
    // The two containers are judged separately, so one mismatch does not hold back the other.
    EXPECT_TRUE(gm->mEditorDataKesh_) << "the other one still loaded";
    EXPECT_FALSE(fs::exists(dir_ / "DownloadData" / ("gamedatavorn_" + vornMd5 + ".ab"))) << "the bad file went";
}

}  // namespace
}  // namespace game
