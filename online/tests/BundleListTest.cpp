/*
 * Tests how the list of asset bundles is read, kept and acted on. JSON text goes into
 * AssetBundleData, which drops bad entries, names the files a stage lacks, orders the advance
 * download and deletes stale files; AssetBundleManager picks between the packaged Dependence.json
 * and the stored BundleConfig.ini when it loads. The packaged list, the stored list and the SDK's
 * answer therefore have to be in place before a manager is made. A file counts as present only
 * under its name plus the MD5 that the list gives.
 */
#include "controller/GameManager.h"
#include "online/bundles/AssetBundleData.h"
#include "online/bundles/AssetBundleManager.h"
#include "platform/engine/Files.h"
#include "platform/engine/MainThread.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Versions of 32 characters, the length of an MD5 in hex. No test places a file with either, so a
// bundle listed with one has no matching file.
constexpr const char* kA = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
constexpr const char* kB = "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB";

// The arguments are pasted in unescaped, so versions, deps and sizes must be whole JSON objects;
// this also lets a test pass in damaged bytes.
std::string List(const std::string& assetVersion, const std::string& versions, const std::string& deps = "{}",
                 const std::string& sizes = "{}") {
    return R"({"assetVersion": ")" + assetVersion + R"(", "abVersions": )" + versions + R"(, "abSizes": )" + sizes +
           R"(, "StageDependence": )" + deps + "}";
}

class BundleListTest : public testsupport::OnlineTest {
protected:
    // A bundle file in the download folder under its name and the MD5 of `content`; answers the MD5.
    std::string PlaceBundle(const std::string& name, const std::string& content) const {
        // The final name holds the MD5 of the content, which is known only once the file is
        // written, hence the temporary name and the later rename.
        const fs::path tmp = dir_ / "tmp.ab";
        // The unnamed stream closes at the end of this statement, so the whole content is written
        // out before the MD5 is read.
        std::ofstream(tmp, std::ios::binary) << content;
        const std::string md5 = AssetBundleData::CreateFileMD5(tmp.string());
        fs::create_directories(dir_ / "DownloadData");
        fs::rename(tmp, dir_ / "DownloadData" / (name + "_" + md5 + ".ab"));
        return md5;
    }
    AssetBundleData Parsed(const std::string& text) const {
        AssetBundleData d;
        d.SetCurrentDependence(text);
        return d;
    }
};

