/*
 * Exchanges world-boss coins and holiday currencies for rewards, and runs the holiday pack buttons
 * and the redeem-code pop-up. A world-boss row's button only fires the row's index; the dialog
 * takes an index, keeps a count within bounds and calls WorldBossExchange::Redeem, which spends,
 * saves, grants and fires the event on which the rows redraw. Rows and dialog point into the same
 * week list, so the lowered count is what they read next. Holiday rows and pack buttons need
 * InitWithData before Start, which returns early without data.
 */
#include "screens/offers/Exchanges.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/WorldBossConversion.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace game {

namespace {

// Reads the storage afresh at each call, so a redraw after a purchase or an exchange shows the new
// count. No running data or no such item gives 0.
int Owned(ItemType type) {
    GameRunningData* model = LiveRunningData();
    const auto item = model ? model->GetStorageItemByType(type) : nullptr;
    return item ? item->mCount_() : 0;
}

void Fire(const std::string& group, const std::string& argument) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(argument, group);
}

// The handler is registered under the owner object. Owners here pass lambdas that capture
// themselves, so they must unregister in OnDestroy.
void Listen(engine::GameObject* owner, const std::string& group, std::function<void(const std::string&)> handler) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RegisterRefreshEvent(owner, std::move(handler), group);
}

// Two numbers into a template of "{0}" and "{1}".
std::string Format2(const std::string& pattern, int first, int second) {
    std::string s = ScreenControls::FormatOne(pattern, first);
    if (const auto at = s.find("{1}"); at != std::string::npos) s.replace(at, 3, std::to_string(second));
    return s;
}

// A pooled icon of the item under `anchor`, or the earlier one drawn again.
engine::GameObject* IconUnder(engine::Ref<engine::GameObject>& icon, const std::shared_ptr<BaseItemData>& item,
                              engine::Transform* anchor, bool clickable) {
    // The old icon is returned and the reference cleared first, so drawing the same row or dialog
    // again never leaves two icons under the anchor, and a null item leaves the anchor without
    // one.
    if (icon) WidgetSupport::ReturnToPool(icon.get());
    icon = nullptr;
    engine::Component* made = item ? GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item)) : nullptr;
    if (!made) return nullptr;
    made->transform()->SetParent(anchor, false);
    made->transform()->SetLocalPosition({0, 0, 0});
    if (!clickable)
        for (auto* s : made->gameObject()->GetComponentsInChildren<engine::Selectable>(true)) s->SetInteractable(false);
    icon = made->gameObject();
    return icon.get();
}

void ShowButtons(engine::Transform* root, bool redeem, bool redeemNot, bool redeemed) {
    ScreenControls::SetShown(root, "Btn_Redeem", redeem);
    ScreenControls::SetShown(root, "Btn_RedeemNot", redeemNot);
    ScreenControls::SetShown(root, "Btn_Redeemed", redeemed);
}

}  // namespace

// ---- WorldBossExchange ----

std::vector<WorldBossItemData>* WorldBossExchange::WeekList() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return nullptr;
    // Maps the week index onto the slots 0 to 3. The remainder of a negative number is negative in
    // C++, so 4 is added and the remainder taken again: 6 gives 2, and -1 gives -1, then 3.
    const int slot = ((gm->mWeekIndex_ % 4) + 4) % 4;
    const auto it = model->mWorldBossConversionDic_.find(slot);
    // The pointer leads into the live dictionary and is not a copy, so changes to an entry change
    // the game's own data. A slot without a list gives null, which callers must check.
    return it == model->mWorldBossConversionDic_.end() ? nullptr : &it->second.mWorldBossItemDataList_;
}

int WorldBossExchange::Coins() {
    return Owned(ItemType::eWorldBossCoin);
}

