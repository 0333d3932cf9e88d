#include "framework/data/BulletGroupList.h"

namespace game {

void BulletGroupList::Reflect(engine::TypeBuilder<BulletGroupList>& t) {
    t.Field("assetPaths", &BulletGroupList::assetPaths);
    t.Field("prefabNames", &BulletGroupList::prefabNames);
}

ENGINE_REGISTER_TYPE(BulletGroupList)

}  // namespace game
