/*
 * Tests a cache that maps keys to files in one folder, keeps a text index beside them and deletes
 * the oldest file when it is full. The index is parsed when a cache is built and written back
 * after a delay or on closing, so the tests move engine::Clock and call Update by hand. Downloads
 * go through a replaceable static downloader, and the file name is the MD5 hash of the URL.
 */
#include "framework/sdk/FileLRUCache.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/Http.h"
#include "tests/support/SdkBridgeTest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using game::FileLRUCache;
namespace fs = std::filesystem;

class FileLRUCacheTest : public testsupport::SdkBridgeTest {
protected:
    // The temporary stream closes at the end of the statement, so the file is on disk when the
    // function returns.
    static void Touch(const fs::path& p, const std::string& text = "x") { std::ofstream(p) << text; }
    // A file that cannot be opened reads as empty text, so an empty result does not prove that the
    // file exists.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(FileLRUCacheTest, IndexTextParsesNamesOnly) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    // "^_^" parts a key from its file and "@^@" parts the entries. An entry is dropped when it has
    // no separator, an empty key or an empty file part, as "/etc/" has after its last slash. The
    // names ".." and filedirmeta, the index itself, are dropped too.
    const Case cases[] = {
        {"", {}},
        {"a^_^fa@^@b^_^fb", {{"a", "fa"}, {"b", "fb"}}},
        {"noseparator@^@^_^empty-key@^@k^_^@^@ok^_^f", {{"ok", "f"}}},
        // Older indexes kept full paths: only the last part is kept, so the file resolves in the cache folder.
        {"a^_^/data/user/filecache/3f2a", {{"a", "3f2a"}}},
        {"evil^_^../../save.dat@^@evil2^_^/etc/", {{"evil", "save.dat"}}},
        {"k^_^..@^@k2^_^filedirmeta", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FileLRUCache::ParseIndex(c.text), c.entries) << c.text;
    EXPECT_EQ(FileLRUCache::FormatIndex({{"a", "fa"}, {"b", "fb"}}), "a^_^fa@^@b^_^fb");
}

TEST_F(FileLRUCacheTest, EvictionDeletesTheOldestFileInsideTheFolder) {
    FileLRUCache cache(2);
    const fs::path folder = FileLRUCache::defFilePath;
    EXPECT_EQ(folder, dir_ / "filecache/");
    const fs::path outside = dir_ / "save.dat";
    Touch(outside);
    for (const char* name : {"f1", "f2", "f3"}) Touch(folder / name);
    cache.set("k1", "f1");
    cache.set("k2", "f2");
    cache.set("k1", "f1");  // k1 is now the most recent
    // A value with a path in it is not stored: it takes no slot and pushes nothing out, so k3
    // evicts k2, the oldest entry.
    cache.set("bad", "../save.dat");
    cache.set("k3", "f3");
    EXPECT_EQ(cache.size, 2);
    EXPECT_EQ(cache.get("k2"), "");
    EXPECT_FALSE(fs::exists(folder / "f2"));
    EXPECT_TRUE(fs::exists(folder / "f1"));
    EXPECT_TRUE(fs::exists(outside));
    // Entries run from the most recent to the oldest.
    EXPECT_EQ(cache.Entries(), (std::vector<std::pair<std::string, std::string>>{{"k3", "f3"}, {"k1", "f1"}}));
}

TEST_F(FileLRUCacheTest, IndexIsWrittenASecondAfterTheLastChangeAndReadBack) {
    {
        FileLRUCache cache(5);
        const fs::path index = fs::path(FileLRUCache::defFilePath) / "filedirmeta";
        cache.set("a", "fa");
        cache.Update();
        // No time has passed since the change, so this Update writes nothing yet.
        EXPECT_EQ(Read(index), "");
        engine::Clock::AdvanceSeconds(1.0);
        cache.Update();
        EXPECT_EQ(Read(index), "a^_^fa");
        cache.set("b", "fb");
    }  // closing writes what is pending
    FileLRUCache again(5);
    EXPECT_EQ(again.size, 2);
    EXPECT_EQ(again.get("a"), "fa");
    // The order survives the reload, and the get("a") just above did not move a to the front.
    EXPECT_EQ(again.Entries().front().first, "b");
}

TEST_F(FileLRUCacheTest, DownloadsAreCachedUnderTheirHash) {
    FileLRUCache cache(5);
    int fetches = 0;
    // Calls done before returning, so path and data are already set when DownloadFile returns.
    FileLRUCache::downloader = [&](const std::string&, auto done) {
        ++fetches;
        done(true, "PNGDATA", "");
    };
    std::string path;
    std::optional<std::string> data;
    auto capture = [&](const std::string& p, std::optional<std::string> d) {
        path = p;
        data = std::move(d);
    };
    cache.DownloadFile("https://cdn.test/a.png", capture);
    const std::string name = game::NimboSdk::CalculateMD5Hash("https://cdn.test/a.png");
    EXPECT_EQ(path, FileLRUCache::defFilePath + name);
    EXPECT_EQ(data, "PNGDATA");
    EXPECT_TRUE(cache.FileDownloaded("https://cdn.test/a.png"));
    // The file is cached by now: the data comes from disk and the fetch count stays 1.
    cache.DownloadFile("https://cdn.test/a.png", capture);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(data, "PNGDATA");

    FileLRUCache::downloader = [](const std::string&, auto done) { done(false, "", "404"); };
    cache.DownloadFile("https://cdn.test/b.png", capture);
    EXPECT_FALSE(data);
    EXPECT_TRUE(log.Contains("Download File error, url: https://cdn.test/b.png", engine::LogLevel::Error));
    cache.DownloadFile("", capture);
    EXPECT_EQ(path, "");
}

TEST_F(FileLRUCacheTest, TheDefaultDownloaderFetchesThroughTheEngineHttpLayer) {
    FileLRUCache cache(5);
    engine::Http::UseFake().SetReply("https://cdn.test/c.png", {.body = "IMG"});
    std::optional<std::string> data;
    // The callback writes to a local by reference, so data has to live until the frames below have
    // run.
    cache.DownloadFile("https://cdn.test/c.png", [&](const std::string&, std::optional<std::string> d) { data = d; });
    EXPECT_FALSE(data);  // completions arrive in a later frame
    engine::Runtime::RunFrames(2);
    EXPECT_EQ(data, "IMG");
    EXPECT_TRUE(cache.FileDownloaded("https://cdn.test/c.png"));
}

}  // namespace
