#pragma once

#include "platform/engine/DataAsset.h"
#include "ui/GameVariable.h"

#include <vector>

namespace game {

// The variable registry.
class GameVariablesAsset : public engine::DataAsset {
public:
    static constexpr const char* DataFilePath = "Resources/VELKData";
    static constexpr const char* DataFileName = "GameVariablesData.asset";

    std::vector<GameVariable> mDatas_;

    // Null when the packaged registry is missing.
    static engine::Ref<GameVariablesAsset> GetData();
    bool CheckVariableExist(const GameVariable& d) const;

    // Editor list hooks; nothing to do at run time.
    void BeginDrawListElement(int /*index*/) {}
    void EndDrawListElement(int /*index*/) {}
    void AddGameVariable() {}

    static void Reflect(engine::TypeBuilder<GameVariablesAsset>& t);
};

}  // namespace game
