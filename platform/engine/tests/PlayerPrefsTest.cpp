/*
 * Checks that preferences reach the disk when saved, paused or quit, stay off it otherwise, and
 * load again from good and damaged files. Each test points the persistent data path at a folder of
 * its own and uses Runtime::Reset to drop the values in memory, so the next read has to come from
 * the file. The order matters throughout: write, reset, then read.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        folder_ =
            fs::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        saved_ = Application::persistentDataPath();
        Application::SetPersistentDataPath(folder_.string());
    }
    void TearDown() override {
        // The base tear-down runs while the path still points at the test folder, so a save during
        // it would land there and not in the restored path.
        testsupport::EngineTest::TearDown();
        Application::SetPersistentDataPath(saved_);
        fs::remove_all(folder_);
    }
    void WriteFile(const std::string& text) {
        fs::create_directories(folder_);
        std::ofstream(folder_ / PlayerPrefs::kFileName) << text;
    }
    fs::path folder_;
    std::string saved_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    PlayerPrefs::SetInt("LocalLanguage", 3);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Pilot \"One\"");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    // A leftover temporary file would mean that the save did not finish.
    EXPECT_FALSE(fs::exists(PlayerPrefs::FilePath() + ".tmp"));

    Runtime::Reset();  // as a new process would
    EXPECT_EQ(PlayerPrefs::GetInt("LocalLanguage", 1000), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Pilot \"One\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PlayerPrefsTest, GoingToTheBackgroundAndQuittingSaveChanges) {
    PlayerPrefs::SetInt("coins", 5);
    // No Save is called here: pausing alone has to write the 5, because the reset discards the
    // copy in memory.
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    Runtime::Reset();  // as a new process would
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);

    PlayerPrefs::SetInt("coins", 6);
    Runtime::Quit();
    Runtime::Reset();  // drops what is held in memory
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 6);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotWrittenAndWrongTypeAnswersDefault) {
    PlayerPrefs::SetInt("music", 1);
    EXPECT_EQ(PlayerPrefs::GetString("music", "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetFloat("music", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 1000), 1000);
    Runtime::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
}

TEST_F(PlayerPrefsTest, DamagedFileIsLoggedSetAsideAndStartsEmpty) {
    struct Case {
        const char* text;
        bool whole;  // the file as such is unreadable
    };
    const Case cases[] = {
        {R"({"int": {"a": 1, )", true},
        {R"([1, 2, 3])", true},
        {R"({"int": {"a": "seven", "b": 2}, "string": {"s": 5}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The reset comes before the file is written, so the first GetInt below loads this case's
        // text. The capture is also opened before that read, to catch what loading logs.
        Runtime::Reset();
        // A copy set aside by the previous case would let the exists check pass by itself.
        fs::remove(PlayerPrefs::FilePath() + ".damaged");
        WriteFile(c.text);
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
        if (c.whole) {
            EXPECT_EQ(log.Count("damaged", LogLevel::Error), 1u) << log.Text();
            EXPECT_TRUE(fs::exists(PlayerPrefs::FilePath() + ".damaged"));
        } else {
            // One bad entry costs only itself: "a" falls back to the default while its neighbour
            // "b" is still read.
            EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
            EXPECT_EQ(log.Count("key \"a\" is not of type int"), 1u) << log.Text();
            EXPECT_EQ(log.Count("key \"s\" is not of type string"), 1u) << log.Text();
        }
    }
    // After damage the store must still be usable: a new value for "a" is saved and read back.
    PlayerPrefs::SetInt("a", 4);
    PlayerPrefs::Save();
    Runtime::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
}

}  // namespace
}  // namespace engine
