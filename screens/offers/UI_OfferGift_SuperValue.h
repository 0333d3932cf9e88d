/*
 * Holds the chosen type, the copied pack and the opening source that Init, Draw and the payment
 * handler share.
 */
#pragma once

#include "ui_holders/UI_OfferGift_SuperValue_Generated.h"

#include "screens/links/IUI_OfferGift_SuperValue.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>

class KAC;

namespace game {

// The super-value offer window: the normal (1) or small (2) pack for the player's progress.
class UI_OfferGift_SuperValue : public UI_OfferGift_SuperValue_Generated, public IUI_OfferGift_SuperValue {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_SuperValue;

    int mType_ = 1;
    // Stays true unless SetSuperGiftType is called, so that call decides the opening source.
    bool mIsPopByMainMenu_ = true;
    std::shared_ptr<KAC> mData;
    // Borrowed parent of the cell template; null before Draw or when the template is missing.
    engine::Transform* mList_ = nullptr;

    void SetSuperGiftType(int type) override;
    void Init() override;
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_SuperValue>& t) { t.Base<UI_WindowBase>(); }

private:
    void Draw();
    void OnPaymentPayload(const std::string& argument) override;
};

}  // namespace game
