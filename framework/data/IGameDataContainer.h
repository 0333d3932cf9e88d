#pragma once

#include "framework/data/AIDataStruct.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace game {

// The part of a data-table container that both stored forms share.
class IGameDataContainer : public engine::DataAsset {
public:
    // An editor flag; the conversions copy it and nothing else reads it.
    bool bVornGameData = false;
    // Carried by the protobuf form only.
    std::vector<std::string> AiNames;
    // Source of the AI-name index; may be empty.
    engine::Ref<AIDataStruct> AiAsset;
};

}  // namespace game
