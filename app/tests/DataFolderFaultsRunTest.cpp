// The built game on a data folder that something else has been at: a FIFO where a file it reads belongs, a folder
// where a save's copy or scratch file belongs, another game on the same folder. Each run ends (or refuses) with one
// line saying what it met; none waits for ever. The time-out only tells a hang from a run.
#include "app/tests/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace apptest {
namespace {

using SecondGameRunTest = GameRunTest;

constexpr int kTimeout = 60;  // seconds; a run takes well under one

// A short run on the folder: the menu and back, then quit.
class DataFolderFaultsRunTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        script_ = Script("frame 120 quit\n");
        // Two runs leave every file a later start reads: the save and the identity file with their backups.
        for (int i = 0; i < 2; ++i) {
            const GameRun made = Run(base(), Args(), kTimeout);
            ASSERT_EQ(made.exitCode, 0) << made.log;
            std::smatch id;
            ASSERT_FALSE(made.summary.empty());
            ASSERT_TRUE(std::regex_search(made.summary.back(), id, std::regex("GameArchives/([0-9a-f]+) ")));
            id_ = id[1];
        }
    }
    fs::path base() const { return work_ / "base"; }
    std::string Args() const { return "--input '" + script_.string() + "'"; }
    // A copy of the base folder with a FIFO (or a folder holding a file) in the place of `relative`.
    fs::path Folder(const std::string& name, const std::string& relative, bool fifo) const {
        const fs::path data = work_ / name;
        fs::copy(base(), data, fs::copy_options::recursive);
        fs::remove_all(data / relative);
        if (fifo) {
            EXPECT_EQ(::mkfifo((data / relative).c_str(), 0644), 0) << relative;
        } else {
            fs::create_directories(data / relative / "inside");
        }
        return data;
    }
    std::string WithId(std::string text) const {
        for (std::size_t at; (at = text.find("<id>")) != std::string::npos;) text.replace(at, 4, id_);
        return text;
    }
    // The id as the log masks it: six characters and an ellipsis.
    std::string Masked() const { return id_.substr(0, 6) + "\u2026"; }

    fs::path script_;
    std::string id_;
};

struct Case {
    const char* file;  // in the data folder; <id> is the save's name
    const char* line;  // what the log says of it; <m> is the masked name
};

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
    return text;
}

TEST_F(DataFolderFaultsRunTest, AFifoAtAFileTheGameReadsIsRefusedWithALineAndReadAsMissing) {
    const std::string mainCopy = "Exception Read failed: not a regular file";
    const Case cases[] = {
        {"PlayerPrefs.json",
         "PlayerPrefs: <data>/PlayerPrefs.json cannot be read (not a regular file); starting empty"},
        {"filecache/filedirmeta",
         "LoadLocal File error, filePath: <data>/filecache/filedirmeta, saveName: "
         "filedirmeta, www.error: not a regular file"},
        {"ZEREVADEZ/lg.locale", "IOExtentions.ReadAllText: cannot read <data>/ZEREVADEZ/lg.locale: not a regular file"},
        {"DownloadData/BundleConfig.ini",
         "AssetBundleManager: BundleConfig.ini is damaged (Read failed: not a regular file); the packaged list "
         "replaces it"},
        {"GameArchives/<id>", "read origin File | FileName <m> |"},
        {"GameArchives/<id>.sha256",
         "FileName <m> | OriginFile Exist True | TempFile Exist False | BakFile Exist "
         "True | Exception its digest does not read: Read failed: not a regular file"},
        {"GameArchives/Uuid", "read origin File | FileName Uuid |"},
        {"GameArchives/Uuid.sha256",
         "FileName Uuid | OriginFile Exist True | TempFile Exist False | BakFile Exist "
         "True | Exception its digest does not read: Read failed: not a regular file"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path data = Folder("fifo" + std::to_string(n++), WithId(c.file), true);
        const GameRun run = Run(data, Args(), kTimeout);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        const std::string line = Replace(Replace(c.line, "<data>", data.string()), "<m>", Masked());
        EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
        if (std::string(c.file).rfind("GameArchives/", 0) == 0 && !std::string(c.file).ends_with(".sha256")) {
            EXPECT_NE(run.log.find(mainCopy), std::string::npos);
        }
        ASSERT_FALSE(run.summary.empty());
        EXPECT_TRUE(run.summary.back().ends_with("(written)")) << run.summary.back();
    }
}

TEST_F(DataFolderFaultsRunTest, AFolderAtACopyOrScratchNameOfASaveIsMovedAsideAndTheSaveGoesOn) {
    const char* names[] = {"<id>temp.tmp",       "<id>bak.tmp",     "<id>.tmp", "<id>temp.sha256.tmp",
                           "<id>bak.sha256.tmp", "<id>.sha256.tmp", "<id>bak",  "<id>temp",
                           "Uuidtemp.tmp",       "Uuidbak.tmp",     "Uuid.tmp", "Uuidtemp"};
    int n = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string file = WithId(name);
        const fs::path data = Folder("folder" + std::to_string(n++), "GameArchives/" + file, false);
        const GameRun run = Run(data, Args(), kTimeout);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        const std::string owner = std::string(name).rfind("Uuid", 0) == 0 ? "Uuid" : Masked();
        const std::string shown = Replace(name, "<id>", Masked());
        const std::string line =
            "Archive " + owner + ": \"" + shown + "\" is not a regular file; moved aside as \"" + shown + ".damaged\"";
        EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
        EXPECT_TRUE(fs::is_directory(data / "GameArchives" / (file + ".damaged") / "inside"));
        ASSERT_FALSE(run.summary.empty());
        EXPECT_TRUE(run.summary.back().ends_with("(written)")) << run.summary.back();
    }
}

// The first game plays the packaged road; a second one on its folder refuses at once and changes nothing there.
TEST_F(SecondGameRunTest, ASecondGameOnTheSameFolderRefusesAndTheFirstPlaysOn) {
    const fs::path data = work_ / "shared";
    fs::create_directories(data);
    const fs::path out = work_ / "first.out";
    const fs::path status = work_ / "first.status";
    const std::string first = "(timeout -k 5 600 '" + game_.string() + "' --res '" + engine::Resources::Root() +
                              "' --data '" + data.string() + "' >'" + out.string() + "' 2>/dev/null; echo $? >'" +
                              status.string() + "') &";
    ASSERT_EQ(std::system(first.c_str()), 0);
    // Once its identity file is written, the first holds the folder (it takes the lock before anything else).
    const fs::path identity = data / "GameArchives" / "Uuid";
    for (int i = 0; i < 6000 && !fs::exists(identity) && !fs::exists(status); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(identity) && !fs::exists(status)) << "the first game never started its save";

    const GameRun second = Run(data, "", kTimeout, false);
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_TRUE(second.lines.empty());
    EXPECT_EQ(second.log, "game: the data folder " + data.string() + " is in use by another game; not started\n");

    for (int i = 0; i < 60000 && !fs::exists(status); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(status));
    EXPECT_EQ(std::stoi(ReadAll(status)), 0);
    const std::string played = ReadAll(out);
    EXPECT_EQ(played.find("Skipped"), std::string::npos) << played;
    EXPECT_NE(played.find("Stages cleared: 2\n"), std::string::npos) << played;
    EXPECT_NE(played.find(" (written)\n"), std::string::npos) << played;
}

}  // namespace
}  // namespace apptest
