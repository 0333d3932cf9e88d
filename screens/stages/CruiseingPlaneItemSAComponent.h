/*
 * Gives PlanePictureCell a separate component type that GetComponent can look up by class.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/stages/PlanePictureCell.h"

namespace game {

class CruiseingPlaneItemSAComponent : public PlanePictureCell {
public:
    static void Reflect(engine::TypeBuilder<CruiseingPlaneItemSAComponent>&) {}
};

}  // namespace game
