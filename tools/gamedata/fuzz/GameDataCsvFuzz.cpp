// The data packer's authored tables: a folder of "<number>_<name>.csv" files. A folder that packs gives a
// container text that reads back and writes the same.
// Input: the tables' CSV texts, one after another, separated by form feeds.
// seeds: res/GameData/*.csv res/GameDataVorn/*.csv tools/gamedata/tests/GameDataPackerTest.cpp

#include "tools/gamedata/GameDataPacker.h"

#include "framework/data/GameDataAsset.h"
#include "platform/engine/Resources.h"
#include "tests/support/FuzzTarget.h"

#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = testsupport::FuzzTempDir("GameDataCsvFuzz");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string_view input = testsupport::FuzzText(data, size);
    std::size_t start = 0;
    for (int table = 0; start <= input.size() && table < 4; ++table) {
        const std::size_t end = std::min(input.find('\f', start), input.size());
        std::ofstream(folder / (std::to_string(table) + "_Table" + std::to_string(table) + ".csv"), std::ios::binary)
            << input.substr(start, end - start);
        start = end + 1;
    }
    std::string text;
    std::vector<std::string> errors;
    if (!game::GameDataPacker::PackText(folder, engine::Resources::Root(), text, errors)) {
        FUZZ_CHECK(!errors.empty());
        return 0;
    }
    game::GameDataAssetPaths paths;
    const auto container = game::GameDataAsset::FromJson(text, "packed", &paths);
    FUZZ_CHECK(container != nullptr);
    FUZZ_CHECK(game::GameDataAsset::ToJson(*container, paths) == text);
    return 0;
}
