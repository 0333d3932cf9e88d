#pragma once

#include "ui_holders/UI_Loading_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The window of "Scene_Loading": hands its bar to the controller's way back to the menu or its battle
// preparation, by the game state it finds.
class UI_Loading : public UI_Loading_Generated {
public:
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Loading>& t);
};

}  // namespace game
