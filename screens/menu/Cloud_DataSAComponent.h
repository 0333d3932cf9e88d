#pragma once

#include "ui_holders/Cloud_DataSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

class RespLogin;

namespace game {

// The cloud save's card of the save-conflict dialog: choosing it asks to confirm keeping the cloud save. The dialog
// (UI_SaveGame) answers the events its buttons fire.
class Cloud_DataSAComponent : public Cloud_DataSAComponent_Generated {
public:
    // Fills the card from the reply's player snapshot; nothing without one.
    void InitData(const RespLogin* loginData);
    static void Reflect(engine::TypeBuilder<Cloud_DataSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
