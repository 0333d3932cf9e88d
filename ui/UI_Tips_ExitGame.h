#pragma once

#include "ui_holders/UI_Tips_ExitGame_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The exit confirmation the back key opens over the main menu: cancel closes it, confirm quits.
class UI_Tips_ExitGame : public UI_Tips_ExitGame_Generated {
public:
    static void Reflect(engine::TypeBuilder<UI_Tips_ExitGame>& t);

protected:
    void Start() override;
};

}  // namespace game
