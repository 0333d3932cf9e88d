#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer bit masks built from the layer names of the project settings.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}          // NOLINT: masks are passed as plain ints
    constexpr operator int() const { return value; }  // NOLINT

    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    static std::string LayerToName(int layer);
};

}  // namespace engine
