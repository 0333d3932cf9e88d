#pragma once

#include "ui_holders/UI_ForgeAll_Popup_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class ForgeAll_ItemSAComponent;

// Fuses every toggled group of three pieces of one base at once, shows all refunds and results in one dialog,
// and lists what is left, or goes when nothing is.
class UI_ForgeAll_Popup : public UI_ForgeAll_Popup_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_ForgeAll_Popup;
    using EquipPtr = std::shared_ptr<BaseEquipmentData>;

    std::vector<std::vector<EquipPtr>> mForgeDatasList;
    std::vector<EquipPtr> mGoalDataList;
    std::vector<bool> mSelectedTagList;
    std::vector<engine::Ref<ForgeAll_ItemSAComponent>> mForgeItemList;
    std::function<void()> mRerreshForgeCall;

    void SetRefreshCall(std::function<void()> ac) { mRerreshForgeCall = std::move(ac); }
    void CheckSelectedTag(int index, bool tag);
    // The groups of three of one base, highest level first in each; true when there is one.
    bool CheckThreeSame2();
    void RefreshListView();
    void ForgeAll();
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_ForgeAll_Popup>& t) { t.Base<UI_WindowBase>(); }

private:
    void CloseWindow();
    void StoreRows();

    bool left_ = false;
};

}  // namespace game
