#pragma once

#include <functional>
#include <memory>

class RespLogin;

namespace game {

// The save choice window ("UI_SaveGame") as the login apply opens it: the reply to offer and what to call with the
// player's choice (true: the cloud's progress), which answers whether the choice was applied. The window belongs to
// the menu dialogs.
class IUI_SaveGame {
public:
    virtual ~IUI_SaveGame() = default;
    virtual void InitWithData(std::shared_ptr<RespLogin> reply, std::function<bool(bool isUseCloud)> choice) = 0;
};

}  // namespace game
