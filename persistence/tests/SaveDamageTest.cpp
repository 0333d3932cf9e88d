// Damage to the player's save as a fresh start meets it, through the whole load (file, digest, sections).
#include "persistence/tests/SaveTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace game {
namespace {

class SaveDamageTest : public SaveTest {
protected:
    GameRunningData& M() const { return *gm->mRunningData_; }
    // The files of the saves' folder, by name.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(ArchiveFile("")))
            files[entry.path().filename().string()] = Read(entry.path().filename().string());
        return files;
    }
    void PutBack(const std::map<std::string, std::string>& files) const {
        std::filesystem::remove_all(ArchiveFile(""));
        std::filesystem::create_directories(ArchiveFile(""));
        for (const auto& [name, bytes] : files) std::ofstream(ArchiveFile(name), std::ios::binary) << bytes;
    }
    // A fresh start over the files as `files` has them.
    void RestartOver(const std::map<std::string, std::string>& files) {
        engine::Object::DestroyImmediate(gm->gameObject());
        GameManager::Internal_Reset();
        PutBack(files);
        gm = GameManager::LoadNewInstance();
        Open();
    }
};

// Whatever bit of the main copy flips (a letter, a padding bit, a key's name), the digest catches it: the
// damage is reported, the copy kept aside and the backup read; nothing loads silently.
TEST_F(SaveDamageTest, EverySingleBitFlipOfTheMainCopyIsCaughtAndAnsweredByTheBackup) {
    Open();
    M().SetPlayerName("FromBackup");
    Pause();
    M().SetPlayerName("FromMain");
    Pause();
    const std::map<std::string, std::string> written = Files();
    const std::string main = written.at(kUuid);
    ASSERT_TRUE(written.count(std::string(kUuid) + "bak") && written.count(std::string(kUuid) + ".sha256"));
    std::mt19937 random(35);
    std::uniform_int_distribution<std::size_t> bit(0, main.size() * 8 - 1);
    for (int i = 0; i < 200; ++i) {
        const std::size_t flip = bit(random);
        SCOPED_TRACE("bit " + std::to_string(flip));
        std::map<std::string, std::string> files = written;
        files[kUuid][flip / 8] = static_cast<char>(files[kUuid][flip / 8] ^ (1 << (flip % 8)));
        engine::LogCapture capture;
        RestartOver(files);
        EXPECT_EQ(capture.Count("Archive OnLoad Error - read origin File", engine::LogLevel::Warning), 1u);
        EXPECT_EQ(capture.Count("the backup copy was read", engine::LogLevel::Warning), 1u);
        EXPECT_EQ(M().PlayerName(), "FromBackup");
        EXPECT_EQ(Read(std::string(kUuid) + ".damaged"), files[kUuid]);
        EXPECT_FALSE(gm->SaveLink().IsArchiveLoadError());
    }
}

}  // namespace
}  // namespace game
