#pragma once

#include "ui_holders/UI_TimingLogin_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

class GameManager;
class TimingLogin_SupplySAComponent;

// The timed login supply: the noon row of the template and a copy of it for the night gift.
class UI_TimingLogin : public UI_TimingLogin_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_TimingLogin;

    GameManager* mGm = nullptr;
    TimingLogin_SupplySAComponent* mNoonRewardSupply = nullptr;
    TimingLogin_SupplySAComponent* mNightRewardSupply = nullptr;

    TimingLogin_SupplySAComponent* NoonSupply();
    TimingLogin_SupplySAComponent* NightSupply();

    void Init() override;
    void RefreshUIStatus();

    static void Reflect(engine::TypeBuilder<UI_TimingLogin>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void Leave();
    bool closed_ = false;
};

}  // namespace game
