/*
 * Works out what a gift pack holds, draws it as a strip of icon cells and starts its purchase.
 * GiftPackRewards picks the product and the reward list, GiftStrip fills or copies template cells
 * and has GiftItemCell draw each reward, and GiftEntry joins them with a title, badges, prices and
 * a buy button. The list an entry draws is also the one its payment payload is built from. An
 * entry draws only once, so its data must be set before Start; after that only the prices are laid
 * out again.
 */
#include "screens/offers/GiftEntries.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cstdint>

namespace game {

namespace {

constexpr int kPlaneTable = 1;

// Takes null, so parts that a prefab or a look lacks can be passed unchecked.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// `leave` is copied into every way out, so it may run more than once. The panel's handler is
// assigned and replaces an earlier one, while the close button's is added to those it has.
void WireOfferWindow(engine::GameObject& window, engine::Button* close, UI_EventExtend* panel,
                     std::function<void()> leave, std::function<void(const std::string&)> onResult) {
    if (close) close->onClick().AddListener(leave);
    if (panel) panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(&window, leave);
    if (!onResult) return;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(&window, std::move(onResult), "PaymentResultWithPayload");
}

// Without a product the result stays empty, as there is nothing to pay for. The product's own list
// wins over the pack's parts; its copy shares the item objects with the product.
GiftPackRewards GiftPackRewards::Of(const KAC& kac, bool withPlane) {
    GiftPackRewards made;
    made.product = OfferPayment::ProductOfPayId(static_cast<int>(kac.payid()));
    if (!made.product) return made;
    if (!made.product->rewards.empty()) {
        made.rewards = made.product->rewards;
        return made;
    }
    // The pack counts planes from 1, with 0 for none, while table rows count from 0: a value of 3
    // gives row 2.
    if (withPlane && kac.planeindexes() != 0)
        if (auto plane =
                BaseItemData::CreateBaseItem<BaseItemData>(kPlaneTable, static_cast<int>(kac.planeindexes()) - 1))
            made.rewards.push_back(std::move(plane));
    if (kac.gold() != 0) made.rewards.push_back(ItemData::CreateGoldItem(static_cast<int>(kac.gold())));
    if (kac.diamond() != 0) made.rewards.push_back(ItemData::CreateDiamondItem(static_cast<int>(kac.diamond())));
    for (const GoodsItem& goods : kac.goods()) {
        // A goods id holds the row in its last four digits and the table above them: 30012 gives
        // table 3, row 12. An id that makes no item is logged and skipped, and the rest of the
        // pack still shows.
        auto item = BaseItemData::CreateBaseItem<BaseItemData>(static_cast<int>(goods.itemid() / 10000),
                                                               static_cast<int>(goods.itemid() % 10000));
        if (!item) {
            engine::Log::Warningf("GiftPack PayId:{}: goods {} make no item", kac.payid(), goods.itemid());
            continue;
        }
        item->SetmCount_(static_cast<int>(goods.count()));
        made.rewards.push_back(std::move(item));
    }
    return made;
}

// The parts start out as an order for nothing, and ConvertFrom fills them from the list. The plane
// goes out as text, so no plane is "-1".
PaymentItems GiftPackRewards::PayloadByParts(const GiftRewardList& rewards) {
    PaymentItems payload = BackEnd::NewPaymentItems();
    std::uint32_t gold = 0;
    std::uint32_t diamond = 0;
    BackEnd::Goods goods;
    BackEnd::Equipments equipments;
    int plane = -1;
    BackEnd::ConvertFrom(rewards, gold, diamond, goods, equipments, plane);
    payload.set_gold(gold);
    payload.set_diamond(diamond);
    *payload.mutable_goods() = std::move(goods);
    *payload.mutable_equipments() = std::move(equipments);
    payload.set_getplaneindex(std::to_string(plane));
    return payload;
}

// `rewards` has to be the list the player was shown, since the payload is built from it and not
// from the product. Without a product, or when CanBuy refuses, it returns false and no payment
// starts.
bool GiftPackRewards::Buy(const ChargePointInfo* product, const GiftRewardList& rewards) {
    if (!product || !OfferPayment::CanBuy()) return false;
    return OfferPayment::Pay(product->payID, PayloadByParts(rewards));
}

// Reuses the component a cell already has, for example one copied along with a drawn template, so
// that drawing again adds no second one.
GiftItemCell* GiftItemCell::On(engine::GameObject& cell) {
    auto* made = cell.GetComponent<GiftItemCell>();
    if (!made) made = cell.AddComponent<GiftItemCell>();
    made->Bind();
    return made;
}

void GiftItemCell::Bind() {
    engine::UiHolderBinding bind("GiftItemCell", transform());
    bind(Img_Icon, "Img_Icon", "Img_Icon", "Image");
    bind(Text_Count, "Text_Count", "Text_Count", "Text");
    if (engine::Transform* t = transform()->Find("Img_Green")) Img_Green = t->gameObject();
    if (engine::Transform* t = transform()->Find("Img_Purple")) Img_Purple = t->gameObject();
}

// mStageIndex must be set before this call, as the markers are drawn from it. A null item is
// stored, but the cell then keeps the picture, count and markers it had.
void GiftItemCell::InitWithItemData(const std::shared_ptr<BaseItemData>& item, CountRule rule, bool planeGiftPicture) {
    Bind();
    mItem = item;
    if (!item) return;
    if (Img_Icon) {
        const auto* plane = planeGiftPicture ? dynamic_cast<const PlaneItemData*>(item.get()) : nullptr;
        if (plane)
            plane->GetGiftShowIcon(WidgetSupport::IntoImage(Img_Icon.get()));
        else
            item->GetIcon(WidgetSupport::IntoImage(Img_Icon.get()));
    }
    if (Text_Count) {
        Text_Count->SetText(fmt::format("x{}", item->mCount_()));
        // A count of 1 shows only under Always. A count of 5 also shows under AboveOne, and under
        // OrdinaryAboveOne if the item is an ItemData.
        const bool counted =
            rule == CountRule::Always ||
            (item->mCount_() > 1 && (rule == CountRule::AboveOne || std::dynamic_pointer_cast<ItemData>(item)));
        Text_Count->gameObject()->SetActive(counted);
    }
    // The markers repeat every three positions: 0 has none, 1 is green, 2 is purple, 3 has none
    // again. The default -1 has none.
    SetShown(Img_Green.get(), mStageIndex >= 0 && mStageIndex % 3 == 1);
    SetShown(Img_Purple.get(), mStageIndex >= 0 && mStageIndex % 3 == 2);
}

std::string GiftStrip::Describe(const GiftRewardList& rewards) {
    std::string text;
    for (const auto& item : rewards) {
        if (!item) continue;
        if (!text.empty()) text += ", ";
        text += fmt::format("{} x{}", item->mName_(), item->mCount_());
    }
    return text;
}

// Copies of an earlier fill are not removed, so a strip should be filled once. Without a cell
// template nothing is drawn, but the text is still returned. In Alternating mode an empty list
// leaves the template cell as it is.
std::string GiftStrip::Fill(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                            const GiftRewardList& rewards, Mode mode, bool countAboveOneOnly, int stageIndex) {
    SetShown(plusTemplate, false);
    if (!cellTemplate) return Describe(rewards);
    engine::Transform* parent = cellTemplate->transform()->parent();
    const auto draw = [&](engine::GameObject& cell, const std::shared_ptr<BaseItemData>& item) {
        GiftItemCell* c = GiftItemCell::On(cell);
        c->mStageIndex = stageIndex;
        c->InitWithItemData(item,
                            countAboveOneOnly ? GiftItemCell::CountRule::AboveOne : GiftItemCell::CountRule::Always);
    };
    if (mode == Mode::Copies) {
        cellTemplate->SetActive(false);
        for (const auto& item : rewards) {
            engine::GameObject* copy = engine::Object::Instantiate(cellTemplate, parent);
            copy->SetActive(true);
            draw(*copy, item);
        }
        return Describe(rewards);
    }
    // Three rewards give the template cell, the template plus sign, a copied cell, a copied plus
    // sign and another copied cell. The plus template itself serves the second reward, so copies
    // of it start with the third.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i == 0) {
            draw(*cellTemplate, rewards[i]);
            continue;
        }
        if (i == 1)
            SetShown(plusTemplate, true);
        else if (plusTemplate) {
            engine::Object::Instantiate(plusTemplate, parent)->SetActive(true);
        }
        engine::GameObject* copy = engine::Object::Instantiate(cellTemplate, parent);
        copy->SetActive(true);
        draw(*copy, rewards[i]);
    }
    return Describe(rewards);
}

