/*
 * Registers the rising toast type; its behaviour comes from TipsWindow.
 */
#include "ui/widgets/UI_Tips_Common_MoveUp.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_Tips_Common_MoveUp);

}  // namespace game
