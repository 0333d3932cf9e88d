/*
 * Registers the wave list type with its paths and names as two separate fields.
 */
#include "framework/data/IBulletGroupList.h"

namespace game {

void IBulletGroupList::Reflect(engine::TypeBuilder<IBulletGroupList>& t) {
    t.Field("assetPaths", &IBulletGroupList::assetPaths);
    t.Field("prefabNames", &IBulletGroupList::prefabNames);
}

ENGINE_REGISTER_TYPE(IBulletGroupList)

}  // namespace game
