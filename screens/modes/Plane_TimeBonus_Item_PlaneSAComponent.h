#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The plane bonus row: its template stays hidden and is never copied.
class Plane_TimeBonus_Item_PlaneSAComponent : public engine::Behaviour {
public:
    int mType_ = 0;
    bool mUnlock_ = false;

    void InitData(int type, bool unlock) {
        mType_ = type;
        mUnlock_ = unlock;
    }

    static void Reflect(engine::TypeBuilder<Plane_TimeBonus_Item_PlaneSAComponent>&) {}
};

}  // namespace game
