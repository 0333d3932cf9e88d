#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers, drawn in list order: the "sortingLayers" list of the project settings, or "Default"
// alone. Ids are the positions.
class SortingLayer {
public:
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // Unknown names answer the value of "Default" (0 unless it was moved) and log once per name.
    static int GetLayerValueFromName(std::string_view name);
    static int NameToID(std::string_view name) { return GetLayerValueFromName(name); }
    static std::string IDToName(int id);
    static bool Exists(std::string_view name);
    // Back to the layers the project settings declare (a reset hook).
    static void Internal_Reset();
};

}  // namespace engine
