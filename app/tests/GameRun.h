#pragma once

// The game executable beside this test binary, run as a player types it, on the packaged content.
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;                 // 124: stopped by the time-out
    std::vector<std::string> lines;    // standard output, line by line
    std::vector<std::string> screens;  // the names of its "Screen: <name>" lines
    std::vector<std::string> summary;  // the lines after the last screen
    std::string log;
    fs::path data;
};

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test in a work folder of its own; a run's output and log lie beside its data folder.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = fs::read_symlink("/proc/self/exe").parent_path() / "game";
        ASSERT_TRUE(fs::exists(game_)) << game_;
        // The process id keeps apart the same test run at once from another build or worktree.
        work_ = fs::temp_directory_path() / ("run_command_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    // One run with `data` as its data folder (made when missing) and `args` after the resource and data options
    // (and the seed 3, unless `seeded` is false: the run then starts on the game's own seed, as a player's does);
    // a run that outlives `timeoutSeconds` is stopped.
    GameRun Run(const fs::path& data, const std::string& args, int timeoutSeconds = 600, bool seeded = true) const {
        GameRun run;
        run.data = data;
        if (!fs::exists(data)) fs::create_directories(data);
        const std::string name = data.filename().string();
        const fs::path out = work_ / (name + ".out");
        const fs::path err = work_ / (name + ".err");
        const std::string command = "timeout -k 5 " + std::to_string(timeoutSeconds) + " '" + game_.string() +
                                    "' --res '" + engine::Resources::Root() + "' --data '" + data.string() + "' " +
                                    (seeded ? "--seed 3 " : "") + args + " >'" + out.string() + "' 2>'" + err.string() +
                                    "'";
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(ReadAll(out));
        for (std::string line; std::getline(lines, line);) {
            run.lines.push_back(line);
            if (line.rfind("Screen: ", 0) == 0) {
                run.screens.push_back(line.substr(8));
                run.summary.clear();
            } else {
                run.summary.push_back(line);
            }
        }
        run.log = ReadAll(err);
        return run;
    }
    // A run in a fresh data folder of that name.
    GameRun Start(const std::string& name, const std::string& args, int timeoutSeconds = 600) const {
        return Run(work_ / name, args, timeoutSeconds);
    }
    fs::path Script(const std::string& text, const std::string& name = "script.txt") const {
        const fs::path file = work_ / name;
        std::ofstream(file) << text;
        return file;
    }

    fs::path game_;
    fs::path work_;
};

}  // namespace apptest
