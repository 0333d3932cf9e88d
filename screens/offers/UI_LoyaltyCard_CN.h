/*
 * Declares the two-card window and the state it keeps between frames: the products on sale, the
 * side each card shows and the redraw timer.
 */
#pragma once

#include "ui_holders/UI_LoyaltyCard_CN_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>

namespace game {

class ChargePointInfo;

// Both cards on two flip cards with their remaining time (the region edition's; nothing opens it here).
class UI_LoyaltyCard_CN : public UI_LoyaltyCard_CN_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_LoyaltyCard_CN;
    static constexpr int kDistinguishedType = 83;
    static constexpr int kDistinguishedDiamonds = 1500;

    // Stays null when no product of the type is found; the price labels then keep their text.
    std::shared_ptr<ChargePointInfo> mNormalChargeInfo;
    std::shared_ptr<ChargePointInfo> mDistinguishedChargeInfo;
    // 0 is the side shown at first and 1 the turned side; Flip switches between them.
    int mNormalPageIndex = 0;
    int mDistinguishedPageIndex = 0;
    // Starts above the one second limit in Update, so the first redraw does not wait.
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

}  // namespace game
