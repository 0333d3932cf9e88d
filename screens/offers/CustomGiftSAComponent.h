#pragma once

#include "model/records/NewComerSign.h"
#include "platform/engine/Behaviour.h"
#include "screens/offers/CustomGiftPicks.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

class ItemData;

// One row of the custom gift: the fixed diamonds and two picked slots, sold as product 30 + row.
class CustomGiftSAComponent : public engine::Behaviour {
public:
    int mIndex_ = 0;
    CustomGiftGroups mAllItemData_;
    std::vector<engine::Ref<engine::GameObject>> mItemButton_;
    std::map<int, NewComerSign> mSelectNewData_;
    std::shared_ptr<ItemData> mDiamond_;
    bool mIsNeedRefresh_ = true;

    void InitInfoData(int row);
    void InitUIInfo();
    void RefreshUI(bool isInit);
    void Reload(int chargeType);
    void SetSelectNewData(const NewComerSign* pick, int slot);
    // Pays the two picks; a pick that is no longer a candidate is dropped (slot emptied, stored entry removed,
    // logged) and nothing is paid.
    bool Buy();
    void OpenPicker(int slot);

    static void Reflect(engine::TypeBuilder<CustomGiftSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBuy(bool enabled);
    void DrawSlots();
    void Store();
};

}  // namespace game
