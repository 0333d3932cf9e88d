/*
 * Registers the base step as a kind of its own.
 */
#include "ui/tutorial/UI_TutorAtomBaseData.h"

namespace game {

ENGINE_REGISTER_RECORD(UI_TutorAtomBaseData, UI_TutorAtomBaseData)

}  // namespace game
