#pragma once

#include "ui_holders/UI_Tips_Common_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/TipsWindow.h"

namespace game {

// The toast every screen uses, over every other window.
class UI_Tips_Common : public TipsWindow<UI_Tips_Common_Generated> {
public:
    static void Reflect(engine::TypeBuilder<UI_Tips_Common>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
