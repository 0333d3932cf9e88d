#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class KAC;
class PaymentItems;

namespace game {

class BaseItemData;
class UI_EventExtend;
class ChargePointInfo;

using GiftRewardList = std::vector<std::shared_ptr<BaseItemData>>;

// What a gift pack shows and sells: its product (the one of the pack's pay id, or none) and the product's reward
// list, or, when that is empty, the pack's plane, gold, diamonds and goods in that order. The pack's equipment is
// never shown.
struct GiftPackRewards {
    std::shared_ptr<ChargePointInfo> product;
    GiftRewardList rewards;

    static GiftPackRewards Of(const KAC& kac, bool withPlane);
    // The purchase of a shown list: gold and diamonds summed, goods and equipment, the plane row or "-1".
    static PaymentItems PayloadByParts(const GiftRewardList& rewards);
    static bool Buy(const ChargePointInfo* product, const GiftRewardList& rewards);
};

// An offer window's ways out: its close button, a tap on the dimmed panel outside and the back key all run
// `leave`; `onResult` (when set) hears the purchase results while the window lives.
void WireOfferWindow(engine::GameObject& window, engine::Button* close, UI_EventExtend* panel,
                     std::function<void()> leave, std::function<void(const std::string&)> onResult);

// A reward cell: the item's icon (set when it arrives, while the cell lives) and its "x{0}" count; the stage
// cells also show the green or purple marker of their position.
class GiftItemCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::Text> Text_Count;
    engine::Ref<engine::GameObject> Img_Green;
    engine::Ref<engine::GameObject> Img_Purple;
    std::shared_ptr<BaseItemData> mItem;
    int mStageIndex = -1;

    // When the "x{0}" count label shows: always, above 1, or above 1 for ordinary items only (never for planes
    // and equipment).
    enum class CountRule { Always, AboveOne, OrdinaryAboveOne };
    // `planeGiftPicture`: a plane shows its gift picture instead of its icon.
    void InitWithItemData(const std::shared_ptr<BaseItemData>& item, CountRule rule, bool planeGiftPicture = false);
    static GiftItemCell* On(engine::GameObject& cell);
    static void Reflect(engine::TypeBuilder<GiftItemCell>&) {}

private:
    // Found again on every draw: a copied cell keeps no bindings of its original.
    void Bind();
};

// Fills a reward strip from its template cell and plus sign. Alternating: the first reward fills the template,
// each later one gets a plus sign and a copy of the cell, so cells and plus signs alternate under the template's
// parent. Copies: the template is hidden and every reward gets an active copy. Returns "{name} x{count}" joined
// by ", ".
class GiftStrip {
public:
    enum class Mode { Alternating, Copies };
    static std::string Fill(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                            const GiftRewardList& rewards, Mode mode, bool countAboveOneOnly, int stageIndex);
    static std::string Describe(const GiftRewardList& rewards);
    // Names joined by `separator`, each with " x{count}" for counts above 1.
    static std::string DescribeCounted(const GiftRewardList& rewards, const char* separator);
    // Both templates hidden (and copies of an earlier fill removed); an active copy of the cell, and of the plus
    // sign when there is one, per reward at scale 1; the last plus sign hidden again. Returns the cells.
    static std::vector<GiftItemCell*> FillCopies(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                                                 const GiftRewardList& rewards, GiftItemCell::CountRule rule,
                                                 bool planeGiftPicture);
};

// The gift carousel's entries of the shop page and the in-game shop. One body; the five kinds differ in their
// look (cell, badges, title) and in which events they follow.
class GiftEntry : public engine::Behaviour {
public:
    struct Look {
        const char* cellName;
        bool badges;
        bool plusSigns;
        bool countAboveOneOnly;
        bool stage;
        bool inGame;
        bool comet;
    };

    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::GameObject> Img_Offer_1;
    engine::Ref<engine::GameObject> Img_Offer_2;
    engine::Ref<engine::GameObject> Img_Green;
    engine::Ref<engine::GameObject> Img_Purple;
    engine::Ref<engine::GameObject> Cell;
    engine::Ref<engine::GameObject> Img_Plus;
    engine::Ref<engine::Text> Text_Desc;
    engine::Ref<engine::RectTransform> PriceGroup;
    engine::Ref<engine::Text> Text_Price;
    engine::Ref<engine::Text> Text_Origin;

    GiftRewardList mRewardList;
    std::shared_ptr<ChargePointInfo> mChargeData;
    std::shared_ptr<KAC> mKac_;
    int mIndex = 0;
    std::string mDescription;

    void InitWithKAC(const KAC& kac);
    void InitWithData(const GiftRewardList& dataList, int payID);
    // A stage gift: the product and its position; draws at once.
    void InitWithData(const std::shared_ptr<ChargePointInfo>& data, int index);
    void Buy();
    virtual Look GetLook() const = 0;

    static void Reflect(engine::TypeBuilder<GiftEntry>&) {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void Draw();
    void RelayoutPrices();
    void OnPaymentResult(const std::string& argument);
    bool bound_ = false;
    bool drawn_ = false;
};

class SpecialGiftSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"SpecialGift_ItemSAComponent", true, true, false, false, false, false}; }
    static void Reflect(engine::TypeBuilder<SpecialGiftSAComponent>& t) { t.Base<GiftEntry>(); }
};

class SpecialGift_CometSAComponent final : public GiftEntry {
public:
    Look GetLook() const override {
        return {"SpecialGiftCometMain_ItemSAComponent", false, false, true, false, false, true};
    }
    static void Reflect(engine::TypeBuilder<SpecialGift_CometSAComponent>& t) { t.Base<GiftEntry>(); }
};

class SpecialGift_GameSAComponent final : public GiftEntry {
public:
    Look GetLook() const override {
        return {"SpecialGift_Item_GameSAComponent", true, true, false, false, true, false};
    }
    static void Reflect(engine::TypeBuilder<SpecialGift_GameSAComponent>& t) { t.Base<GiftEntry>(); }
};

class StageGiftSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"Gift_ItemSAComponent", false, true, false, true, false, false}; }
    static void Reflect(engine::TypeBuilder<StageGiftSAComponent>& t) { t.Base<GiftEntry>(); }
};

class StageGift_GameSAComponent final : public GiftEntry {
public:
    Look GetLook() const override { return {"Gift_Item_GameSAComponent", false, true, false, true, true, false}; }
    static void Reflect(engine::TypeBuilder<StageGift_GameSAComponent>& t) { t.Base<GiftEntry>(); }
};

}  // namespace game
