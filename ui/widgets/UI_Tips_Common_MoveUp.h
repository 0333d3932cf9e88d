/*
 * Combines TipsWindow with this window's generated holder and declares the window base class for
 * reflection, adding no behaviour.
 */
#pragma once

#include "ui_holders/UI_Tips_Common_MoveUp_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/TipsWindow.h"

namespace game {

// The rising toast.
class UI_Tips_Common_MoveUp : public TipsWindow<UI_Tips_Common_MoveUp_Generated> {
public:
    static void Reflect(engine::TypeBuilder<UI_Tips_Common_MoveUp>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
