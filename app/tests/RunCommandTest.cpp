// The run command as a player types it: the game executable beside this test binary, on the packaged content and
// a fresh save folder. Its output is one "Screen: <name>" line per screen reached, then the closing summary; the
// log on stderr names how the run ended. --input and --seconds replace the packaged road and its length.
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> screens;
    std::vector<std::string> summary;  // the lines after the screens
    std::string log;
    fs::path data;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = fs::read_symlink("/proc/self/exe").parent_path() / "game";
        ASSERT_TRUE(fs::exists(game_)) << game_;
        work_ = fs::temp_directory_path() /
                ("run_command_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    // One run in its own save folder, with `args` after the resource and data options.
    GameRun Start(const std::string& name, const std::string& args) const {
        GameRun run;
        run.data = work_ / name;
        fs::create_directories(run.data);
        const fs::path out = run.data / "out.txt";
        const fs::path err = run.data / "err.txt";
        const std::string command = "'" + game_.string() + "' --res '" + engine::Resources::Root() + "' --data '" +
                                    run.data.string() + "' --seed 3 " + args + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'";
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(ReadAll(out));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Screen: ", 0) == 0 && run.summary.empty())
                run.screens.push_back(line.substr(8));
            else
                run.summary.push_back(line);
        }
        run.log = ReadAll(err);
        return run;
    }
    fs::path Script(const std::string& text) const {
        const fs::path file = work_ / "script.txt";
        std::ofstream(file) << text;
        return file;
    }

    fs::path game_;
    fs::path work_;
};

using Screens = std::vector<std::string>;

TEST_F(RunCommandTest, PrintsEachScreenAndASummaryAndTheOptionsOverrideTheRoadAndItsLength) {
    const std::string script = Script("frame 600 end\n").string();
    const Screens toMenu = {"first scene", "splash", "main menu", "play page"};
    const Screens wholeRoad = {"first scene", "splash",  "main menu", "play page", "loading",
                               "battle",      "results", "loading",   "main menu", "play page"};
    struct Case {
        const char* what;
        std::string args;
        Screens screens;
        const char* end;     // the log's closing line, after "game: "
        const char* result;  // the summary's first line, as a pattern
        bool saved;          // the save file's line names the results' write
    };
    const Case cases[] = {
        {"the packaged road, to its quit", "", wholeRoad, R"(\d+ frames, [\d.]+ s of game time, ended by quit)",
         R"(Result: stage 1 (cleared|failed) \(\d+ of 10 waves\), score \d+)", true},
        {"--seconds cuts the road short in its battle",
         "--seconds 10",
         {"first scene", "splash", "main menu", "play page", "loading", "battle"},
         R"(600 frames, 10.00 s of game time, ended by time limit)",
         R"(Result: the run ended during stage 1 \(wave \d+\), score \d+; the battle is kept to resume)",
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

}  // namespace
