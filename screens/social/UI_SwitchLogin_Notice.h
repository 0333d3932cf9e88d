#pragma once

#include "ui_holders/UI_SwitchLogin_Notice_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_SwitchLogin_Notice.h"

#include <functional>

namespace game {

// Asks before the game goes on with another login: the splash's question or the settings' one, a confirm that
// runs the opener's action and then the window's exit actions, and the back key (or cancel) that closes it.
class UI_SwitchLogin_Notice : public UI_SwitchLogin_Notice_Generated, public IUI_SwitchLogin_Notice {
public:
    void Init() override;
    void SetConfirmCallBack(bool isSplashLogin, std::function<void()> action) override;

    static void Reflect(engine::TypeBuilder<UI_SwitchLogin_Notice>& t);

private:
    void CloseNotice();
    void RunExitActions();
    bool confirmed_ = false;
};

}  // namespace game
