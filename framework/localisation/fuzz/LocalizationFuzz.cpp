// Localisation tables and the right-to-left flow of their texts.
// Input: the table's CSV text, then optionally a NUL and bytes for the label width and font size.
// seeds: res/Localization.csv res/Localizations/*.csv framework/localisation/tests/*.cpp

#include "framework/CsvSerialization.h"
#include "framework/localisation/Localizer.h"
#include "framework/localisation/LocalizerCore.h"
#include "tests/support/FuzzTarget.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = testsupport::FuzzText(data, size);
    const std::size_t nul = input.find('\0');
    float width = 300;
    float fontSize = 30;
    if (nul != std::string_view::npos) {
        FuzzedDataProvider in(data + nul + 1, size - nul - 1);
        width = in.ConsumeFloatingPoint<float>();
        fontSize = in.ConsumeFloatingPoint<float>();
    }
    // A localiser of its own: the languages met stay for the localiser's life, and one for the whole run
    // would gather every header the fuzzer ever wrote.
    game::LocalizerCore core;
    game::CsvTable table;
    core.LoadData(input.substr(0, nul), table);
    const std::string firstLanguage = core._header.empty() ? "" : core._header.front();
    core.SetLanguage(firstLanguage);
    for (const auto& [key, cells] : table.rows()) core.Find({&table}, key);
    for (const auto& row : table.rows())
        for (const std::string& cell : row.second) game::Localizer::ReflowRightToLeft(cell, width, fontSize);
    game::Localizer::ReflowRightToLeft(input.substr(0, nul), width, fontSize);
    return 0;
}
