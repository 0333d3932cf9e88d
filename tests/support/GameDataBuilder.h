#pragma once

#include "tools/gamedata/GameDataPacker.h"

#include "framework/data/GameDataContainer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextLines.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

// A data-table container made of just the rows a test declares, written in the packaged CSV form
// ("<name>,<cell>,...,<table>/<row>|<value>..."). Every table of the packaged folder ("GameData" or
// "GameDataVorn") is present under its packaged name and with its packaged header lines, so links and
// element cells name tables as the content does; a test may give its own header lines for a table. Rows
// are placed at the index the test names; the rows before it that the test leaves out are blank rows named
// "_<index>". The container is packed by the data packer, so it reads exactly as a packaged one.
//
//     auto kesh = GameDataBuilder(false)
//                     .Row(3, 0, "Basic,Weapon_Name_0,...")
//                     .Build();
class GameDataBuilder {
public:
    explicit GameDataBuilder(bool vorn) : vorn_(vorn) { ReadPackagedTables(); }

    // Header lines (@name, @export, @type, @property), one per line, in place of the packaged ones.
    GameDataBuilder& Header(int table, std::string lines) {
        Table(table).header = std::move(lines);
        return *this;
    }
    // One row line at row `row`.
    GameDataBuilder& Row(int table, int row, std::string line) {
        Table(table).rows[row] = std::move(line);
        return *this;
    }
    // Row lines, one per line, placed after the rows already declared for the table.
    GameDataBuilder& Rows(int table, const std::string& lines) {
        for (const auto& line : engine::SplitLines(lines)) {
            if (line.empty()) continue;
            auto& rows = Table(table).rows;
            const int next = rows.empty() ? 0 : rows.rbegin()->first + 1;
            rows[next] = std::string(line);
        }
        return *this;
    }

    // The packed and loaded container, owned by the engine like a packaged one; null (and a failed
    // test naming each error) when the declared rows do not pack.
    engine::Ref<game::GameDataContainer> Build() const {
        namespace fs = std::filesystem;
        static std::atomic<int> counter{0};
        const fs::path dir = fs::temp_directory_path() /
                             ("gamedata_builder_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& [number, table] : tables_) {
            std::ostringstream text;
            text << table.header << '\n';
            int next = 0;
            for (const auto& [row, line] : table.rows) {
                for (; next < row; ++next) text << '_' << next << '\n';
                text << line << '\n';
                next = row + 1;
            }
            std::ofstream(dir / (std::to_string(number) + "_" + table.name + ".csv"), std::ios::binary) << text.str();
        }
        std::ofstream(dir / "Container.json") << (vorn_ ? R"({"bVornGameData": true})" : R"({"bVornGameData": false})");
        auto result = game::GameDataPacker::Pack(dir, resRoot_);
        std::error_code ec;
        fs::remove_all(dir, ec);
        for (const auto& error : result.errors) ADD_FAILURE() << "GameDataBuilder: " << error;
        if (!result.errors.empty() || !result.container) return {};
        result.container->SetName(vorn_ ? "GameDataVorn" : "GameData");
        return engine::Ref<game::GameDataContainer>(engine::Object::Adopt(std::move(result.container)));
    }

private:
    struct TableText {
        std::string name;
        std::string header;
        std::map<int, std::string> rows;
    };

    TableText& Table(int number) {
        auto [it, added] = tables_.try_emplace(number);
        if (added) it->second.name = "Table" + std::to_string(number);
        // A table past the packaged ones needs the numbers below it too.
        for (int n = 0; n < number; ++n) {
            auto [gap, made] = tables_.try_emplace(n);
            if (made) gap->second.name = "Table" + std::to_string(n);
        }
        return tables_.at(number);
    }

    void ReadPackagedTables() {
        namespace fs = std::filesystem;
        resRoot_ = PackagedResRoot();
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(resRoot_ / (vorn_ ? "GameDataVorn" : "GameData"), ec)) {
            if (entry.path().extension() != ".csv") continue;
            const std::string stem = entry.path().stem().string();
            const auto underscore = stem.find('_');
            if (underscore == std::string::npos) continue;
            TableText table;
            table.name = stem.substr(underscore + 1);
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream all;
            all << in.rdbuf();
            const std::string text = all.str();
            for (const auto& line : engine::SplitLines(text)) {
                if (line.starts_with('@')) table.header.append(line).append("\n");
            }
            tables_[std::stoi(stem.substr(0, underscore))] = std::move(table);
        }
        if (ec) ADD_FAILURE() << "GameDataBuilder: no packaged tables under " << resRoot_;
    }

    bool vorn_;
    std::filesystem::path resRoot_;
    std::map<int, TableText> tables_;
};

}  // namespace testsupport
