#pragma once

#include "ui_holders/Device_DataSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

class RespLogin;

namespace game {

// The device save's card of the save-conflict dialog: choosing it asks to confirm keeping the device save. The dialog
// (UI_SaveGame) answers the events its buttons fire.
class Device_DataSAComponent : public Device_DataSAComponent_Generated {
public:
    // Fills the card from the player model; the reply is not read.
    void InitData(const RespLogin* loginData);
    static void Reflect(engine::TypeBuilder<Device_DataSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
