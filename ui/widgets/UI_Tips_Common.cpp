/*
 * Registers the common toast type; its behaviour comes from TipsWindow.
 */
#include "ui/widgets/UI_Tips_Common.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_Tips_Common);

}  // namespace game
