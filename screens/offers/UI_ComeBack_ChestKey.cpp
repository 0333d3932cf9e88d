/*
 * Hands out a fixed gift of 1000 diamonds and 10 of a second item when its one button is pressed,
 * then closes. The button is the only way out wired up here.
 */
#include "screens/offers/UI_ComeBack_ChestKey.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/ItemDataView.h"
#include "online/BackEnd.h"
#include "platform/ui/Toggle.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "ui/UI_Window.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

// Serves both as the item table row and as the type in the goods report.
constexpr int kDiamondRow = 5;

constexpr int kKeyEpicRow = 8;

}  // namespace

void UI_ComeBack_ChestKey::Init() {
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Claim(); });
}

void UI_ComeBack_ChestKey::Claim() {
    if (claimed_) return;
    // Set before the grant, so a second tap while the window is closing cannot give the gift
    // twice.
    claimed_ = true;
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (model) {
        // Stored and saved before the dialog shows it, so a dialog that fails to open loses nothing.
        gm->GrantItems({model->CreateBaseItem(ItemTable::kItem, kDiamondRow, 1000, 1, 0),
                        model->CreateBaseItem(ItemTable::kItem, kKeyEpicRow, 10, 1, 0)},
                       "gem_ComeBack", false);
        // Reports only the diamonds, as a positive amount because they are gained.
        gm->GoodsChangeByTypeDoDot(kDiamondRow, "comeback_ChestKey", 1000, true);
    }
    Close(true);
}

ENGINE_REGISTER_TYPE(UI_ComeBack_ChestKey);

}  // namespace game
