/*
 * Resolves layer names and numbers through the project settings and combines named layers into a
 * bit mask.
 */
#include "platform/engine/LayerMask.h"

#include "platform/engine/ProjectSettings.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view name : layerNames)
        if (const int layer = ProjectSettings::NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

int LayerMask::NameToLayer(std::string_view layerName) {
    return ProjectSettings::NameToLayer(layerName);
}

std::string LayerMask::LayerToName(int layer) {
    return ProjectSettings::LayerToName(layer);
}

}  // namespace engine
