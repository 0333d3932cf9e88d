#pragma once

#include "ui_holders/UI_Activity_BuyPlayTime_Generated.h"

#include "ui/WindowNames.h"

#include <memory>

class Activity;

namespace game {

// One more entry to a server activity, or one more endless run, for diamonds.
class UI_Activity_BuyPlayTime : public UI_Activity_BuyPlayTime_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Activity_BuyPlayTime;
    static constexpr int kTipNoEndlessPurchase = 50;

    std::shared_ptr<Activity> mActivity_;
    int mEndlessDiamond = 0;

    void Init() override;
    void InitByActivity(std::shared_ptr<Activity> activity);
    void InitByEndless(int price);
    void OnBuy();

    static void Reflect(engine::TypeBuilder<UI_Activity_BuyPlayTime>& t) { t.Base<UI_WindowBase>(); }

private:
    void CloseWindow();
};

}  // namespace game
