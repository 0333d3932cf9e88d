// Packs the authored data tables into the containers the game loads, or checks that
// the packed files are up to date with their sources.
//
//   gamedata_pack [--check] [--res <root>] <folder> <packed.json> [<folder> <packed.json>...]

#include "tools/gamedata/GameDataPacker.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exit code 2 marks a wrong command line, as distinct from 1 for a folder that failed.
int Usage() {
    std::cerr << "usage: gamedata_pack [--check] [--res <root>] <folder> <packed.json> [<folder> <packed.json>...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path resRoot = "res";
    std::vector<std::string> pairs;
    // All arguments are read before any folder is packed, so --check and --res apply to every pair
    // wherever they stand.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--res" && i + 1 < argc) {
            resRoot = argv[++i];
        } else {
            pairs.push_back(arg);
        }
    }
    if (pairs.empty() || pairs.size() % 2 != 0) return Usage();

    int failures = 0;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const std::filesystem::path folder = pairs[i];
        const std::filesystem::path packed = pairs[i + 1];
        std::string text;
        std::vector<std::string> errors;
        // A folder with errors is reported and counted, its packed file stays untouched, and the
        // remaining pairs are still handled.
        if (!game::GameDataPacker::PackText(folder, resRoot, text, errors)) {
            for (const auto& e : errors) std::cerr << e << "\n";
            ++failures;
            continue;
        }
        if (check) {
            std::ifstream in(packed, std::ios::binary);
            std::ostringstream current;
            current << in.rdbuf();
            // A packed file that cannot be opened counts as out of date. Reading through rdbuf()
            // leaves the state of the stream itself alone, so !in reflects the opening.
            if (!in || current.str() != text) {
                std::cerr << packed.string() << ": out of date with " << folder.string() << "; run gamedata_pack "
                          << folder.string() << " " << packed.string() << "\n";
                ++failures;
            }
            // Check mode ends here for this pair and never writes the packed file.
            continue;
        }
        std::ofstream out(packed, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << packed.string() << ": cannot write\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
