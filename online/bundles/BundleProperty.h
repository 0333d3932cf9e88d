#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One stage bundle as an editor lists it.
struct Bundle {
    std::string stageIndex;
    std::string stageName;
    std::int64_t stageSize = 0;

    static void Reflect(engine::TypeBuilder<Bundle>& t) {
        t.Field("stageIndex", &Bundle::stageIndex)
            .Field("stageName", &Bundle::stageName)
            .Field("stageSize", &Bundle::stageSize);
    }
};

// An editor's list of stage bundles; nothing reads it.
class BundleProperty : public engine::DataAsset {
public:
    std::vector<Bundle> bundles;

    static void Reflect(engine::TypeBuilder<BundleProperty>& t) { t.Field("bundles", &BundleProperty::bundles); }
};

}  // namespace game
