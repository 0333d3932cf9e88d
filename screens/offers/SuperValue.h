#pragma once

#include "ui_holders/UI_OfferGift_SuperValue_Generated.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/OfferWindows.h"
#include "screens/offers/GiftRewardList.h"

#include <memory>
#include <string>

namespace game {

// The super-value pack's reward strip, the same in the window and on the shop page: gold, diamonds, the goods
// and every piece of equipment (a count of 3 is three pieces); the plane is not shown.
class SuperValueStrip {
public:
    static GiftRewardList Rewards(const KAC& kac);
    // The strip's copies (GiftStrip::FillCopies); names joined by "," with " x{count}" for counts above 1.
    static std::string Fill(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                            const GiftRewardList& rewards);
    // Buys the pack with its own payload; a pay id that is no product is refused.
    static bool Buy(const KAC& kac);
};

// The shop page's super-value section, on its background button.
class SuperValueEntry : public engine::Behaviour {
public:
    std::shared_ptr<KAC> mData;
    bool mWired = false;

    // Draws the normal pack; false when there is none or its pay id is no product.
    bool Fill();
    static void Reflect(engine::TypeBuilder<SuperValueEntry>&) {}

protected:
    void OnDestroy() override;

private:
    void ShowPrices();
};

// The super-value offer window: the normal (1) or small (2) pack for the player's progress.
class UI_OfferGift_SuperValue : public UI_OfferGift_SuperValue_Generated, public IUI_OfferGift_SuperValue {
public:
    static constexpr const char* kName = "UI_OfferGift_SuperValue";

    int mType_ = 1;
    bool mIsPopByMainMenu_ = true;
    std::shared_ptr<KAC> mData;
    engine::Transform* mList_ = nullptr;

    void SetSuperGiftType(int type) override;
    void Init() override;
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_SuperValue>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Draw();
    using UI_WindowBase::OnPaymentResult;  // the base's result by kind; this one takes the raw text
    void OnPaymentResult(const std::string& argument);
};

}  // namespace game
