#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

// The choice of an endless wave's layout from its row's text: "/" alternatives (the run's pre-rolled one is
// used), of which one may offer ":" sub-alternatives (drawn anew each time); each final piece is a wave-list
// index in decimal.
class EndlessWaveLayout {
public:
    enum class Outcome { eWave, eNotANumber, eOutOfList };
    struct Choice {
        Outcome outcome = Outcome::eWave;
        // The wave-list index (eWave), or the piece that was no number or past the list.
        int wave = -1;
        std::string piece;
    };

    // The row's "/" alternatives less those in `used` (the whole text as the only one without "/"); none for an
    // empty text.
    static std::vector<std::string> Alternatives(const std::string& text, const std::set<std::string>& used);
    // The alternative at the pre-rolled `position` (0 when outside the list), replaced once by the resumed layout
    // `resumeWave` when the list holds it (it becomes -1 either way), then one of its ":" pieces, read against a
    // wave list of `waveCount` entries. `alternatives` must not be empty.
    static Choice Choose(const std::vector<std::string>& alternatives, int position, int& resumeWave, int waveCount);
};

}  // namespace game
