#pragma once

namespace game {

// The in-battle wheel ("UI_LuckyWheel"): the pass-level wheel or the one spun for an advert.
class IUI_LuckyWheel {
public:
    enum class LuckyWheelType { TTT_passLevel = 1, TTT_ad = 2 };

    virtual ~IUI_LuckyWheel() = default;

    virtual void setTableType(LuckyWheelType type) = 0;
};

}  // namespace game
