// The CSV reader of the localisation tables: a keyed table, a list of lines and single lines.
// seeds: res/Localization.csv res/Localizations/*.csv framework/tests/CsvSerializationTest.cpp

#include "framework/CsvSerialization.h"
#include "tests/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = testsupport::FuzzText(data, size);
    game::CsvSerialization csv;
    game::CsvTable table;
    csv.Deserialize(text, table);
    // The first kept line fixes the column count; every row is fitted to it.
    std::size_t columns = 0;
    for (const auto& [key, cells] : table.rows()) {
        FUZZ_CHECK(!key.empty());
        FUZZ_CHECK(table.Find(key) == &cells);
        if (columns == 0) columns = cells.size();
        FUZZ_CHECK(cells.size() == columns);
    }
    std::vector<std::vector<std::string>> lines;
    csv.DeserializeAsArray(text, lines);
    FUZZ_CHECK(lines.size() <= game::CsvSerialization::SplitLines(text).size());
    return 0;
}
