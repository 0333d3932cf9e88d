#pragma once

#include "platform/engine/DataAsset.h"
#include "ui/actions/GameAction.h"

#include <vector>

namespace game {

// The action registry asset.
class GameActions : public engine::DataAsset {
public:
    static constexpr const char* DataFilePath = "Resources/VELKData";
    static constexpr const char* DataFileName = "GameActions.asset";

    std::vector<GameAction> m_Actions;

    // Null when the packaged registry is missing.
    static engine::Ref<GameActions> getData();

    static void Reflect(engine::TypeBuilder<GameActions>& t);
};

}  // namespace game
