// An endless wave row's layout text: any bytes as the text, the first byte as the run's pre-rolled alternative.
// A layout that is no number or names a wave past the list is reported as such, never a crash; a wave that is
// chosen is one of the list's and is the number of a piece of the text.
// seeds: controller/endless/tests/EndlessTest.cpp
#include "controller/battle/WaveText.h"
#include "controller/endless/EndlessWaveLayout.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kWaves = 20;
    const int position = size > 0 ? data[0] % 8 : 0;
    const std::string text(testsupport::FuzzText(data, size));
    const auto list = game::EndlessWaveLayout::Alternatives(text, {});
    FUZZ_CHECK(list.empty() == text.empty());
    if (list.empty()) return 0;
    int resume = size > 1 ? data[1] % 30 - 1 : -1;
    const auto choice = game::EndlessWaveLayout::Choose(list, position, resume, kWaves);
    FUZZ_CHECK(resume == -1);
    FUZZ_CHECK(text.find(choice.piece) != std::string::npos);
    if (choice.outcome == game::EndlessWaveLayout::Outcome::eWave) {
        FUZZ_CHECK(choice.wave >= 0 && choice.wave < kWaves);
        FUZZ_CHECK(game::WaveText::ParseWhole(choice.piece) == choice.wave);
    }
    return 0;
}
