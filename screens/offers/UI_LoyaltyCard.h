#pragma once

#include "ui_holders/UI_LoyaltyCard_Generated.h"

#include "ui/WindowNames.h"

#include <string>

namespace game {

// The normal month card: sold, or in come-back mode given once (the only way out).
class UI_LoyaltyCard : public UI_LoyaltyCard_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_LoyaltyCard;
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

}  // namespace game