int WorldBossExchange::MaxCount(const WorldBossItemData& entry, int coins) {
    // Keeps the division below from a price of 0.
    if (entry.mConsumeCount_ <= 0) return 0;
    // Integer division drops the coins that do not pay for a whole exchange. With 250 coins, a
    // price of 100 and 5 left, the coins allow 2, so the result is 2; with only 1 left it is 1.
    // The outer max turns a negative remainder into 0.
    return std::max(0, std::min(entry.mRemainConversionCount_, coins / entry.mConsumeCount_));
}

int WorldBossExchange::ClampCount(int count, int max) {
    // std::clamp needs its lower bound to be no higher than its upper one, so a maximum below 1 is
    // answered before it is called.
    if (max < 1) return 0;
    return std::clamp(count, 1, max);
}

int WorldBossExchange::ParseCount(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    // The whole text must be a number: "12" gives 12, while "12a" stops before the end and gives
    // 0. A number too large for int leaves value untouched, so that gives 0 as well. ClampCount
    // later raises such a 0 to 1 when at least one exchange is possible.
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) return 0;
    return value;
}

bool WorldBossExchange::Redeem(WorldBossItemData& entry, int count) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || !entry.mItemData_) return false;
    // Checked again here: the dialog's count may be older than the coins and the week's limit.
    const int coins = Coins();
    // MaxCount is 0 for an entry with no price or nothing left, so those are refused here too,
    // before anything has been changed.
    if (count < 1 || count > MaxCount(entry, coins)) {
        engine::Log::Warningf("WorldBoss redeem of {}: {} coins and {} left allow no such exchange", count, coins,
                              entry.mRemainConversionCount_);
        return false;
    }
    // The check above holds count to at most coins / price, so the cost cannot exceed the coins
    // owned. Three exchanges at a price of 50 cost 150 and need at least 150 coins.
    const int cost = count * entry.mConsumeCount_;
    model->ConsumeStorageItem(ItemType::eWorldBossCoin, cost, true, "");
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eWorldBossCoin), "worldBoss_shop", -cost, false);
    // Lowered before the save and the refresh event below, so that both work with the new
    // remainder.
    entry.mRemainConversionCount_ -= count;
    // The entry's conversion count is what one exchange pays: 10 per exchange and a count of 3
    // make a reward of 30.
    const int amount = entry.mConversionCount_ * count;
    auto reward = model->CreateBaseItem(entry.mItemData_->mDataTypeIndex_, entry.mItemData_->mDataIndex_, amount, 1, 0);
    gm->SaveWorldBossConversionData(gm->mArchiveData_.get(), true);
    if (reward) gm->GrantItems({reward}, "gem_WordBoss", true);
    // Sent last of the state changes, because the rows read coins and remainder again when they
    // hear it.
    Fire("WordBossConversionUI", "");
    // Only gold rewards are reported, with the amount granted and not the number of exchanges.
    if (entry.mItemData_->mItemType_() == ItemType::eGold)
        NimboSdk::Instance().TrackEvent("wdboss_redeem_coins", fmt::format("value,{}", amount));
    return true;
}

// ---- the world-boss rows ----

void Redeem_ItemSAComponent::Init(WorldBossItemData* entry, int index) {
    // The row keeps a plain pointer into the week list and does not own the entry. The list must
    // not be reallocated or removed while the row is alive.
    mWbData_ = entry;
    mIndex_ = index;
    engine::Transform* root = transform();
    if (auto* need = ScreenControls::Find<engine::Text>(root, "Text_BossCoin_Need"); need && entry)
        need->SetText(
            ScreenControls::FormatOne(Localizer::Get(WidgetSupport::LabelFormat(need)), entry->mConsumeCount_));
    if (entry) IconUnder(mItem, entry->mItemData_, root->Find("Reward_Item_Pos"), true);
    // The template has to be taken before RefreshUI writes finished numbers into the same label.
    // The empty check keeps the first template when Init runs again.
    if (mRedeemedStr_.empty())
        mRedeemedStr_ =
            Localizer::Get(WidgetSupport::LabelFormat(ScreenControls::Find<engine::Text>(root, "Text_Redeemed")));
    RefreshUI();
}

