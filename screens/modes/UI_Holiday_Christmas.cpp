/*
 * Plugs the Christmas event into the shared holiday exchange window. Christmas() gives the fixed
 * settings, Bound() maps this prefab's widgets onto the generic control set, and InitRow and
 * InitPack pick the component type that the shared binding helpers work on.
 */
#include "screens/modes/UI_Holiday_Christmas.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/HolidayExchangeWindow.h"
#include "ui/RefreshGroups.h"

namespace game {

// One static object serves each call, so callers may keep the reference. Its lambdas capture
// nothing and read from the manager or model passed in; times writes the start and end through its
// two reference arguments.
const HolidayKind& UI_Holiday_Christmas::Christmas() {
    static const HolidayKind kind{
        .window = kName,
        .token = ItemType::eChristmasStocking,
        .shopRow = 0,
        .exchangeTimes = [](GameManager& gm) -> std::vector<int>& { return gm.mChristmasExchangeTimes_; },
        .saver = "SaveChristmasData",
        .redeemMore = RefreshGroups::kChristmasRedeemMore,
        .refreshState = RefreshGroups::kChristmasRefreshState,
        .firstPack = 66,
        .reason = "gem_Christmas",
        .tracks = true,
        .graceDay = false,
        .times = [](const GameRunningData& m, std::uint64_t& s,
                    std::uint64_t& e) { return holiday::TimesOf(m.mChristmasData, s, e); }};
    return kind;
}

// The row and pack templates are handed over as game objects and the pack list as a transform;
// each is null when the prefab lacks it, so the shared window has to cope with null.
HolidayExchangeWindow::Controls UI_Holiday_Christmas::Bound() {
    Controls c = holiday::Common(*this);
    c.panel = Panel_Holiday_Christmas.get();
    c.tokenCount = Text_Title_StockingCount.get();
    c.rowTemplate = Holiday_Christmas_Redeem_Item ? Holiday_Christmas_Redeem_Item->gameObject() : nullptr;
    c.packTemplate = Btn_BuyStocking_Item ? Btn_BuyStocking_Item->gameObject() : nullptr;
    c.packList = Bg_StockingShop_ItemList ? Bg_StockingShop_ItemList->transform() : nullptr;
    c.morePanel = Panel_Holiday_Christmas_Redeem_More.get();
    c.own = Text_Stocking_Own.get();
    c.rulePanel = Panel_Holiday_Christmas_Rule.get();
    return c;
}

// The row layout is specific to this prefab, so the component type is chosen here while the
// binding itself stays in the shared helper.
void UI_Holiday_Christmas::InitRow(engine::GameObject& row, const std::array<int, 5>& data, int index) {
    holiday::BindRow<Holiday_Christmas_Redeem_ItemSAComponent>(row, data, index);
}

void UI_Holiday_Christmas::InitPack(engine::GameObject& pack, int chargeType) {
    holiday::BindPack<Btn_BuyStocking_ItemSAComponent>(pack, chargeType);
}

ENGINE_REGISTER_TYPE(UI_Holiday_Christmas);

}  // namespace game
