#pragma once

#include "ui_holders/Btn_RankBg_StageSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// Layouts only: no screen fills it.
class Btn_RankBg_StageSAComponent : public Btn_RankBg_StageSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Btn_RankBg_StageSAComponent>& t);
};

}  // namespace game
