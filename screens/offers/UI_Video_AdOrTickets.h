#pragma once

#include "ui_holders/UI_Video_AdOrTickets_Generated.h"

#include "controller/links/IUI_Video_AdOrTickets.h"
#include "controller/services/RewardedVideo.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <functional>

namespace game {

// Pays a video reward by a rewarded video or one movie ticket and tells the caller which; the caller grants.
class UI_Video_AdOrTickets : public UI_Video_AdOrTickets_Generated, public IUI_Video_AdOrTickets {
public:
    static constexpr const char* kName = WindowNames::kUI_Video_AdOrTickets;
    static constexpr int kTipNoVideo = 41;
    static constexpr int kTipNoTicketInBattle = 90;

    Callback mAction;
    std::function<void()> mCancelCallback;

    void RegisterCallback(Callback callback, std::function<void()> cancelCallback) override;
    void Init() override;
    void OnVideoTicket();
    void OnVideoAd();
    void RefreshTickCount();
    void SetBtnEnable(bool enable);
    void CloseWindow();

    static void Reflect(engine::TypeBuilder<UI_Video_AdOrTickets>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Cancel();
    // Runs the result callback; what it throws is logged and the chooser goes on.
    void Report(int mode, std::function<void()> action);
    void EnableLater(float seconds);

    RewardedVideo video_;
    bool closed_ = false;
};

}  // namespace game
