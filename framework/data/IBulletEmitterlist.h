#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// Editor base of emitter lists: one template path per emitter.
class IBulletEmitterlist : public engine::DataAsset {
public:
    std::vector<std::string> assetPaths;

    static void Reflect(engine::TypeBuilder<IBulletEmitterlist>& t) {
        t.Field("assetPaths", &IBulletEmitterlist::assetPaths);
    }

protected:
    IBulletEmitterlist() = default;
};

}  // namespace game
