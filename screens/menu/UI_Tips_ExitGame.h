#pragma once

#include "ui_holders/UI_Tips_ExitGame_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// Leave the game? The back key opens it over the main menu alone. Exit stores the full save before quitting;
// continue, a tap beside the frame and the back key only close it.
class UI_Tips_ExitGame : public UI_Tips_ExitGame_Generated {
public:
    void Init() override;
    void Exit();
    void Continue();

    static void Reflect(engine::TypeBuilder<UI_Tips_ExitGame>& t);
};

}  // namespace game
