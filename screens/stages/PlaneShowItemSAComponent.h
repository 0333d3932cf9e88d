/*
 * Gives the plane picture cell a second registered type without adding state or behaviour.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "screens/stages/PlanePictureCell.h"

namespace game {

class PlaneShowItemSAComponent : public PlanePictureCell {
public:
    static void Reflect(engine::TypeBuilder<PlaneShowItemSAComponent>&) {}
};

}  // namespace game
