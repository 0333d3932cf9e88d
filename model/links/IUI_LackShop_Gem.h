#pragma once

#include <string>

namespace game {

// The diamond lack shop ("UI_LackShop_Gem"): where it was opened from, for its analytics.
class IUI_LackShop_Gem {
public:
    virtual ~IUI_LackShop_Gem() = default;
    virtual void SetComeFrom(const std::string& str) = 0;
};

}  // namespace game
