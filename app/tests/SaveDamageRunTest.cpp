// Damage to the player's save as the next start of the game meets it: a data folder made by a real run of the
// road, its main copy damaged, then loaded by a fresh process. Each damage is one line, the main copy is kept
// aside, the backup is read, and the run's own save leaves that good backup as it was.
#include "app/tests/GameRun.h"

#include "persistence/Base64Encoder.h"
#include "persistence/SaveDigest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace apptest {
namespace {

constexpr std::string_view kPrefix = "aB19/";

std::string Decode(const std::string& content) {
    const auto bytes = game::Base64Encoder::FromBase64String(std::string_view(content).substr(kPrefix.size()));
    return {bytes.begin(), bytes.end()};
}

std::string Encode(const std::string& json) {
    return std::string(kPrefix) + game::Base64Encoder::ToBase64String(json);
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class SaveDamageRunTest : public GameRunTest {
protected:
    // The player's save in a saves' folder: the name without a copy's or a digest's ending.
    static std::string SaveName(const fs::path& archives) {
        for (const auto& entry : fs::directory_iterator(archives)) {
            const std::string name = entry.path().filename().string();
            if (name != "Uuid" && name.find('.') == std::string::npos && !name.ends_with("bak") &&
                !name.ends_with("temp"))
                return name;
        }
        return {};
    }
};

TEST_F(SaveDamageRunTest, EachDamageOfTheMainCopyIsReportedKeptAsideAndAnsweredByTheBackup) {
    const GameRun made = Start("made", "");
    ASSERT_EQ(made.exitCode, 0) << made.log;
    const fs::path archives = made.data / "GameArchives";
    const std::string id = SaveName(archives);
    ASSERT_FALSE(id.empty());
    const std::string good = ReadAll(archives / (id + "bak"));
    ASSERT_TRUE(fs::exists(archives / (id + ".sha256")));
    const std::string script = Script("frame 120 end\n").string();

    using Damage = std::function<void(const fs::path& main)>;
    // The content of the main copy changed by `edit` on its JSON, written without a digest (as an older save).
    auto edited = [](std::function<void(nlohmann::json&)> edit) -> Damage {
        return [edit](const fs::path& main) {
            nlohmann::json j = nlohmann::json::parse(Decode(ReadAll(main)));
            edit(j);
            std::ofstream(main, std::ios::binary | std::ios::trunc) << Encode(j.dump());
            fs::remove(main.string() + ".sha256");
        };
    };
    auto playerText = [](const std::function<void(std::string&)>& edit) {
        return [edit](nlohmann::json& j) {
            std::string text = j.at("_mPlayerData_").get<std::string>();
            edit(text);
            j["_mPlayerData_"] = text;
        };
    };
    const struct {
        const char* what;
        Damage damage;
        const char* line;  // the reason the main copy's report gives; empty: no damage
    } cases[] = {
        {"no damage", [](const fs::path&) {}, ""},
        {"a character outside the strict decoder's alphabet",
         [](const fs::path& main) {
             std::string bytes = ReadAll(main);
             bytes[kPrefix.size() + 8] = '*';
             std::ofstream(main, std::ios::binary | std::ios::trunc) << bytes;
             fs::remove(main.string() + ".sha256");
         },
         "Base64 text holds a character outside its alphabet"},
        {"a renamed top-level key", edited([](nlohmann::json& j) {
             j["_mPlay%rData_"] = j.at("_mPlayerData_");
             j.erase("_mPlayerData_");
         }),
         "the key \"_mPlayerData_\" is missing beside the damaged key \"_mPlay%rData_\""},
        {"a renamed key inside a section text",
         edited(playerText([](std::string& text) { Replace(text, "\"PlayerName\"", "\"PlayerNamf\""); })),
         "the sections _mPlayerData_ do not read"},
        {"a broken section text", edited(playerText([](std::string& text) { text.pop_back(); })),
         "the sections _mPlayerData_ do not read"},
        {"a digest mismatch",
         [](const fs::path& main) {
             nlohmann::json j = nlohmann::json::parse(Decode(ReadAll(main)));
             j["_mLastTime_"] = 1;
             std::ofstream(main, std::ios::binary | std::ios::trunc) << Encode(j.dump());
         },
         "the content does not match its digest"},
        {"a folder as the main path",
         [](const fs::path& main) {
             fs::remove(main);
             fs::create_directories(main / "inside");
         },
         "Read failed: not a regular file"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = work_ / ("case" + std::to_string(index++));
        fs::copy(made.data, data, fs::copy_options::recursive);
        const fs::path main = data / "GameArchives" / id;
        c.damage(main);
        const bool folder = fs::is_directory(main);
        const std::string damaged = folder ? std::string() : ReadAll(main);
        const GameRun run = Run(data, "--input '" + script + "'");
        EXPECT_EQ(run.exitCode, 0) << run.log;
        const bool reported = run.log.find("Archive OnLoad Error - read origin File") != std::string::npos;
        EXPECT_EQ(reported, *c.line != '\0') << run.log;
        EXPECT_EQ(run.log.find("the backup copy was read") != std::string::npos, *c.line != '\0') << run.log;
        if (*c.line == '\0') continue;
        EXPECT_NE(run.log.find(c.line), std::string::npos) << run.log;
        if (folder)
            EXPECT_TRUE(fs::is_directory(data / "GameArchives" / (id + ".damaged") / "inside"));
        else
            EXPECT_EQ(ReadAll(data / "GameArchives" / (id + ".damaged")), damaged);
        // The run's own save: a whole main copy with its digest, and the backup still the good content.
        ASSERT_TRUE(fs::is_regular_file(main));
        EXPECT_EQ(ReadAll(main.string() + ".sha256"), game::SaveDigest::Of(ReadAll(main)));
        EXPECT_EQ(ReadAll(data / "GameArchives" / (id + "bak")), good);
    }
}

}  // namespace
}  // namespace apptest
