#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// Editor base of wave lists: one template path and one name per wave.
class IBulletGroupList : public engine::DataAsset {
public:
    std::vector<std::string> assetPaths;
    std::vector<std::string> prefabNames;

    static void Reflect(engine::TypeBuilder<IBulletGroupList>& t);

protected:
    IBulletGroupList() = default;
};

}  // namespace game
