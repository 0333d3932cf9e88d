#pragma once

#include "framework/data/IBulletGroupList.h"

namespace game {

// The wave list: entry i is the template path and name of wave i.
class BulletGroupList : public IBulletGroupList {
public:
    static void Reflect(engine::TypeBuilder<BulletGroupList>& t) { t.Base<IBulletGroupList>(); }
};

}  // namespace game
