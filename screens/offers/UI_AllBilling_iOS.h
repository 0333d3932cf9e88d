/*
 * Declares a product list window that throws its rows away and rebuilds them, at start and after
 * each payment payload.
 */
#pragma once

#include "ui_holders/UI_AllBilling_iOS_Generated.h"

#include "screens/offers/List_ItemSAComponent.h"
#include "ui/WindowNames.h"

#include <string>
#include <vector>

namespace game {

// Every store product one row each, for the store-review purchase mode.
class UI_AllBilling_iOS : public UI_AllBilling_iOS_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_AllBilling_iOS;

    // Scroll position carried across a rebuild.
    float v = 1.0f;
    // Rows of the latest build; LoadUI empties it before adding new ones.
    std::vector<engine::Ref<List_ItemSAComponent>> mRows;

    void Init() override;
    void LoadUI();

    static void Reflect(engine::TypeBuilder<UI_AllBilling_iOS>& t) { t.Base<UI_WindowBase>(); }

private:
    List_ItemSAComponent* NewRow();
    void OnPaymentPayload(const std::string& argument) override;
};

}  // namespace game
