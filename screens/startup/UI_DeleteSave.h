#pragma once

#include "ui_holders/UI_DeleteSave_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The delete-save dialog. Its code check and OK button belong to the menu dialogs; here only its close button,
// which removes and destroys the window from whichever layer holds it.
class UI_DeleteSave : public UI_DeleteSave_Generated {
public:
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_DeleteSave>& t);
};

}  // namespace game
