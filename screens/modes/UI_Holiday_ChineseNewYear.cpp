/*
 * Supplies the Spring Festival settings and prefab controls to the shared holiday exchange window.
 * SpringFestival() describes the event, Bound() hands over the labels and panels, and the two Init
 * hooks bind rows and packs to their component types. No exchange or purchase logic sits here: the
 * code fills in structures and forwards to the holiday helpers.
 */
#include "screens/modes/UI_Holiday_ChineseNewYear.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/HolidayExchangeWindow.h"
#include "ui/RefreshGroups.h"

namespace game {

// Built on the first call and shared from then on, so the returned reference stays valid.
// exchangeTimes returns a reference too, so a caller's change lands in the game manager's own
// list.
const HolidayKind& UI_Holiday_ChineseNewYear::SpringFestival() {
    static const HolidayKind kind{
        .window = kName,
        .token = ItemType::eLantern,
        .shopRow = 1,
        .exchangeTimes = [](GameManager& gm) -> std::vector<int>& { return gm.mSpringFestivalExchangeTimes_; },
        .saver = "SaveSpringFestivalData",
        .redeemMore = RefreshGroups::kSpringFestivalRedeemMore,
        .refreshState = RefreshGroups::kSpringFestivalRefreshState,
        .firstPack = 85,
        .reason = "gem_NewYear",
        .tracks = false,
        .graceDay = true,
        .times = [](const GameRunningData& m, std::uint64_t& s,
                    std::uint64_t& e) { return holiday::TimesOf(m.mSpringFestivalData, s, e); }};
    return kind;
}

// Starts from what holiday::Common sets and adds this prefab's own controls. An unbound template
// or list is passed on as null rather than dereferenced.
HolidayExchangeWindow::Controls UI_Holiday_ChineseNewYear::Bound() {
    Controls c = holiday::Common(*this);
    c.panel = Panel_Holiday_ChineseNewYear.get();
    c.timeOver = Text_TimeOver.get();
    c.tokenCount = Text_Title_LanternCount.get();
    c.rowTemplate = Holiday_ChineseNewYear_Redeem_Item ? Holiday_ChineseNewYear_Redeem_Item->gameObject() : nullptr;
    c.packTemplate = Btn_BuyLantern_Item ? Btn_BuyLantern_Item->gameObject() : nullptr;
    c.packList = Bg_LanternShop_ItemList ? Bg_LanternShop_ItemList->transform() : nullptr;
    c.morePanel = Panel_Holiday_ChineseNewYear_Redeem_More.get();
    c.own = Text_Lantern_Own.get();
    c.rulePanel = Panel_Holiday_ChineseNewYear_Rule.get();
    return c;
}

void UI_Holiday_ChineseNewYear::InitRow(engine::GameObject& row, const std::array<int, 5>& data, int index) {
    holiday::BindRow<Holiday_ChineseNewYear_Redeem_ItemSAComponent>(row, data, index);
}

void UI_Holiday_ChineseNewYear::InitPack(engine::GameObject& pack, int chargeType) {
    holiday::BindPack<Btn_BuyLantern_ItemSAComponent>(pack, chargeType);
}

ENGINE_REGISTER_TYPE(UI_Holiday_ChineseNewYear);

}  // namespace game
