#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

// The texts of the wave tables: candidate lists ("a/b:c"), their decimal pieces and the wave list's template
// paths.
class WaveText {
public:
    // Every piece between the separators, empty ones included.
    static std::vector<std::string> Split(const std::string& text, char sep);
    // Removes, for every entry already used, the first equal entry.
    static void RemoveUsed(std::vector<std::string>& list, const std::set<std::string>& used);
    // A whole decimal number of the int range, and nothing else.
    static std::optional<int> ParseWhole(const std::string& s);
    // One of the ":" pieces of a candidate, drawn uniformly (the candidate itself without ":").
    static std::string PickPiece(const std::string& candidate);
    // "Assets/Resources/Waves\\W1.prefab" -> "Waves/W1" (drops the `extension` last characters); none for a
    // path outside the packaged resources.
    static std::optional<std::string> PackagedPath(const std::string& path, std::size_t extension);
};

}  // namespace game
