#pragma once

namespace game {

// The battle-pass token offer ("UI_TokenBuy_Popup").
class IUI_TokenBuy_Popup {
public:
    virtual ~IUI_TokenBuy_Popup() = default;
    // `mLastTag`: the offer follows the claim of the last free reward.
    virtual void SetmLastTag(bool lastTag) = 0;
};

}  // namespace game
