#pragma once

#include "model/items/ItemEnums.h"
#include "platform/engine/Behaviour.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;

// A holiday exchange row; the two holidays differ only in their currency, list and events.
class HolidayRedeemRow : public engine::Behaviour {
public:
    struct Kind {
        ItemType currency;
        std::vector<int>* (*times)();
        const char* heard;
        const char* fired;
        const char* countLabel;
    };
    std::array<int, 5> mData{};  // table, row, count, price, maximum
    bool mHasData = false;
    int mIndex = 0;
    int mLeftExchangeTimes = 0;
    std::shared_ptr<BaseItemData> mReward;
    engine::Ref<engine::GameObject> mIcon;
    std::string mExchangeTimesStr;

    void InitWithData(const std::array<int, 5>& data, int index);
    void InitUI();
    void RefreshStates();

protected:
    virtual const Kind& KindOf() const = 0;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
