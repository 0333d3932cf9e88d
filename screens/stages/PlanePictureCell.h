#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

class PlayerPlaneData;

// A plane's picture: its unlocked icon, quality background and quality icon.
class PlanePictureCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon_Plane, Bg_PlaneType, Icon_PlaneType;
    engine::Ref<engine::Button> button;
    void Show(const PlayerPlaneData& plane);

protected:
    void Awake() override;
};

}  // namespace game
