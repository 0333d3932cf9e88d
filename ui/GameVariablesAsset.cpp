/*
 * Describes the variable registry to the engine's type system, loads it, and gives the variable
 * types their names. GameVariable's Reflect is defined here as well.
 */
#include "ui/GameVariablesAsset.h"

#include "platform/engine/EnumNames.h"
#include "ui/VelkData.h"

#include <algorithm>

namespace game {

void GameVariable::Reflect(engine::TypeBuilder<GameVariable>& t) {
    t.Field("mName_", &GameVariable::mName_);
    t.Field("mDefaultValue_", &GameVariable::mDefaultValue_);
    t.Field("mValue_", &GameVariable::mValue_);
    t.Field("mType_", &GameVariable::mType_);
    t.Field("mDescription_", &GameVariable::mDescription_);
}

void GameVariablesAsset::Reflect(engine::TypeBuilder<GameVariablesAsset>& t) {
    t.Field("mDatas_", &GameVariablesAsset::mDatas_);
}

engine::Ref<GameVariablesAsset> GameVariablesAsset::GetData() {
    return LoadVelkData<GameVariablesAsset>();
}

// Compares names only, so a variable with another value or type still counts as existing; an empty
// registry gives false.
bool GameVariablesAsset::CheckVariableExist(const GameVariable& d) const {
    return std::any_of(mDatas_.begin(), mDatas_.end(), [&](const GameVariable& v) { return v.mName_ == d.mName_; });
}

ENGINE_REGISTER_TYPE(GameVariablesAsset);

}  // namespace game

namespace game {
using VT = GameVariable::GameVariableType;
// The list is written by hand, so a new enumerator needs its own pair here.
ENGINE_REGISTER_ENUM_NAMES(VT, {{"eLocal", VT::eLocal}, {"eGloble", VT::eGloble}, {"eOther", VT::eOther}});
}  // namespace game
