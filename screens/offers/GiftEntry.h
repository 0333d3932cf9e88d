#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/offers/GiftRewardList.h"
#include "ui/PaymentListener.h"

#include <memory>
#include <string>

class KAC;

namespace game {

class ChargePointInfo;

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
    PaymentListener payments_;
    void Bind();
    void Draw();
    void RelayoutPrices();
    void OnPaymentResult(const std::string& argument);
    bool bound_ = false;
    bool drawn_ = false;
};

}  // namespace game
