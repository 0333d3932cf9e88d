/*
 * Hands the request to the play page in the scene, answering false when there is none.
 */
#include "platform/engine/Object.h"
#include "screens/services/MainMenuServicesForwarder.h"
#include "screens/startup/Page_PlaySAComponent.h"

namespace game {

bool MainMenuServicesForwarder::AutoPopNewComerSign() {
    auto* page = engine::Object::FindObjectOfType<Page_PlaySAComponent>();
    return page && page->AutoPopNewComerSign();
}

}  // namespace game
