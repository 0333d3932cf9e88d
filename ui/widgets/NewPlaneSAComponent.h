#pragma once

#include "ui_holders/NewPlaneSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The shop's new-plane cell.
class NewPlaneSAComponent : public NewPlaneSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<NewPlaneSAComponent>&) {}
};

}  // namespace game
