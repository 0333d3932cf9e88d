#pragma once

namespace game {

class IPanel_Redeem_More {
public:
    virtual ~IPanel_Redeem_More() = default;

    virtual void RefreshExchangeMoreUI(int index) = 0;
};

}  // namespace game
