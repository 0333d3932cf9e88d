// Generates the table and column enumerations of the data-table containers from their authored tables.
//
//   gamedata_ids [--res <root>] <EnumName> <folder> <header.h> [<EnumName> <folder> <header.h>...]
//
// A header is rewritten only when its text changes, so a table edit that keeps the names rebuilds nothing.

#include "tools/gamedata/GameDataIdWriter.h"
#include "tools/gamedata/GameDataPacker.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: gamedata_ids [--res <root>] <EnumName> <folder> <header.h> [...]\n";
    return 2;
}

bool SameText(const std::filesystem::path& file, const std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream current;
    current << in.rdbuf();
    return current.str() == text;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path resRoot = "res";
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--res" && i + 1 < argc) {
            resRoot = argv[++i];
        } else {
            args.push_back(arg);
        }
    }
    if (args.empty() || args.size() % 3 != 0) return Usage();

    int failures = 0;
    for (std::size_t i = 0; i < args.size(); i += 3) {
        const std::string& enumName = args[i];
        const std::filesystem::path folder = args[i + 1];
        const std::filesystem::path header = args[i + 2];
        auto packed = game::GameDataPacker::Pack(folder, resRoot);
        std::vector<std::string> errors = std::move(packed.errors);
        std::string text;
        if (errors.empty()) {
            game::GameDataIdWriter::Write(*packed.container, enumName, folder.filename().string(), text, errors);
        }
        if (!errors.empty()) {
            for (const auto& e : errors) std::cerr << e << "\n";
            ++failures;
            continue;
        }
        if (SameText(header, text)) continue;
        std::filesystem::create_directories(header.parent_path());
        std::ofstream out(header, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << header.string() << ": cannot write\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