TEST_F(BundleListTest, TheStoredListStaysUntilTheAssetOrAppVersionChanges) {
    const struct {
        const char* name;
        const char* assetVersion;
        const char* appVersion;
        const char* expected;
    } cases[] = {
        {"both unchanged", "3", "1.0", kB}, {"new asset version", "4", "1.0", kA}, {"new app version", "3", "1.1", kA}};
    for (const auto& c : cases) {
        // Stored under asset version 3 and app 1.0, with a version the packaged list does not have.
        AssetBundleData stored;
        stored.SetCurrentDependence(List("3", std::string(R"({"stage_03": ")") + kB + "\"}"));
        stored.SetAppVersion("1.0");
        WritePersistent("DownloadData/BundleConfig.ini", stored.ToConfigText());
        res.Write("Dependence.json", List(c.assetVersion, std::string(R"({"stage_03": ")") + kA + "\"}"));
        // The app version reaches the manager as the SDK's answer to getConfig, so it is set
        // before the load.
        sdk->Answer("getConfig", std::string(c.appVersion));
        AssetBundleManager* m = AssetBundleManager::LoadNewInstance();
        EXPECT_EQ(m->GetBundleVersion("stage_03"), c.expected) << c.name;
        // Whichever list is in effect is what the file holds now.
        AssetBundleData reread;
        ASSERT_TRUE(reread.FromConfigText(
            *engine::Files::ReadAllText(engine::FileRoot::Persistent, "DownloadData/BundleConfig.ini")));
        reread.InitAssetBundleData();
        EXPECT_EQ(reread.GetBundleVersion("stage_03"), c.expected) << c.name;
        EXPECT_EQ(reread.AppVersion(), c.appVersion) << c.name;
        engine::Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(BundleListTest, ADamagedOrAbsentListIsNeverWrittenOverWithAssetVersionZero) {
    res.Write("Dependence.json", List("0", std::string(R"({"stage_03": ")") + kA + "\"}"));
    AssetBundleManager* m = AssetBundleManager::GetInstance();
    EXPECT_EQ(m->GetAssetVersion(), 0u);
    EXPECT_FALSE(fs::exists(dir_ / "DownloadData" / "BundleConfig.ini")) << "asset version 0 is never written";
    // Written while the manager of version 0 is still alive, so its destruction below would
    // overwrite this text if it saved.
    WritePersistent("DownloadData/BundleConfig.ini", "{ damaged");
    engine::Object::DestroyImmediate(m->gameObject());
    res.Write("Dependence.json", List("5", "{}"));
    // The destroyed manager saved nothing either: its list was of asset version 0.
    EXPECT_EQ(*engine::Files::ReadAllText(engine::FileRoot::Persistent, "DownloadData/BundleConfig.ini"), "{ damaged");
    log.Clear();
    EXPECT_EQ(AssetBundleManager::LoadNewInstance()->GetAssetVersion(), 5u);
    EXPECT_TRUE(log.Contains("BundleConfig.ini is damaged")) << log.Text();
}

TEST_F(BundleListTest, EntriesThatCouldNameAPathAreDropped) {
    const AssetBundleData d = Parsed(List("2",
                                          std::string(R"({"stage_03": ")") + kA + R"(", "../up": ")" + kA +
                                              R"(", "Stage_04": ")" + kA + R"(", "stage_05": "abc", "stage_06": 7})",
                                          "{}", R"({"stage_03": "1024", "stage_04": "12kb"})"));
    // Of five versions only stage_03 stays: "../up" and the capital in "Stage_04" fail as names,
    // "abc" fails as a version, and 7 is no string. The size "12kb" is the fifth drop, and a
    // bundle without a valid size reads as 0.
    EXPECT_EQ(d.GetBundlesCount(), 1);
    EXPECT_EQ(d.GetBundleVersion("stage_03"), kA);
    EXPECT_EQ(d.GetBundleSize("stage_03"), 1024);
    EXPECT_EQ(d.GetBundleSize("stage_04"), 0);
    EXPECT_EQ(log.Count("is dropped"), 5u) << log.Text();
    AssetBundleData notAnObject;
    notAnObject.SetCurrentDependence("[1, 2]");
    EXPECT_EQ(notAnObject.GetBundlesCount(), 0);

    // A damaged list (a byte that is not UTF-8) leaves the list in use, and its stored copy, as they were.
    AssetBundleData kept = Parsed(List("2", std::string(R"({"stage_03": ")") + kA + "\"}"));
    const std::string before = kept.CurrentDependence();
    // The byte C7 opens a two-byte UTF-8 sequence, and the underscore after it cannot continue
    // one, so the whole text is refused rather than the single entry.
    kept.SetCurrentDependence(List("3", std::string("{\"stage\xC7_04\": \"") + kA + "\"}"));
    EXPECT_EQ(kept.CurrentDependence(), before);
    AssetBundleData again;
    ASSERT_TRUE(again.FromConfigText(kept.ToConfigText()));
    again.InitAssetBundleData();
    EXPECT_EQ(again.GetBundlesCount(), 1);
}

TEST_F(BundleListTest, WhatAStageLacks) {
    const std::string good = PlaceBundle("stage_03", "stage three");
    const std::string wrongFile = PlaceBundle("stage_04", "something else");
    const std::string map = PlaceBundle("map_01", "the map");
    const std::string versions = std::string(R"({"gamedata": ")") + kA + R"(", "stage_03": ")" + good +
                                 R"(", "stage_04": ")" + kB + R"(", "map_01": ")" + map + R"(", "map_02": ")" + kA +
                                 R"(", "stage_09": ")" + kA + "\"}";
    // The map names are split at commas and answered in lower case, so MAP_02 and map_02 are one
    // bundle. The file of map_01 is in place, so stage_03 lacks just map_02.
    const std::string deps = R"({"stage_03": {"map": "map_01,MAP_02,map_02"}, "stage_04": {"map": "map_01"}})";
    AssetBundleData d = Parsed(List("2", versions, deps));
    d.SetResourcesGameDataVersions(kA, "");
    (void)wrongFile;
    const auto missing = [&](const std::string& name) {
        Names out;
        d.UpdateList(out, d, name);
        return out;
    };
    EXPECT_EQ(missing("gamedata"), Names{}) << "the packaged game data needs no file";
    EXPECT_EQ(missing("stage_03"), Names{"map_02"}) << "a map bundle listed twice is named once";
    EXPECT_EQ(missing("stage_04"), Names{"stage_04"}) << "a file of other content is missing";
    EXPECT_EQ(missing("stage_09"), Names{"stage_09"});
    EXPECT_EQ(missing("stage_02"), Names{}) << "unlisted: packaged";
    res.Write("Dependence.json", List("2", versions, deps));
    // The argument is the stage number, not an index: 2 means the unlisted stage_02, whereas
    // stage_03 would lack map_02.
    EXPECT_TRUE(AssetBundleManager::GetInstance()->IsStageAvailable(2));
    EXPECT_FALSE(AssetBundleManager::GetInstance()->IsStageAvailable(4));
}

