// The run command as a player types it: the game executable beside this test binary, on the packaged content and
// a fresh save folder. Its output is one "Screen: <name>" line per screen reached (and, continuing a save, where
// the run starts), then the closing summary; the log on stderr names how the run ended. --input and --seconds
// replace the packaged road and its length.
#include "app/tests/GameRun.h"

#include "platform/engine/Resources.h"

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
using Lines = std::vector<std::string>;

// The README's examples of the run's output: each fenced block that starts with the first screen's line.
std::vector<Lines> ReadmeRunExamples() {
    std::istringstream readme(ReadAll(fs::path(engine::Resources::Root()).parent_path() / "README.md"));
    std::vector<Lines> blocks;
    bool inBlock = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("```")) {
            inBlock = !inBlock;
            if (inBlock) blocks.emplace_back();
            continue;
        }
        if (inBlock) blocks.back().push_back(line);
    }
    std::erase_if(blocks, [](const Lines& b) { return b.empty() || b.front() != "Screen: first scene"; });
    return blocks;
}

// A README line as a pattern: the example's save folder and file name stand for the run's own.
std::regex ExampleLine(const std::string& line, const fs::path& data) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern = std::regex_replace(line, special, R"(\$&)");
    const std::string folder = std::regex_replace("/home/me/.local/share/...", special, R"(\$&)");
    if (const auto at = pattern.find(folder); at != std::string::npos)
        pattern.replace(at, folder.size(), std::regex_replace(data.string(), special, R"(\$&)"));
    if (const auto at = pattern.find("<id>"); at != std::string::npos) pattern.replace(at, 4, "[0-9a-f]+");
    return std::regex(pattern);
}

// `scripts/run.sh` twice on a fresh data folder, with no other option: the first run and the one that continues
// from its save print the README's examples line by line.
TEST_F(RunCommandTest, TheRunPrintsTheReadmeExamplesAndASecondRunContinuesFromTheSave) {
    const std::vector<Lines> examples = ReadmeRunExamples();
    ASSERT_GE(examples.size(), 2u) << "the README shows a first run and its continuation";
    const fs::path data = work_ / "player";
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "the first run" : "the second run");
        const GameRun run = Run(data, "", 600, false);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(
            std::regex_search(run.log, std::regex(R"(game: \d+ frames, [\d.]+ s of game time, ended by quit\n)")))
            << run.log;
        ASSERT_EQ(run.lines.size(), examples[i].size()) << ::testing::PrintToString(run.lines);
        for (std::size_t l = 0; l < run.lines.size(); ++l)
            EXPECT_TRUE(std::regex_match(run.lines[l], ExampleLine(examples[i][l], data)))
                << "README: " << examples[i][l] << "\nrun:    " << run.lines[l];
    }
}

TEST_F(RunCommandTest, TheOptionsOverrideTheRoadAndItsLength) {
    const std::string script = Script("frame 600 end\n").string();
    const Lines toMenu = {"first scene", "splash", "main menu", "play page"};
    struct Case {
        const char* what;
        std::string args;
        Lines screens;
        const char* end;     // the log's closing line, after "game: "
        const char* battle;  // the summary's first line, as a pattern
    };
    const Case cases[] = {
        {"--seconds cuts the road short in its battle",
         "--seconds 10",
         {"first scene", "splash", "main menu", "play page", "loading", "battle"},
         R"(600 frames, 10.00 s of game time, ended by time limit)",
         R"(Battle: stage 1 unfinished at wave \d+, score \d+; kept to resume)"},
        {"--new-player on a fresh folder ends in the first battle",
         "--new-player",
         {"first scene", "splash", "loading", "battle"},
         R"(\d+ frames, [\d.]+ s of game time, ended by quit)",
         R"(Battle: the first battle unfinished at wave \d+, score \d+)"},
        {"--input plays its own script: no tap, no battle", "--input '" + script + "'", toMenu,
         R"(\d+ frames, [\d.]+ s of game time, ended by end of input script)", R"(Battles: none)"},
        {"--edition cn takes the terms, the age notice and the device's sign-in on the way to the menu",
         "--edition cn --sdk fake --input '" +
             Script("frame 700 tap Btn_Close\nframe 1000 tap Btn_Terms\nframe 1020 tap Btn_Start\nframe 2600 end\n",
                    "cn.txt")
                 .string() +
             "'",
         toMenu, R"(\d+ frames, [\d.]+ s of game time, ended by end of input script)", R"(Battles: none)"},
        {"--seconds ends an --input script early",
         "--input '" + script + "' --seconds 0.5",
         {"first scene"},
         R"(30 frames, 0.50 s of game time, ended by time limit)",
         R"(Battles: none)"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRun run = Start("run" + std::to_string(index++), c.args);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(run.screens, c.screens);
        EXPECT_TRUE(std::regex_search(run.log, std::regex(std::string("game: ") + c.end + "\n"))) << run.log;
        ASSERT_GE(run.summary.size(), 2u);
        EXPECT_TRUE(std::regex_match(run.summary.front(), std::regex(c.battle))) << run.summary.front();
        // Before the save loads (the first half second) there is nothing to stand on and no file; after, the
        // balances and the file, in the run's folder, written when the run quits.
        const std::string& save = run.summary.back();
        if (c.screens.size() == 1) {
            EXPECT_EQ(run.summary, (Lines{"Battles: none", "Save: not loaded"}));
        } else {
            EXPECT_TRUE(std::regex_match(run.summary[1], std::regex(R"(Balance: \d+ gold, \d+ diamonds, \d+/\d+ )"
                                                                    R"(stamina, level \d+)")))
                << run.summary[1];
            EXPECT_EQ(save.rfind("Save: " + (run.data / "GameArchives").string() + "/", 0), 0u) << save;
            EXPECT_TRUE(save.ends_with(" (written)")) << save;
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
