/*
 * Gives a test a fresh temporary folder as the persistent-data path and deletes it afterwards; a
 * fixture that overrides SetUp or TearDown must call these versions too.
 */
#pragma once

#include "platform/engine/Application.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

// An engine test with its own empty persistent-data folder and the application marked as playing.
class FrameworkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep tests that run in parallel processes out
        // of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("fw_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::Application::SetIsPlaying(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        // The error_code overload keeps a failed delete from throwing out of TearDown.
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path dir_;
};

}  // namespace testsupport
