/*
 * Asks the play page found in the scene to pop its newcomer sign, and answers false when there is
 * no such page.
 */
#include "platform/engine/Object.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/wiring/MainMenuServicesForwarder.h"

namespace game {

bool MainMenuServicesForwarder::AutoPopNewComerSign() {
    auto* page = engine::Object::FindObjectOfType<Page_PlaySAComponent>();
    return page && page->AutoPopNewComerSign();
}

}  // namespace game
