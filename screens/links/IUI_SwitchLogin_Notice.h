#pragma once

#include <functional>

namespace game {

// The question asked before the game goes on with another login ("UI_SwitchLogin_Notice"), as the splash opens
// it: a confirm runs `action`.
class IUI_SwitchLogin_Notice {
public:
    virtual ~IUI_SwitchLogin_Notice() = default;

    virtual void SetConfirmCallBack(bool isSplashLogin, std::function<void()> action) = 0;
};

}  // namespace game
