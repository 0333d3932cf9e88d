#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace game {

class BaseItemData;

// The row widgets of the currency packs: one field per child control, bound by name when the row wakes (a
// missing child logs one line), and no behaviour of their own but where told. The row's own button is `Btn`.

// A diamond pack row of the shop page.
class Btn_BuyGemSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> Icon_Gem;
    engine::Ref<engine::Text> Text_Desc;
    engine::Ref<engine::Text> Text_Num;
    engine::Ref<engine::Text> Text_Extra;
    engine::Ref<engine::GameObject> Bg_Extra;
    engine::Ref<engine::GameObject> Bg_Extra2;
    engine::Ref<engine::Text> Text_Price;
    engine::Ref<engine::GameObject> Text_Video;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<Btn_BuyGemSAComponent>&) {}

protected:
    void Awake() override { BindUIComponents(); }
    virtual const char* HolderName() const { return "Btn_BuyGemSAComponent"; }
};

// The diamond lack shop's row: the same controls.
class Btn_BuyGem_LackShopSAComponent : public Btn_BuyGemSAComponent {
public:
    static void Reflect(engine::TypeBuilder<Btn_BuyGem_LackShopSAComponent>& t) { t.Base<Btn_BuyGemSAComponent>(); }

protected:
    const char* HolderName() const override { return "Btn_BuyGem_LackShopSAComponent"; }
};

// The controls every gold pack row has.
class CoinRowControls : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> Icon_Coin;
    engine::Ref<engine::Text> Text_Desc;
    engine::Ref<engine::Text> Text_Num;
    engine::Ref<engine::Text> Text_Price;
    engine::Ref<engine::GameObject> Img_Offer;
    engine::Ref<engine::GameObject> Text_Offer10;
    engine::Ref<engine::GameObject> Text_Offer20;

    static void Reflect(engine::TypeBuilder<CoinRowControls>&) {}

protected:
    void BindCoinRow(const char* holder);
};

// A gold pack row of the shop page.
class Btn_BuyCoinSAComponent : public CoinRowControls {
public:
    engine::Ref<engine::GameObject> Img_Gem;
    engine::Ref<engine::GameObject> Text_Video;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<Btn_BuyCoinSAComponent>& t) { t.Base<CoinRowControls>(); }

protected:
    void Awake() override { BindUIComponents(); }
};

// The gold lack shop's row: the gold row's controls without the diamond icon, with the free-video label and the
// video or movie-ticket icon, which it keeps current itself.
class Btn_BuyCoin_LackShop_VideoSAComponent : public CoinRowControls {
public:
    engine::Ref<engine::GameObject> Text_VideoFree;
    engine::Ref<engine::GameObject> Icon_Video;
    engine::Ref<engine::GameObject> Icon_VideoTicket;
    engine::Ref<engine::Text> Text_VideoTicket_Num;
    engine::Ref<engine::Text> Text_VideoTicket_Count;

    void BindUIComponents();
    // The movie-ticket icon with its count while the player holds a ticket, else the video icon.
    void RefreshVideoIcon();
    static void Reflect(engine::TypeBuilder<Btn_BuyCoin_LackShop_VideoSAComponent>& t) { t.Base<CoinRowControls>(); }

protected:
    void Awake() override { BindUIComponents(); }
    void Start() override;
    void OnDestroy() override;
};

// The in-battle shop's plain rows: icon, description, count and price.
class PlainRowControls : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> Icon_Row;
    engine::Ref<engine::Text> Text_Desc;
    engine::Ref<engine::Text> Text_Num;
    engine::Ref<engine::Text> Text_Price;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<PlainRowControls>&) {}

protected:
    void Awake() override { BindUIComponents(); }
};

class Btn_BuyGem_GameSAComponent : public PlainRowControls {
public:
    static void Reflect(engine::TypeBuilder<Btn_BuyGem_GameSAComponent>& t) { t.Base<PlainRowControls>(); }
};

class Btn_BuyCoin_GameSAComponent : public PlainRowControls {
public:
    static void Reflect(engine::TypeBuilder<Btn_BuyCoin_GameSAComponent>& t) { t.Base<PlainRowControls>(); }
};

// The login gift's cell: shows its item's count as "x{0}" and its icon once it starts.
class Daily_ItemSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<BaseItemData> mData;
    engine::Ref<engine::Image> Icon_Item;
    engine::Ref<engine::Text> Text_Count;

    void InitWithData(std::shared_ptr<BaseItemData> data);
    static void Reflect(engine::TypeBuilder<Daily_ItemSAComponent>&) {}

protected:
    void Awake() override;
    void Start() override;
};

// A clone of a row template beside it, shown and bound; null when the clone has no such row.
template <class Row>
Row* CloneRow(Row& rowTemplate) {
    engine::GameObject* clone =
        engine::Object::Instantiate(rowTemplate.gameObject(), rowTemplate.transform()->parent());
    Row* row = clone ? clone->GetComponent<Row>() : nullptr;
    if (!row) return nullptr;
    row->BindUIComponents();
    clone->SetActive(true);
    return row;
}

// The month-card entry of the shop page; it stays hidden (the card is sold from the play page).
class Btn_BuyLoyaltyCardSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> Text_TMP_Price;
    engine::Ref<engine::Text> Text_EndTime;
    engine::Ref<engine::Text> Text_LoyaltyCard_View;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<Btn_BuyLoyaltyCardSAComponent>&) {}

protected:
    void Awake() override { BindUIComponents(); }
    virtual const char* HolderName() const { return "Btn_BuyLoyaltyCardSAComponent"; }
};

// The diamond lack shop's month-card entry: the same controls, hidden too.
class Btn_BuyLoyaltyCard_LackShopSAComponent : public Btn_BuyLoyaltyCardSAComponent {
public:
    static void Reflect(engine::TypeBuilder<Btn_BuyLoyaltyCard_LackShopSAComponent>& t) {
        t.Base<Btn_BuyLoyaltyCardSAComponent>();
    }

protected:
    const char* HolderName() const override { return "Btn_BuyLoyaltyCard_LackShopSAComponent"; }
};

}  // namespace game
