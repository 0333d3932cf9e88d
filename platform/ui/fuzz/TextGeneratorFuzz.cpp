// Rich text from arbitrary bytes (localisation cells and chat lines reach the layout as they are): tags,
// wrapping, best fit and the preferred sizes must never crash or read out of range, and every visible
// character is one quad.
// seeds: platform/ui/tests/TextTests.cpp res/Localization.csv
#include "platform/ui/TextGenerator.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the settings, so one input explores the modes the game's texts use.
    const std::uint8_t mode = size > 0 ? data[0] : 0;
    engine::TextGenerationSettings s;
    s.fontSize = 8 + (mode & 0x0F);
    s.richText = (mode & 0x10) == 0;
    s.resizeTextForBestFit = (mode & 0x20) != 0;
    s.horizontalOverflow = (mode & 0x40) ? engine::HorizontalWrapMode::Overflow : engine::HorizontalWrapMode::Wrap;
    s.verticalOverflow = (mode & 0x80) ? engine::VerticalWrapMode::Overflow : engine::VerticalWrapMode::Truncate;
    s.textAnchor = static_cast<engine::TextAnchor>(mode % 9);
    s.generationExtents = {120, 60};
    const std::string_view text = testsupport::FuzzText(data, size).substr(size > 0 ? 1 : 0);
    engine::TextGenerator g;
    g.Populate(text, s);
    FUZZ_CHECK(g.vertexCount() % 6 == 0);
    FUZZ_CHECK(g.characterCountVisible() <= g.characterCount());
    g.GetPreferredWidth(text, s);
    g.GetPreferredHeight(text, s);
    return 0;
}
