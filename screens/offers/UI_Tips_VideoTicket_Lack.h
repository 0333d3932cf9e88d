#pragma once

#include "ui_holders/UI_Tips_VideoTicket_Lack_Generated.h"

#include "ui/WindowNames.h"

namespace game {

// No movie ticket left: names the gold supply pack's price and can take the player to the shop page.
class UI_Tips_VideoTicket_Lack : public UI_Tips_VideoTicket_Lack_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Tips_VideoTicket_Lack;
    static constexpr int kSupplyGoldChargeType = 1;

    bool mIsGoTo_ = false;

    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Tips_VideoTicket_Lack>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;
};

}  // namespace game
