// Table and column names of any shape go into the generated enumeration or are refused with an error, never
// a crash: one line per table, "<table>,<export>,<export>...".
#include "tools/gamedata/GameDataIdWriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::GameDataContainer container;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(lines, line) && container.gameDataElements.size() < 64) {
        auto table = std::make_unique<game::DataTypeElement>();
        std::istringstream cells(line);
        std::getline(cells, table->dataName, ',');
        for (std::string cell; std::getline(cells, cell, ',');) table->typeExports.push_back(cell);
        container.gameDataElements.push_back(std::move(table));
    }
    std::string text;
    std::vector<std::string> errors;
    const bool ok = game::GameDataIdWriter::Write(container, "FuzzId", "Fuzz", text, errors);
    if (ok == !errors.empty()) __builtin_trap();
    return 0;
}
