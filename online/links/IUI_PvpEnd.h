#pragma once

#include "ui/links/ChatLinks.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

// The PvP end window ("UI_PvpEnd") as the chat manager opens it when a match ends: the outcome and the
// participants' records in table order. The window belongs to the social screens.
class IUI_PvpEnd {
public:
    virtual ~IUI_PvpEnd() = default;
    virtual void OnInit(bool isWin, std::vector<std::pair<std::string, PvpInfo>> infos) = 0;
};

}  // namespace game
