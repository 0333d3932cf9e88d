#pragma once

#include "ui_holders/Plane_TimeBonus_Item_StageSAComponent_Generated.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The idle window's bonus row: the main-stage progress (kind 0) that the idle gold rate is made of.
class Plane_TimeBonus_Item_StageSAComponent : public Plane_TimeBonus_Item_StageSAComponent_Generated {
public:
    static constexpr int kMainStage = 0;

    int mType_ = kMainStage;
    bool mUnlock_ = false;

    void InitData(int type, bool unlock);

    static void Reflect(engine::TypeBuilder<Plane_TimeBonus_Item_StageSAComponent>&) {}
};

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
