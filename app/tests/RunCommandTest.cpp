// The run command as a player types it: the game executable beside this test binary, on the packaged content and
// a fresh save folder. Its output is one "Screen: <name>" line per screen reached, then the closing summary; the
// log on stderr names how the run ended. --input and --seconds replace the packaged road and its length.
#include "app/tests/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {
namespace {

using RunCommandTest = GameRunTest;
using Screens = std::vector<std::string>;

TEST_F(RunCommandTest, PrintsEachScreenAndASummaryAndTheOptionsOverrideTheRoadAndItsLength) {
    const std::string script = Script("frame 600 end\n").string();
    const Screens toMenu = {"first scene", "splash", "main menu", "play page"};
    const Screens wholeRoad = {"first scene", "splash",  "main menu", "play page", "loading",   "battle",
                               "results",     "loading", "main menu", "play page", "play page", "play page"};
    struct Case {
        const char* what;
        std::string args;
        Screens screens;
        const char* end;     // the log's closing line, after "game: "
        const char* result;  // the summary's first line, as a pattern
        bool saved;          // the save file's line names the results' write
    };
    const Case cases[] = {
        // The road's taps on the level-up choices are timed for the seed it was recorded with.
        {"the packaged road, to its quit", "--seed 7", wholeRoad, R"(\d+ frames, [\d.]+ s of game time, ended by quit)",
         R"(Result: stage 1 (cleared|failed) \(\d+ of 10 waves\), score \d+)", true},
        {"--seconds cuts the road short in its battle",
         "--seconds 10",
         {"first scene", "splash", "main menu", "play page", "loading", "battle"},
         R"(600 frames, 10.00 s of game time, ended by time limit)",
         R"(Result: the run ended during stage 1 \(wave \d+\), score \d+; the battle is kept to resume)",
         false},
        {"--new-player on a fresh folder ends in the first battle",
         "--new-player",
         {"first scene", "splash", "loading", "battle"},
         R"(\d+ frames, [\d.]+ s of game time, ended by quit)",
         R"(Result: the run ended during the first battle \(wave \d+\), score \d+)",
         false},
        {"--input plays its own script: no tap, no battle", "--input '" + script + "'", toMenu,
         R"(\d+ frames, [\d.]+ s of game time, ended by end of input script)", R"(Result: no battle was booked)",
         false},
        {"--seconds ends an --input script early",
         "--input '" + script + "' --seconds 0.5",
         {"first scene"},
         R"(30 frames, 0.50 s of game time, ended by time limit)",
         R"(Result: no battle was booked)",
         false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRun run = Start("run" + std::to_string(index++), c.args);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(run.screens, c.screens);
        EXPECT_TRUE(std::regex_search(run.log, std::regex(std::string("game: ") + c.end + "\n"))) << run.log;
        ASSERT_GE(run.summary.size(), 2u);
        EXPECT_TRUE(std::regex_match(run.summary.front(), std::regex(c.result))) << run.summary.front();
        const bool booked = run.summary.size() == 3;
        if (booked) {
            EXPECT_TRUE(std::regex_match(run.summary[1], std::regex(R"(Gained: \d+ gold, \d+ experience, \d+ drops)")))
                << run.summary[1];
        }
        EXPECT_EQ(booked, c.saved);
        // The save line: none before the save loads (the first half second), else the file, in the run's folder.
        const std::string& save = run.summary.back();
        if (c.screens.size() == 1) {
            EXPECT_EQ(save, "Save: not loaded");
        } else {
            EXPECT_EQ(save.rfind("Save: " + (run.data / "GameArchives").string() + "/", 0), 0u) << save;
            EXPECT_EQ(save.ends_with(" (written with the results)"), c.saved) << save;
            EXPECT_FALSE(fs::is_empty(run.data / "GameArchives"));
        }
    }
}

TEST_F(RunCommandTest, AnInputScriptThatCannotBeReadStopsTheRunBeforeItBoots) {
    const GameRun run = Start("missing", "--input '" + (work_ / "no such script.txt").string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.screens.empty());
    EXPECT_TRUE(run.summary.empty());
}

// A script with nothing to play would run for ever: it is refused before the game boots, like a missing file.
TEST_F(RunCommandTest, AScriptWithNoStepsIsRefusedAtOnce) {
    fs::create_directories(work_ / "folder");
    const struct {
        const char* what;
        std::string script;
        const char* line;
    } cases[] = {
        {"empty", Script("", "empty.txt").string(), "has no steps to play"},
        {"comments only", Script("# nothing\n\n   # still nothing\n", "comments.txt").string(), "has no steps to play"},
        {"/dev/null", "/dev/null", "has no steps to play"},
        {"a folder", (work_ / "folder").string(), "InputScript: cannot read"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The time-out only guards the test: the refusal comes before the first frame.
        const GameRun run = Start("script" + std::to_string(index++), "--input '" + c.script + "'", 20);
        EXPECT_EQ(run.exitCode, 2) << run.log;
        EXPECT_TRUE(run.screens.empty());
        EXPECT_TRUE(run.summary.empty());
        EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
    }
}

TEST_F(RunCommandTest, TheSeedIsAWholeNumberOfTheIntRange) {
    const std::string script = Script("frame 1 end\n").string();
    const struct {
        const char* seed;
        bool taken;
    } cases[] = {{"7", true},    {"-1", true}, {"1e10", false},        {"nan", false},
                 {"7.9", false}, {"", false},  {"99999999999", false}, {"2147483647", true}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const GameRun run =
            Start("seed" + std::to_string(index++), "--input '" + script + "' --seed '" + c.seed + "'", 60);
        EXPECT_EQ(run.exitCode, c.taken ? 0 : 2) << run.log;
        EXPECT_EQ(run.log.find("game: bad value for --seed"), c.taken ? std::string::npos : 0u) << run.log;
    }
}

// A save that cannot be written is said once, with the reason, and fails the run. The tests run as root, for whom
// a read-only folder is still writable, so the unwritable folder is made by a file where the saves' folder goes.
TEST_F(RunCommandTest, ASaveThatCannotBeWrittenIsSaidAndFailsTheRun) {
    std::ofstream(work_ / "a file") << "not a folder";
    fs::create_directories(work_ / "blocked");
    std::ofstream(work_ / "blocked" / "GameArchives") << "not a folder";
    const struct {
        const char* what;
        fs::path data;
    } cases[] = {{"a file as the data folder", work_ / "a file"}, {"a file as the saves' folder", work_ / "blocked"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRun run = Run(c.data, "");
        EXPECT_EQ(run.exitCode, 1) << run.log;
        ASSERT_FALSE(run.summary.empty());
        const std::string& save = run.summary.back();
        EXPECT_TRUE(std::regex_match(save, std::regex(R"(Save: .*/GameArchives/\w+ \(not written: CreateDirectory )"
                                                      R"(failed: .+\))")))
            << save;
        EXPECT_EQ(std::count(run.summary.begin(), run.summary.end(), save), 1);
        // One line for each failure, however often it came, and one with its count: for each file and for the
        // folder itself.
        std::map<std::string, int> lines;
        std::istringstream log(run.log);
        for (std::string line; std::getline(log, line);) {
            if (line.find("Archive OnSave Error | FileName ") != std::string::npos ||
                line.find("Application: cannot create folder") != std::string::npos)
                ++lines[std::regex_replace(line, std::regex(R"( \(again (once|\d+ times)\)$)"), "")];
        }
        EXPECT_GE(lines.size(), 2u) << run.log;  // the player's save and the identity file at least
        for (const auto& [failure, count] : lines) EXPECT_LE(count, 2) << failure << "\n" << run.log;
    }
}

}  // namespace
}  // namespace apptest
