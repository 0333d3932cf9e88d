#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableObject.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The wave list: entry i is the template path and name of wave i.
class BulletGroupList : public engine::ScriptableObject {
public:
    std::vector<std::string> assetPaths;
    std::vector<std::string> prefabNames;

    static void Reflect(engine::TypeBuilder<BulletGroupList>& t);
};

}  // namespace game
