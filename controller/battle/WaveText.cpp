/*
 * Turns the text of the wave tables into usable values by plain string work without state of its
 * own. A list is split into candidates, the used ones are taken out, one ":" piece is drawn and
 * then read as a number.
 */
#include "controller/battle/WaveText.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace game {

std::vector<std::string> WaveText::Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

void WaveText::RemoveUsed(std::vector<std::string>& list, const std::set<std::string>& used) {
    for (const std::string& u : used) {
        if (const auto it = std::find(list.begin(), list.end(), u); it != list.end()) list.erase(it);
    }
}

// "12a" stops before the end and fails, as do "+5", a leading space and a number too large for
// int; "-3" parses, so callers check the range.
std::optional<int> WaveText::ParseWhole(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::string WaveText::PickPiece(const std::string& candidate) {
    if (candidate.find(':') == std::string::npos) return candidate;
    const auto parts = Split(candidate, ':');
    return parts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))];
}

std::optional<std::string> WaveText::PackagedPath(const std::string& path, std::size_t extension) {
    static constexpr std::string_view kPrefix = "Assets/Resources/";
    // The length check keeps the unsigned subtraction below from wrapping. The prefix is 17
    // characters, so with an extension of 7 a path needs at least 24.
    if (path.rfind(kPrefix, 0) != 0 || path.size() < kPrefix.size() + extension) return std::nullopt;
    std::string p = path.substr(kPrefix.size(), path.size() - kPrefix.size() - extension);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

}  // namespace game
