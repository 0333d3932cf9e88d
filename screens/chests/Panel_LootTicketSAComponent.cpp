/*
 * Fills the ticket shop once, cloning a hidden template row for each pack the model knows.
 */
#include "screens/chests/Panel_LootTicketSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "screens/chests/LootTicket_ItemSAComponent.h"

#include <utility>

namespace game {

void Panel_LootTicketSAComponent::Build() {
    GameRunningData* model = LiveRunningData();
    if (built_ || !LootTicket_Item || !model) return;
    // Set only after the checks above, so a call made before the model exists can be repeated
    // later.
    built_ = true;
    engine::GameObject* templ = LootTicket_Item->gameObject();
    templ->SetActive(false);
    for (int type = kFirstPack; type <= kLastPack; ++type) {
        auto info = model->GetChargeInfoByType(type);
        // A type without charge info gets no row, so fewer than four may appear.
        if (!info) continue;
        engine::GameObject* row = engine::Object::Instantiate(templ, templ->transform()->parent());
        auto* item = row ? row->GetComponent<LootTicket_ItemSAComponent>() : nullptr;
        if (!item) continue;
        row->SetActive(true);
        item->InitWithData(std::move(info));
    }
}

ENGINE_REGISTER_TYPE(Panel_LootTicketSAComponent);

}  // namespace game