void Redeem_ItemSAComponent::Start() {
    // A redeem made from the dialog changes the coins for the whole list, so a row redraws on this
    // event even when another entry was exchanged.
    Listen(gameObject(), "WordBossConversionUI", [this](const std::string&) { RefreshUI(); });
    UI_Manager::ResetWindowsSortingOder(3);
    // The index is read at the click, not when the listener is added, so it is the one last given
    // to Init. The row itself spends nothing.
    if (auto* redeem = ScreenControls::Find<engine::Button>(transform(), "Btn_Redeem"))
        redeem->onClick().AddListener([this] { Fire("WorldBossRedeemMore", std::to_string(mIndex_)); });
}

void Redeem_ItemSAComponent::RefreshUI() {
    // The refresh event can reach a row that has no entry yet.
    if (!mWbData_) return;
    engine::Transform* root = transform();
    const int owned = WorldBossExchange::Coins();
    const bool enough = owned >= mWbData_->mConsumeCount_;
    if (auto* own = ScreenControls::Find<engine::Text>(root, "Text_BossCoin_Own")) {
        own->SetText(std::to_string(owned));
        own->SetColor(enough ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
    }
    const bool redeem = enough && mWbData_->mRemainConversionCount_ > 0;
    // An entry with nothing left shows Btn_RedeemNot and Btn_Redeemed together; one with exchanges
    // left but too few coins shows only Btn_RedeemNot.
    ShowButtons(root, redeem, !redeem, mWbData_->mRemainConversionCount_ <= 0);
    if (auto* left = ScreenControls::Find<engine::Text>(root, "Text_Redeemed"))
        left->SetText(Format2(mRedeemedStr_, mWbData_->mRemainConversionCount_, mWbData_->mCanConversionCount_));
}

void Redeem_ItemSAComponent::OnDestroy() {
    if (mItem) WidgetSupport::ReturnToPool(mItem.get());
    mItem = nullptr;
    // The handler registered in Start captures this row and must not outlive it.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

void Panel_RedeemSAComponent::Start() {
    if (auto* close = ScreenControls::Find<engine::Button>(transform(), "Btn_Close_Redeem"))
        close->onClick().AddListener([this] { gameObject()->SetActive(false); });
    if (auto* panel = GetComponent<UI_EventExtend>())
        panel->OnClick = [this](engine::PointerEventData&) { gameObject()->SetActive(false); };
    // The template row stays hidden and serves only as the source of the copies made in Init.
    ScreenControls::SetShown(transform(), "List/Redeem_Item", false);
}

void Panel_RedeemSAComponent::Init() {
    engine::Transform* rowTemplate = transform()->Find("List/Redeem_Item");
    std::vector<WorldBossItemData>* list = WorldBossExchange::WeekList();
    if (!rowTemplate || !list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(rowTemplate->gameObject(), rowTemplate->parent());
        // A copy takes over the active state of its template, which Start hides, so it has to be
        // switched on explicitly.
        copy->SetActive(true);
        copy->SetName(std::to_string(i));
        auto* row = copy->GetComponent<Redeem_ItemSAComponent>();
        // The component is added only when the template does not already carry it, so a copy never
        // has two.
        if (!row) row = copy->AddComponent<Redeem_ItemSAComponent>();
        // The row gets the address of the element in the list itself, because Redeem must lower
        // the count the game keeps. The index is the same one the dialog later uses to find the
        // entry.
        row->Init(&(*list)[i], static_cast<int>(i));
        mRows.emplace_back(row);
    }
}

// True when at least one entry could be exchanged once now, by the same two conditions under which
// a row shows Btn_Redeem. The coins are read once, since they are the same for the whole list.
bool Panel_RedeemSAComponent::HasConversionItem() const {
    const std::vector<WorldBossItemData>* list = WorldBossExchange::WeekList();
    if (!list) return false;
    const int coins = WorldBossExchange::Coins();
    return std::any_of(list->begin(), list->end(), [coins](const WorldBossItemData& e) {
        return e.mConsumeCount_ <= coins && e.mRemainConversionCount_ > 0;
    });
}

// ---- the exchange-several dialog ----

void Panel_Redeem_MoreSAComponent::Start() {
    engine::Transform* root = transform();
    const auto button = [root](const char* name) { return ScreenControls::Find<engine::Button>(root, name); };
    if (auto* close = button("Btn_Close")) close->onClick().AddListener([this] { gameObject()->SetActive(false); });
    if (auto* minus = button("Btn_Minus"))
        minus->onClick().AddListener([this] {
            // The steps stop at 1 and at the maximum, so a press at either end changes nothing.
            if (mMoreCount > 1) SetCount(mMoreCount - 1);
        });
    if (auto* plus = button("Btn_Plus"))
        plus->onClick().AddListener([this] {
            if (mMoreCount < mMaxCount) SetCount(mMoreCount + 1);
        });
    if (auto* maximum = button("Btn_Maximum")) maximum->onClick().AddListener([this] { SetCount(mMaxCount); });
    // The text is judged when editing ends and not at each keystroke, so a number can be typed in
    // full before it is clamped.
    if (auto* input = ScreenControls::Find<engine::InputField>(root, "Input_Count"))
        input->onEndEdit().AddListener(
            [this](const std::string& text) { SetCount(WorldBossExchange::ParseCount(text)); });
    if (auto* redeem = button("Btn_Redeem")) redeem->onClick().AddListener([this] { Redeem(); });
}

// Buttons, typed text and the opening of the dialog set the count through here, which keeps it
// between 1 and mMaxCount, or at 0 when nothing can be exchanged. With a maximum of 7, a typed 999
// becomes 7 and an unreadable text becomes 1.
void Panel_Redeem_MoreSAComponent::SetCount(int count) {
    mMoreCount = WorldBossExchange::ClampCount(count, mMaxCount);
    ShowCount();
}

void Panel_Redeem_MoreSAComponent::ShowCount() {
    // Writes the corrected count back over what was typed, without raising the field's change
    // event for a text set by code.
    if (auto* input = ScreenControls::Find<engine::InputField>(transform(), "Input_Count"))
        input->SetTextWithoutNotify(std::to_string(mMoreCount));
    // A count of 0 means that no exchange is possible, so the button is switched off.
    if (auto* redeem = ScreenControls::Find<engine::Button>(transform(), "Btn_Redeem"))
        redeem->SetInteractable(mMoreCount >= 1);
}

void Panel_Redeem_MoreSAComponent::RefreshExchangeMoreUI(int index) {
    std::vector<WorldBossItemData>* list = WorldBossExchange::WeekList();
    // The index comes from outside. The test for a negative value stands before the cast, which
    // would turn it into a huge number.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return;
    mWorldData = &(*list)[static_cast<std::size_t>(index)];
    const int owned = WorldBossExchange::Coins();
    // Must be set before SetCount, which clamps against it. It is a snapshot of this moment;
    // WorldBossExchange::Redeem works the limit out again.
    mMaxCount = WorldBossExchange::MaxCount(*mWorldData, owned);
    SetCount(1);
    if (auto* own = ScreenControls::Find<engine::Text>(transform(), "Text_BossCoin_Own"))
        own->SetText(fmt::format("{}/{}", owned, mWorldData->mConsumeCount_));
    IconUnder(mItem, mWorldData->mItemData_, transform()->Find("Reward_Item_Pos"), false);
}

bool Panel_Redeem_MoreSAComponent::Redeem() {
    // A refused exchange leaves the dialog open with its count unchanged; only a completed one
    // closes it.
    if (!mWorldData || !WorldBossExchange::Redeem(*mWorldData, mMoreCount)) return false;
    gameObject()->SetActive(false);
    return true;
}

void Panel_Redeem_MoreSAComponent::OnDestroy() {
    if (mItem) WidgetSupport::ReturnToPool(mItem.get());
    mItem = nullptr;
}

// ---- holiday rows ----

const HolidayRedeemRow::Kind& Holiday_ChineseNewYear_Redeem_ItemSAComponent::KindOf() const {
    // Built once and shared by the rows of this holiday. The times are fetched through a function
    // and not stored as a pointer, so the game manager is looked up at each use and may be absent,
    // which gives null.
    static const Kind kind{
        ItemType::eLantern,
        [] { return LiveGameManager() ? &LiveGameManager()->mSpringFestivalExchangeTimes_ : nullptr; },
        "SpringFestivalRefreshState", "SpringFestivalRedeemMore", "Text_Lantern_Count"};
    return kind;
}

const HolidayRedeemRow::Kind& Holiday_Christmas_Redeem_ItemSAComponent::KindOf() const {
    static const Kind kind{ItemType::eChristmasStocking,
                           [] { return LiveGameManager() ? &LiveGameManager()->mChristmasExchangeTimes_ : nullptr; },
                           "ChristmasRefreshState", "ChristmasRedeemMore", "Text_Stocking_Count"};
    return kind;
}

void HolidayRedeemRow::InitWithData(const std::array<int, 5>& data, int index) {
    // Copies the five numbers, so the caller's array need not outlive the row. The flag lets Start
    // tell a filled row from one that still holds zeros.
    mData = data;
    mHasData = true;
    mIndex = index;
}

void HolidayRedeemRow::Start() {
    const std::vector<int>* times = KindOf().times();
    // A negative index becomes a very large unsigned number in the cast, so this one comparison
    // refuses both ends. A row refused here gets no listeners, icon or texts.
    if (!mHasData || !times || static_cast<std::size_t>(mIndex) >= times->size()) return;
    if (auto* redeem = ScreenControls::Find<engine::Button>(transform(), "Btn_Redeem"))
        redeem->onClick().AddListener([this] { Fire(KindOf().fired, std::to_string(mIndex)); });
    Listen(gameObject(), KindOf().heard, [this](const std::string&) { RefreshStates(); });
    // Read before RefreshStates overwrites the label with numbers, since every later redraw fills
    // the same template.
    mExchangeTimesStr =
        Localizer::Get(WidgetSupport::LabelFormat(ScreenControls::Find<engine::Text>(transform(), "Text_Redeemed")));
    InitUI();
    RefreshStates();
}

void HolidayRedeemRow::InitUI() {
    GameRunningData* model = LiveRunningData();
    mReward = model ? model->CreateBaseItem(mData[0], mData[1], mData[2], 1, 0) : nullptr;
    // An equipment piece gets an icon that cannot be clicked, an ordinary item one that can. A
    // reward of neither type gets no icon.
    const bool piece = dynamic_cast<BaseEquipmentData*>(mReward.get()) != nullptr;
    if (piece || dynamic_cast<ItemData*>(mReward.get()))
        IconUnder(mIcon, mReward, transform()->Find("Reward_Item_Pos"), !piece);
}

void HolidayRedeemRow::RefreshStates() {
    const Kind& kind = KindOf();
    const std::vector<int>* times = kind.times();
    // Checked again because the event can arrive after Start, when the manager or the size of its
    // list may have changed.
    if (!times || static_cast<std::size_t>(mIndex) >= times->size()) return;
    engine::Transform* root = transform();
    const int owned = Owned(kind.currency);
    const int price = mData[3];
    const int maximum = mData[4];
    // Only the owned number turns red when it falls short: 30 owned at a price of 50 shows a red
    // 30 before "/50".
    if (auto* count = ScreenControls::Find<engine::Text>(root, kind.countLabel))
        count->SetText(owned < price ? fmt::format("<color=#FF0000>{}</color>/{}", owned, price)
                                     : fmt::format("{}/{}", owned, price));
    // The list holds exchanges already made, not those left: a maximum of 5 with 3 made leaves 2.
    // A stored number above the maximum gives 0.
    mLeftExchangeTimes = std::max(0, maximum - (*times)[static_cast<std::size_t>(mIndex)]);
    if (auto* left = ScreenControls::Find<engine::Text>(root, "Text_Redeemed"))
        left->SetText(Format2(mExchangeTimesStr, mLeftExchangeTimes, maximum));
    // Unlike the world-boss rows, a used-up row shows Btn_Redeemed alone, whatever the player
    // owns.
    if (mLeftExchangeTimes > 0)
        ShowButtons(root, owned >= price, owned < price, false);
    else
        ShowButtons(root, false, false, true);
}

void HolidayRedeemRow::OnDestroy() {
    if (mIcon) WidgetSupport::ReturnToPool(mIcon.get());
    mIcon = nullptr;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

// ---- holiday packs ----

void HolidayPackButton::InitWithData(int chargeType) {
    mChargeInfo = OfferPayment::ProductOfType(chargeType);
}

void HolidayPackButton::Start() {
    // Without a product the button gets no listener and its texts stay as they are.
    if (!mChargeInfo) return;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            if (mChargeInfo)
                OfferPayment::Pay(mChargeInfo->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo->rewards));
        });
    engine::Transform* root = transform();
    WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Text_Price"), mChargeInfo->price_real);
    if (!mChargeInfo->rewards.empty() && mChargeInfo->rewards.front()) {
        // Only the first reward supplies the count shown and, for packs that track purchases, the
        // value reported later.
        mCount = mChargeInfo->rewards.front()->mCount_();
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Text_Count"), fmt::format("x{}", mCount));
    }
    ScreenControls::SetShown(root, "Bg_5th", mChargeInfo->index == FifthPack());
    if (TracksPurchase())
        Listen(gameObject(), "PaymentResultWithPayload", [this](const std::string& argument) {
            // The event carries payments of other products too, so the pay id is compared before
            // anything is reported.
            if (mChargeInfo && OfferPayment::PayIdOf(argument) == mChargeInfo->payID)
                NimboSdk::Instance().TrackEvent("ChristmasBuy", fmt::format("value,{}", mCount));
        });
}

