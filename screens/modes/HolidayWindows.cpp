/*
 * Supplies the parts in which the two holiday exchange windows differ, while the shared flow stays
 * in their base class. Each window has one constant HolidayKind record, a Bound() that maps its
 * own template's children onto the common Controls, and two hooks that pick the component type for
 * copied rows and packs. Children with the same name in both templates go through Common(), and
 * Bound() then fills in the rest.
 */
#include "screens/modes/HolidayWindows.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/Btn_BuyLantern_ItemSAComponent.h"
#include "screens/offers/Btn_BuyStocking_ItemSAComponent.h"
#include "screens/offers/Holiday_ChineseNewYear_Redeem_ItemSAComponent.h"
#include "screens/offers/Holiday_Christmas_Redeem_ItemSAComponent.h"

namespace game {

namespace {

// Returns false and leaves start and end untouched when the record is missing, so a caller must
// test the result before reading either value.
template <class Record>
bool TimesOf(const std::shared_ptr<Record>& record, std::uint64_t& start, std::uint64_t& end) {
    if (!record) return false;
    start = record->starttime();
    end = record->endtime();
    return true;
}

// An unset reference becomes a null Transform instead of being dereferenced, so a missing child
// shows up as null in Controls.
template <class C>
engine::Transform* At(const engine::Ref<C>& ref) {
    return ref ? ref->transform() : nullptr;
}

// The children both templates name alike.
template <class Holder>
HolidayExchangeWindow::Controls Common(Holder& h) {
    // Members not assigned here keep their null defaults until the window's own Bound() sets them.
    // The pointers are borrowed and own nothing.
    HolidayExchangeWindow::Controls c;
    c.close = h.Btn_Close_Redeem.get();
    c.time = h.Text_Time.get();
    c.info = h.Btn_Info.get();
    c.scroll = h.ExchangeScrollView.get();
    c.rowList = At(h.Redeem_ItemList);
    c.morePopup = At(h.PopupRedeemMore);
    c.closeMore = h.Btn_Close_RedeemMore.get();
    c.rewardPos = At(h.Reward_Item_Pos);
    c.minus = h.Btn_Minus.get();
    c.plus = h.Btn_Plus.get();
    c.maximum = h.Btn_Maximum.get();
    c.input = h.Bg_Input_Num.get();
    c.redeem = h.Btn_Redeem.get();
    c.rulePopup = At(h.PopupRule);
    c.closeRule = h.Btn_Close_Rule.get();
    return c;
}

template <class Row>
void BindRow(engine::GameObject& row, const std::array<int, 5>& data, int index) {
    // The component is looked up before it is added, so binding the same row again refills the
    // existing one instead of attaching a second.
    auto* r = row.GetComponent<Row>();
    if (!r) r = row.AddComponent<Row>();
    r->InitWithData(data, index);
}

template <class Pack>
void BindPack(engine::GameObject& pack, int chargeType) {
    auto* p = pack.GetComponent<Pack>();
    if (!p) p = pack.AddComponent<Pack>();
    p->InitWithData(chargeType);
}

}  // namespace

const HolidayKind& UI_Holiday_Christmas::Christmas() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The pack types run from firstPack to firstPack + 4, here 66 to 70.
    // exchangeTimes returns a reference, so changes made through it land in the manager's own
    // list.
    static const HolidayKind kind{
        .window = kName,
        .token = ItemType::eChristmasStocking,
        .shopRow = 0,
        .exchangeTimes = [](GameManager& gm) -> std::vector<int>& { return gm.mChristmasExchangeTimes_; },
        .saver = "SaveChristmasData",
        .redeemMore = "ChristmasRedeemMore",
        .refreshState = "ChristmasRefreshState",
        .firstPack = 66,
        .reason = "gem_Christmas",
        .tracks = true,
        .graceDay = false,
        .times = [](const GameRunningData& m, std::uint64_t& s,
                    std::uint64_t& e) { return TimesOf(m.mChristmasData, s, e); }};
    return kind;
}

const HolidayKind& UI_Holiday_ChineseNewYear::SpringFestival() {
    // The five pack types here are 85 to 89, apart from the Christmas range. The lambdas capture
    // nothing, which is what lets them convert to the plain function pointers in HolidayKind.
    static const HolidayKind kind{
        .window = kName,
        .token = ItemType::eLantern,
        .shopRow = 1,
        .exchangeTimes = [](GameManager& gm) -> std::vector<int>& { return gm.mSpringFestivalExchangeTimes_; },
        .saver = "SaveSpringFestivalData",
        .redeemMore = "SpringFestivalRedeemMore",
        .refreshState = "SpringFestivalRefreshState",
        .firstPack = 85,
        .reason = "gem_NewYear",
        .tracks = false,
        .graceDay = true,
        .times = [](const GameRunningData& m, std::uint64_t& s,
                    std::uint64_t& e) { return TimesOf(m.mSpringFestivalData, s, e); }};
    return kind;
}

// Leaves timeOver null, so code that uses these Controls must allow for that.
HolidayExchangeWindow::Controls UI_Holiday_Christmas::Bound() {
    Controls c = Common(*this);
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

// BindRow needs a component type whose InitWithData takes the row data and the index.
void UI_Holiday_Christmas::InitRow(engine::GameObject& row, const std::array<int, 5>& data, int index) {
    BindRow<Holiday_Christmas_Redeem_ItemSAComponent>(row, data, index);
}

void UI_Holiday_Christmas::InitPack(engine::GameObject& pack, int chargeType) {
    BindPack<Btn_BuyStocking_ItemSAComponent>(pack, chargeType);
}

HolidayExchangeWindow::Controls UI_Holiday_ChineseNewYear::Bound() {
    Controls c = Common(*this);
    c.panel = Panel_Holiday_ChineseNewYear.get();
    // Only this window fills timeOver; its HolidayKind also sets graceDay, which calls for the
    // time left of one more day after the end.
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
    BindRow<Holiday_ChineseNewYear_Redeem_ItemSAComponent>(row, data, index);
}

void UI_Holiday_ChineseNewYear::InitPack(engine::GameObject& pack, int chargeType) {
    BindPack<Btn_BuyLantern_ItemSAComponent>(pack, chargeType);
}

// Only the two concrete windows are registered; their base has pure virtual members and cannot be
// created itself.
ENGINE_REGISTER_TYPE(UI_Holiday_Christmas);
ENGINE_REGISTER_TYPE(UI_Holiday_ChineseNewYear);

}  // namespace game