// `separator` must not be null, as it is appended to a std::string. Counts of 1 and 3 with ", "
// read "A, B x3".
std::string GiftStrip::DescribeCounted(const GiftRewardList& rewards, const char* separator) {
    std::string text;
    for (const auto& item : rewards) {
        if (!item) continue;
        if (!text.empty()) text += separator;
        text += item->mName_();
        if (item->mCount_() > 1) text += fmt::format(" x{}", item->mCount_());
    }
    return text;
}

// Can be run again on the same strip, but it destroys every child of the parent except the two
// templates, so nothing else may be kept there. A null reward still gets a cell, so the result
// matches `rewards` index by index. The returned pointers are good only until the next fill.
std::vector<GiftItemCell*> GiftStrip::FillCopies(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                                                 const GiftRewardList& rewards, GiftItemCell::CountRule rule,
                                                 bool planeGiftPicture) {
    std::vector<GiftItemCell*> cells;
    SetShown(plusTemplate, false);
    if (!cellTemplate) return cells;
    cellTemplate->SetActive(false);
    engine::Transform* parent = cellTemplate->transform()->parent();
    // Counts down because DestroyImmediate removes a child at once and shifts the later ones;
    // counting up would skip some.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child != cellTemplate && child != plusTemplate) engine::Object::DestroyImmediate(child);
    }
    engine::GameObject* lastPlus = nullptr;
    for (const auto& item : rewards) {
        engine::GameObject* cell = engine::Object::Instantiate(cellTemplate, parent);
        cell->SetActive(true);
        cell->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        GiftItemCell* c = GiftItemCell::On(*cell);
        c->InitWithItemData(item, rule, planeGiftPicture);
        cells.push_back(c);
        if (plusTemplate) {
            lastPlus = engine::Object::Instantiate(plusTemplate, parent);
            lastPlus->SetActive(true);
            lastPlus->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
    }
    // Three rewards make three plus signs, and hiding the last leaves two between the cells. With
    // no rewards lastPlus is null and is passed over.
    SetShown(lastPlus, false);
    return cells;
}