void Btn_BuyStocking_ItemSAComponent::OnDestroy() {
    // This pack overrides TracksPurchase to true and so registers a handler in Start; the lantern
    // pack does not and has nothing to remove.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

// ---- redeem code ----

void UI_RedeemCode_Popup::Init() {
    // One closure serves the close button, the panel click and the back key, so the three ways out
    // behave alike.
    const auto leave = [this] { Leave(); };
    if (Btn_Close) Btn_Close->onClick().AddListener(leave);
    if (Panel) Panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
    RegisterBackKey(leave);
    // Hidden at the start because the listener below runs only when the text changes.
    ScreenControls::SetShown(Btn_Claim, false);
    // The code is never checked or sent here: there is no backend to verify it.
    if (Input_Code)
        Input_Code->onValueChanged().AddListener(
            [this](const std::string& text) { ScreenControls::SetShown(Btn_Claim, !text.empty()); });
}

void UI_RedeemCode_Popup::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(Redeem_ItemSAComponent);
ENGINE_REGISTER_TYPE(Panel_RedeemSAComponent);
ENGINE_REGISTER_TYPE(Panel_Redeem_MoreSAComponent);
ENGINE_REGISTER_TYPE(Holiday_ChineseNewYear_Redeem_ItemSAComponent);
ENGINE_REGISTER_TYPE(Holiday_Christmas_Redeem_ItemSAComponent);
ENGINE_REGISTER_TYPE(Btn_BuyLantern_ItemSAComponent);
ENGINE_REGISTER_TYPE(Btn_BuyStocking_ItemSAComponent);
ENGINE_REGISTER_TYPE(UI_RedeemCode_Popup);

}  // namespace game
