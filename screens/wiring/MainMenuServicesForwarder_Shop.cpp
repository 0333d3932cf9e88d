/*
 * Starts the shop page's gift-scroll coroutine with the page itself as its host, or does nothing
 * when no shop page is found.
 */
#include "platform/engine/Object.h"
#include "screens/shop/Page_ShopSAComponent.h"
#include "screens/wiring/MainMenuServicesForwarder.h"

namespace game {

void MainMenuServicesForwarder::ScrollStageGiftRect() {
    if (auto* page = engine::Object::FindObjectOfType<Page_ShopSAComponent>())
        page->StartCoroutine(page->ScrollStageGiftRect());
}

}  // namespace game
