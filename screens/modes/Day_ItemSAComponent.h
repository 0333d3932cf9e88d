#pragma once

#include "ui_holders/Day_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/SignInActions.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
}

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ItemData;

// One day of Monday to Saturday: its reward, and the sign button while it is today and unsigned.
class Day_ItemSAComponent : public Day_ItemSAComponent_Generated {
public:
    int mIndex = 0;
    signin::Reward mData;
    std::shared_ptr<ItemData> mItemData;
    std::string mLabelKey;  // table 54's label of the weekday

    void InitWithData(const signin::Reward& data, int weekday, std::string labelKey);
    void RefreshUI(bool animate);
    void OnSign();

    static void Reflect(engine::TypeBuilder<Day_ItemSAComponent>&) {}

protected:
    void Start() override;

private:
    bool started_ = false;
};

}  // namespace game
