/*
 * Fills the exchange list with one row per item of the week and tells whether the player can
 * exchange anything now. Start wires two ways to hide the panel and hides the row template; Init
 * copies that template for each entry and keeps the rows. Init and the affordability check read
 * the same week list, which may be absent.
 */
#include "screens/offers/Panel_RedeemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/links/BaseItemView.h"
#include "model/records/WorldBossConversion.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Redeem_ItemSAComponent.h"
#include "screens/offers/WorldBossExchange.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

void Panel_RedeemSAComponent::Start() {
    if (auto* close = ScreenControls::Find<engine::Button>(transform(), "Btn_Close_Redeem"))
        close->onClick().AddListener([this] { UI_WindowBase::SetShown(gameObject(), false); });
    if (auto* panel = GetComponent<UI_EventExtend>())
        panel->OnClick = [this](engine::PointerEventData&) { UI_WindowBase::SetShown(gameObject(), false); };
    UI_WindowBase::SetShown(transform(), "List/Redeem_Item", false);
}

// Rows are appended on each call and none are removed, so a second call would show the list twice.
void Panel_RedeemSAComponent::Init() {
    engine::Transform* rowTemplate = transform()->Find("List/Redeem_Item");
    std::vector<WorldBossItemData>* list = WorldBossExchange::WeekList();
    if (!rowTemplate || !list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(rowTemplate->gameObject(), rowTemplate->parent());
        // Start may already have hidden the template, and a copy made from it would stay hidden
        // too.
        copy->SetActive(true);
        copy->SetName(std::to_string(i));
        auto* row = copy->GetComponent<Redeem_ItemSAComponent>();
        if (!row) row = copy->AddComponent<Redeem_ItemSAComponent>();
        // The row gets the address of the list's own element, which holds only while that vector
        // is not resized.
        row->Init(&(*list)[i], static_cast<int>(i));
        mRows.emplace_back(row);
    }
}

bool Panel_RedeemSAComponent::HasConversionItem() const {
    const std::vector<WorldBossItemData>* list = WorldBossExchange::WeekList();
    if (!list) return false;
    const int coins = WorldBossExchange::Coins();
    // With 120 coins, an item at 100 with 2 exchanges left counts; one at 150, or one at 100 with
    // 0 left, does not.
    return std::any_of(list->begin(), list->end(), [coins](const WorldBossItemData& e) {
        return e.mConsumeCount_ <= coins && e.mRemainConversionCount_ > 0;
    });
}

ENGINE_REGISTER_TYPE(Panel_RedeemSAComponent);

}  // namespace game
