/*
 * Declares a gift pack panel that holds its pack, the matching product and the rewards drawn from
 * them.
 */
#pragma once

#include "platform/ui/Button.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "ui/PaymentListener.h"

#include <memory>
#include <string>

// Declared outside namespace game on purpose: inside it, the name would mean a different type.
class KAC;

namespace game {

class ChargePointInfo;

// One pack of the day's gift set, sold for real money; it hides once bought.
class DailyGiftSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Box1, Box2, Box3, Box4, Box5;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Text> Text_Price_Growth;
    engine::Ref<engine::GameObject> Gift_Content;
    engine::Ref<engine::Button> Btn_Buy;

    // Null until InitWithData; a private copy afterwards.
    std::shared_ptr<KAC> mData;
    // Null until InitUI finds a product for the pack's pay id.
    std::shared_ptr<ChargePointInfo> mProduct;
    GiftRewardList mRewards;

    void InitWithData(const KAC& kac);
    void BindUIComponents();
    void InitUI();
    void Buy();

    static void Reflect(engine::TypeBuilder<DailyGiftSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    PaymentListener payments_;
    void OnPaymentResult(const std::string& argument);
    // Set by Start; until then InitWithData stores without drawing.
    bool started_ = false;
};

}  // namespace game
