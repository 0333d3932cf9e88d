/*
 * Declares a plane picture cell that holds one more object reference; the images, the button and
 * Show come from PlanePictureCell unchanged.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/stages/PlanePictureCell.h"

namespace game {

class DelegatePlaneItemSAComponent : public PlanePictureCell {
public:
    engine::Ref<engine::GameObject> Bg_Cruiseing;
    static void Reflect(engine::TypeBuilder<DelegatePlaneItemSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
