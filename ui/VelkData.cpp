/*
 * Turns a registry's editor folder and file name into its load path: "Resources/VELKData" and
 * "UI_SceneRegisterData.asset" give "VELKData/UI_SceneRegisterData".
 */
#include "ui/VelkData.h"

namespace game {

std::string VelkDataLoadPath(std::string_view dataFilePath, std::string_view dataFileName) {
    constexpr std::string_view resources = "Resources/";
    constexpr std::string_view asset = ".asset";
    std::string_view folder = dataFilePath;
    // Only a leading "Resources/" is cut; a folder without it passes unchanged.
    if (folder.substr(0, resources.size()) == resources) folder.remove_prefix(resources.size());
    std::string_view name = dataFileName;
    // The size test must come first: for a name shorter than ".asset" the unsigned subtraction
    // would wrap and substr would throw.
    if (name.size() >= asset.size() && name.substr(name.size() - asset.size()) == asset)
        name.remove_suffix(asset.size());
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

}  // namespace game
