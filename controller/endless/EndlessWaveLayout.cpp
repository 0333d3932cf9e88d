/*
 * Narrows a row's layout text to one wave-list index: Alternatives drops the used entries, then
 * Choose takes one of the rest, picks a piece of it and checks that number against the list.
 */
#include "controller/endless/EndlessWaveLayout.h"

#include "controller/battle/WaveText.h"

#include <algorithm>

namespace game {

std::vector<std::string> EndlessWaveLayout::Alternatives(const std::string& text, const std::set<std::string>& used) {
    if (text.empty()) return {};
    // A lone layout is returned even when `used` holds it, so such a row can repeat.
    if (text.find('/') == std::string::npos) return {text};
    std::vector<std::string> list = WaveText::Split(text, '/');
    WaveText::RemoveUsed(list, used);
    return list;
}

EndlessWaveLayout::Choice EndlessWaveLayout::Choose(const std::vector<std::string>& alternatives, int position,
                                                    int& resumeWave, int waveCount) {
    const int size = static_cast<int>(alternatives.size());
    std::string alternative = alternatives[static_cast<std::size_t>(position >= 0 && position < size ? position : 0)];
    if (resumeWave != -1) {
        const std::string resumed = std::to_string(resumeWave);
        // Whole alternatives are compared, so a resumed 4 matches "4" but not "4:5".
        if (std::find(alternatives.begin(), alternatives.end(), resumed) != alternatives.end()) alternative = resumed;
        resumeWave = -1;
    }
    Choice choice;
    choice.piece = WaveText::PickPiece(alternative);
    const auto wave = WaveText::ParseWhole(choice.piece);
    if (!wave) {
        choice.outcome = Outcome::eNotANumber;
        return choice;
    }
    choice.wave = *wave;
    if (*wave < 0 || *wave >= waveCount) choice.outcome = Outcome::eOutOfList;
    return choice;
}

}  // namespace game
