#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// One prototype: the name the game asks for, where its resource is, and its release group.
struct GameProtoObjectData {
    std::string mName_;
    std::string mPath_;
    std::string mDescription_;
    std::string mGroup_;

    static void Reflect(engine::TypeBuilder<GameProtoObjectData>& t);
};

// The prototype registry; an entry's position is its id.
class GameProtoObjectDatas : public engine::DataAsset {
public:
    static constexpr const char* DataFilePath = "Resources/VELKData";
    static constexpr const char* DataFileName = "GameProtoObjects.asset";

    std::vector<GameProtoObjectData> mDatas_;
    std::vector<std::string> mGroupNames_;

    // Null when the packaged registry is missing.
    static engine::Ref<GameProtoObjectDatas> getData();

    static void Reflect(engine::TypeBuilder<GameProtoObjectDatas>& t);
};

}  // namespace game