// Runs from Awake and from Draw, whichever comes first. Parts the look rules out are not searched
// for, and their refs stay empty.
void GiftEntry::Bind() {
    if (bound_) return;
    bound_ = true;
    const Look look = GetLook();
    engine::UiHolderBinding bind("GiftEntry", transform());
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Text_Title, "Text_Title", "Text_Title", "Text");
    if (look.badges) {
        bind(Img_Offer_1, "Img_Offer_1", "Img_Offer_1", "GameObject");
        bind(Img_Offer_2, "Img_Offer_2", "Img_Offer_2", "GameObject");
    }
    if (look.stage) {
        bind(Img_Green, "Img_Green", "Img_Green", "GameObject");
        bind(Img_Purple, "Img_Purple", "Img_Purple", "GameObject");
    }
    bind(Cell, look.cellName, std::string("Content/") + look.cellName, "GameObject");
    if (look.plusSigns) bind(Img_Plus, "Img_Plus", "Content/Img_Plus", "GameObject");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(PriceGroup, "PriceGroup", "PriceGroup", "RectTransform");
    bind(Text_Price, "Text_Price", "PriceGroup/Text_Price", "Text");
    bind(Text_Origin, "Text_Origin", "PriceGroup/Text_Origin", "Text");
}

void GiftEntry::Awake() {
    Bind();
}

