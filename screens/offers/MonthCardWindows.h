#pragma once

#include "ui_holders/UI_LoyaltyCard_CN_Generated.h"
#include "ui_holders/UI_LoyaltyCard_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace game {

class ChargePointInfo;

// The normal month card: sold, or in come-back mode given once (the only way out).
class UI_LoyaltyCard : public UI_LoyaltyCard_Generated {
public:
    static constexpr const char* kName = "UI_LoyaltyCard";
    static constexpr int kNormalType = 33;
    static constexpr int kNormalDiamonds = 300;

    bool mComeBackTag = false;
    std::string mRemainingFormatStr_;

    void SetComeBackTag() { mComeBackTag = true; }
    void Init() override;
    void Buy();
    void FreeClaim();

    static void Reflect(engine::TypeBuilder<UI_LoyaltyCard>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CloseWindow();
    bool closed_ = false;
};

// Both cards on two flip cards with their remaining time (the region edition's; nothing opens it here).
class UI_LoyaltyCard_CN : public UI_LoyaltyCard_CN_Generated {
public:
    static constexpr const char* kName = "UI_LoyaltyCard_CN";
    static constexpr int kDistinguishedType = 83;
    static constexpr int kDistinguishedDiamonds = 1500;

    std::shared_ptr<ChargePointInfo> mNormalChargeInfo;
    std::shared_ptr<ChargePointInfo> mDistinguishedChargeInfo;
    int mNormalPageIndex = 0;
    int mDistinguishedPageIndex = 0;
    float mInterval = 2.0f;
    std::string mRemainigFormatText;

    void Init() override;
    void Update() override;
    void Redraw();
    void Flip(bool distinguished);

    static void Reflect(engine::TypeBuilder<UI_LoyaltyCard_CN>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void CloseWindow();
    bool built_ = false;
    bool closed_ = false;
};

// A month card's purchase: a payload of its diamonds through the offer helper.
bool PayMonthCard(const std::shared_ptr<ChargePointInfo>& product, int diamonds);

}  // namespace game