TEST_F(BundleListTest, ThePreDownloadTakesTheStagesAroundTheUnlockStageEachMissingBundleOnce) {
    // Against the unlock stage 5, level 3 is already reached and 9 is not, which lets tower_0 in
    // and keeps endless_0 out.
    GameManager::UL_HonorRoad = 3;
    GameManager::UL_Endless = 9;
    std::string versions = "{";
    // A comma goes before each entry but the first, when the text is still the lone brace. No file
    // is placed, so all seven bundles count as missing.
    for (const char* n : {"stage_04", "stage_05", "stage_06", "stage_07", "tower_0", "endless_0", "map_01"})
        versions += std::string(versions.size() > 1 ? "," : "") + "\"" + n + "\": \"" + kA + "\"";
    versions += "}";
    const std::string deps = R"({"stage_04": {"map": "map_01"}, "stage_05": {"map": "map_01"},
        "stage_06": {"map": "map_01"}, "stage_07": {}, "tower_0": {}, "endless_0": {}})";
    const AssetBundleData d = Parsed(List("2", versions, deps));
    // This order may repeat a name and leaves out the map bundles. The filter below removes the
    // second stage_06 and puts map_01 right after stage_05, the first stage that needs it.
    const Names order = d.PreDownloadOrder(5);
    EXPECT_EQ(order, (Names{"tower_0", "stage_05", "stage_06", "stage_06"}))
        << "stages 5 and 6 and the honor road (level 3); not stage 4, 7 or the endless (9)";
    Names result;
    bool called = false;
    d.GetAllResNeedDownloadWithOrder(5, [&](Names names) {
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        result = std::move(names);
        called = true;
    });
    EXPECT_FALSE(called) << "the filter answers on a later frame";
    ASSERT_TRUE(RunNetworkUntil([&] { return called; }, 600));
    EXPECT_EQ(result, (Names{"tower_0", "stage_05", "map_01", "stage_06"})) << "the shared map bundle once";
}

TEST_F(BundleListTest, NamesAndSizeTexts) {
    EXPECT_EQ(AssetBundleManager::GetBundleName(5), "stage_05");
    EXPECT_EQ(AssetBundleManager::GetBundleName(12), "stage_12");
    EXPECT_EQ(AssetBundleManager::GetBundleName(123), "stage_123");
    // GetStageName counts from 0 while GetBundleName takes the stage number, so 4 here and 5 above
    // give one name.
    EXPECT_EQ(AssetBundleManager::GetStageName(4), "stage_05");
    EXPECT_EQ(AssetBundleManager::BundleNameOfUrl("https://cdn/x/1/stage_03_" + std::string(kA) + ".abc"), "stage_03");
    // Sizes are rounded down to whole units: 1048575 is one byte short of the next unit and shows
    // as 1023kb.
    const struct {
        std::int64_t size;
        const char* text;
    } sizes[] = {{0, "0bytes"}, {1023, "1023bytes"}, {1024, "1kb"}, {1048575, "1023kb"}, {1048576, "1mb"}};
    for (const auto& c : sizes) EXPECT_EQ(AssetBundleManager::GetSizeString(c.size), c.text) << c.size;
}

TEST_F(BundleListTest, StaleFilesAreDeleted) {
    const std::string keep = PlaceBundle("stage_03", "kept");
    PlaceBundle("stage_03", "an older version");
    PlaceBundle("stage_08", "not listed");
    AssetBundleData d = Parsed(List("2", std::string(R"({"stage_03": ")") + keep + "\"}"));
    // A file stays only if both name and MD5 match the list, so the older stage_03 and the
    // unlisted stage_08 go.
    d.ClearExpiredAbFile();
    EXPECT_EQ(engine::Files::List(engine::FileRoot::Persistent, "DownloadData", ".ab"),
              Names{"stage_03_" + keep + ".ab"});
}

}  // namespace
}  // namespace game
