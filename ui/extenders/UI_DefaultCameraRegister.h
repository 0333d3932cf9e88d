#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Makes its object's camera the window manager's default camera when it starts.
class UI_DefaultCameraRegister : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
