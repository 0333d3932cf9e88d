#pragma once

#include <memory>
#include <vector>

namespace game {

class BaseItemData;

// The sweep result "UI_Sweep_Over" (battle screens): given the kind, the rewards, the experience and the level,
// it shows and grants them. A window without this interface is just opened.
class IUI_Sweep_Over {
public:
    virtual ~IUI_Sweep_Over() = default;

    virtual void InitData(int type, const std::vector<std::shared_ptr<BaseItemData>>& data, int count, int level) = 0;
};

}  // namespace game
