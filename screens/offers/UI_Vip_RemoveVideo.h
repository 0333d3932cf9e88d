#pragma once

#include "ui_holders/UI_Vip_RemoveVideo_Generated.h"

#include "ui/WindowNames.h"

#include <functional>

namespace game {

// A small offer that leads to the VIP window, handing it its own callbacks.
class UI_Vip_RemoveVideo : public UI_Vip_RemoveVideo_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Vip_RemoveVideo;

    std::function<void()> exitAc;
    std::function<void()> vipAc;

    void SetCallBack(std::function<void()> exit, std::function<void()> vip);
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Vip_RemoveVideo>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void OpenVip();
    void CloseWindow();
    bool closed_ = false;
};

}  // namespace game
