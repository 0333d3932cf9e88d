#pragma once

#include "GameDataProto.pb.h"

#include "framework/data/DataScriptBase.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GameDataContainer;

// The protobuf form of a data-table container, held as bytes in a data asset.
class GameDataBuffer : public engine::DataAsset {
public:
    static constexpr const char* AIDataPath = "AIData/AIBin";
    static constexpr const char* DataListPath = "DataLists";
    static std::string KeshDataPath;
    static std::string VornDataPath;

    std::vector<std::uint8_t> protoMemoryArray;

    // A new container in protobuf mode; throws GameDataLoadError when the bytes do not parse.
    std::unique_ptr<GameDataContainer> ToGameDataContainer() const;
    void FromGameDataContainer(const GameDataContainer& container);

    // One row without its links; a null row logs and throws.
    static PlaneGameData::ProtoDataScriptBase ToProtoDataScriptBase(const DataScriptBase* row);
    static std::unique_ptr<DataScriptBase> ToDataScriptBase(const PlaneGameData::ProtoDataScriptBase& message);

    static void Reflect(engine::TypeBuilder<GameDataBuffer>& t);
};

}  // namespace game
