/*
 * Logs the name of the object the page sits on, once, at start.
 */
#include "screens/startup/PlaceholderPage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_TYPE(game::PlaceholderPage)

namespace game {

void PlaceholderPage::Start() {
    engine::Log::Info("Placeholder page: " + gameObject()->name());
}

}  // namespace game
