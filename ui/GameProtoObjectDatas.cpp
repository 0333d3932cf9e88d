/*
 * Describes the prototype registry's fields to the engine's type system and loads the registry
 * asset.
 */
#include "ui/GameProtoObjectDatas.h"

#include "ui/VelkData.h"

namespace game {

// The names are plain strings, so renaming a member in C++ doesn't change the name it is reflected
// under.
void GameProtoObjectData::Reflect(engine::TypeBuilder<GameProtoObjectData>& t) {
    t.Field("mName_", &GameProtoObjectData::mName_);
    t.Field("mPath_", &GameProtoObjectData::mPath_);
    t.Field("mDescription_", &GameProtoObjectData::mDescription_);
    t.Field("mGroup_", &GameProtoObjectData::mGroup_);
}

void GameProtoObjectDatas::Reflect(engine::TypeBuilder<GameProtoObjectDatas>& t) {
    t.Field("mDatas_", &GameProtoObjectDatas::mDatas_);
    t.Field("mGroupNames_", &GameProtoObjectDatas::mGroupNames_);
}

engine::Ref<GameProtoObjectDatas> GameProtoObjectDatas::getData() {
    return LoadVelkData<GameProtoObjectDatas>();
}

ENGINE_REGISTER_TYPE(GameProtoObjectDatas);

}  // namespace game