void GiftEntry::InitWithKAC(const KAC& kac) {
    mKac_ = std::make_shared<KAC>(kac);
    GiftPackRewards made = GiftPackRewards::Of(kac, !GetLook().inGame);
    mChargeData = std::move(made.product);
    mRewardList = std::move(made.rewards);
}

// An unknown pay id keeps the product set earlier, though the rewards are replaced.
void GiftEntry::InitWithData(const GiftRewardList& dataList, int payID) {
    mRewardList = dataList;
    if (auto product = OfferPayment::ProductOfPayId(payID)) mChargeData = std::move(product);
}

void GiftEntry::InitWithData(const std::shared_ptr<ChargePointInfo>& data, int index) {
    mChargeData = data;
    if (!data) return;
    mIndex = index;
    mRewardList = data->rewards;
    Draw();
}

void GiftEntry::Start() {
    Draw();
    const Look look = GetLook();
    // In-game entries stop here: they are drawn but follow neither payment results nor price
    // refreshes.
    if (look.inGame) return;
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string& argument) { OnPaymentResult(argument); }, "PaymentResultWithPayload");
    ui->RegisterRefreshEvent(
        gameObject(),
        [this](const std::string&) {
            if (mChargeData) RelayoutPrices();
        },
        "NimboSdk_RefreshChargePriceInfo");
}

void GiftEntry::OnDestroy() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

// The flag matters beyond saving work: a second pass would add more cell copies to the strip and a
// second Buy listener to the button, so one tap would buy twice.
void GiftEntry::Draw() {
    if (drawn_) return;
    drawn_ = true;
    Bind();
    const Look look = GetLook();
    if (look.stage && Text_Title) {
        // In game the label's own text is the format, and it is overwritten by the result. Index 0
        // reads as 1 in the shop and as 2 in game.
        const std::string format = look.inGame ? Text_Title->text() : Localizer::Get("Text_Shop_StageGift_Title");
        Text_Title->SetText(ScreenControls::FormatOne(format, mIndex + (look.inGame ? 2 : 1)));
    } else if (Text_Title && mChargeData) {
        Text_Title->SetText(mChargeData->name());
    }
    if (look.badges && mChargeData) {
        SetShown(Img_Offer_2.get(), mChargeData->priceRatio == 8);
        SetShown(Img_Offer_1.get(), mChargeData->priceRatio != 8);
    }
    if (look.stage) {
        SetShown(Img_Green.get(), mIndex % 3 == 1);
        SetShown(Img_Purple.get(), mIndex % 3 == 2);
    }
    mDescription = GiftStrip::Fill(Cell.get(), Img_Plus.get(), mRewardList, GiftStrip::Mode::Alternating,
                                   look.countAboveOneOnly, look.stage ? mIndex : -1);
    if (Text_Desc) Text_Desc->SetText(mDescription);
    RelayoutPrices();
    if (Btn && mChargeData && !mRewardList.empty()) Btn->onClick().AddListener([this] { Buy(); });
}

void GiftEntry::RelayoutPrices() {
    OfferPayment::ShowPrices(mChargeData.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
}

void GiftEntry::Buy() {
    GiftPackRewards::Buy(mChargeData.get(), mRewardList);
}

// A comet entry ignores results for other pay ids and tracks its own; the other kinds lay out
// their prices again on any result.
void GiftEntry::OnPaymentResult(const std::string& argument) {
    if (GetLook().comet) {
        if (!mChargeData || OfferPayment::PayIdOf(argument) != mChargeData->payID) return;
        NimboSdk::Instance().TrackEvent("ShowGameGift", "text,discountpack_buy_shop");
    }
    RelayoutPrices();
}

// GiftEntry is abstract, so its final kinds are registered and not the base itself.
ENGINE_REGISTER_TYPE(GiftItemCell);
ENGINE_REGISTER_TYPE(SpecialGiftSAComponent);
ENGINE_REGISTER_TYPE(SpecialGift_CometSAComponent);
ENGINE_REGISTER_TYPE(SpecialGift_GameSAComponent);
ENGINE_REGISTER_TYPE(StageGiftSAComponent);
ENGINE_REGISTER_TYPE(StageGift_GameSAComponent);

}  // namespace game
