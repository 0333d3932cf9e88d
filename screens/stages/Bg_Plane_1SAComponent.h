#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/stages/PlaneShowItemSAComponent.h"

#include <array>

namespace game {

// One slot of the plane-choice panel, with the decoration of the quality it requires.
class Bg_Plane_1SAComponent : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::GameObject>, 6> Image_Plus, Image_Board;  // C to SSS
    engine::Ref<PlaneShowItemSAComponent> PlaneShowItem;
    static void Reflect(engine::TypeBuilder<Bg_Plane_1SAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
