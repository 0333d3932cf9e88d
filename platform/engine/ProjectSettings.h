#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's declarations, from res/ProjectSettings.json: tags, layer names, the fixed
// step and the scene list. Other modules read their own sections (collision matrix,
// sorting layers) from raw(). Read on first use; a missing or damaged file logs one line
// and leaves the built-in defaults.
class ProjectSettings {
public:
    static bool IsTagDeclared(std::string_view tag);
    static const std::vector<std::string>& tags();
    // "" for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static double fixedTimestep();
    static const std::vector<std::string>& scenes();
    static const nlohmann::json& raw();

    // Replaces the settings (tests, tools); `file` names the source in log lines.
    static void LoadFromText(std::string_view text, const std::string& file = "ProjectSettings.json");
    // Back to "not read yet".
    static void Internal_Reset();
};

}  // namespace engine
