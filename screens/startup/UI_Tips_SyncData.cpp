/*
 * Registers the dialog's type with UI_WindowBase as its base; it adds no behaviour.
 */
#include "screens/startup/UI_Tips_SyncData.h"

namespace game {

void UI_Tips_SyncData::Reflect(engine::TypeBuilder<UI_Tips_SyncData>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_SyncData);

}  // namespace game
