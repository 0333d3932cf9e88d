/*
 * Translates between key names and KeyCode values through one table of pairs, built on first use
 * and kept for the life of the program. Both directions scan it from the front, so the first
 * matching entry wins. Names are matched ignoring case, while the reverse lookup returns the
 * spelling stored in the table.
 */
#include "platform/engine/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Entry = std::pair<std::string, KeyCode>;

std::vector<Entry> BuildTable() {
    std::vector<Entry> t = {
        {"None", KeyCode::None},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Return", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"LeftArrow", KeyCode::LeftArrow},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"LeftControl", KeyCode::LeftControl},
        {"RightControl", KeyCode::RightControl},
        {"Menu", KeyCode::Menu},
        {"Mouse0", KeyCode::Mouse0},
        {"Mouse1", KeyCode::Mouse1},
        {"Mouse2", KeyCode::Mouse2},
    };
    for (int i = 0; i < 10; ++i) t.push_back({"Alpha" + std::to_string(i), static_cast<KeyCode>(48 + i)});
    // Names are upper case but the codes are those of lower-case letters: i = 2 pairs "C" with 99,
    // which is KeyCode::C.
    for (int i = 0; i < 26; ++i)
        t.push_back({std::string(1, static_cast<char>('A' + i)), static_cast<KeyCode>(97 + i)});
    for (int i = 0; i < 12; ++i) t.push_back({"F" + std::to_string(i + 1), static_cast<KeyCode>(282 + i)});
    return t;
}

const std::vector<Entry>& Table() {
    static const std::vector<Entry> t = BuildTable();
    return t;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes different lengths unequal, so "F1" does not match "F12". The
    // unsigned char casts matter because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // This alias stays out of the table, so Escape is still named "Escape" on the way back.
    if (SameIgnoringCase(name, "Back")) return KeyCode::Escape;
    for (const auto& [n, code] : Table())
        if (SameIgnoringCase(n, name)) return code;
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode code) {
    for (const auto& [n, c] : Table())
        if (c == code) return n;
    return "Unknown";
}

}  // namespace engine
