#pragma once

#include "ui_holders/UI_Equip_Forge_Pop_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;
class Info_Item_Fail_NewSAComponent;
class ItemEquip;

// Carries out a fuse, a recast or an evolution on the model at once, then stages it: the inputs fly together,
// the result is revealed, and "Next" closes the window and shows the refund, which the model already stored.
class UI_Equip_Forge_Pop : public UI_Equip_Forge_Pop_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Equip_Forge_Pop;
    // The forge window's tabs, as its operations.
    enum class OperationType : std::int32_t { eForge = 0, eRecast = 1, eEvolution = 2, eNone = 3 };

    std::vector<engine::Ref<engine::Transform>> mForgePosList;
    std::shared_ptr<BaseEquipmentData> mGoalEquipData;
    std::shared_ptr<BaseEquipmentData> mLastEquipData;
    engine::Ref<ItemEquip> mGoalItem;
    std::vector<engine::Ref<ItemEquip>> mForgeItemList;
    std::vector<std::shared_ptr<BaseItemData>> mReturnItems;
    OperationType mOpType_ = OperationType::eNone;
    bool mIsSuccess = true;
    // The extra-skill rows made beyond the template's first one.
    std::vector<engine::Ref<Info_Item_Fail_NewSAComponent>> mDecribtion_;

    // Three inputs in slot order (an evolution: the goal template, then the two materials). Any other list is
    // refused and the window closes at once, so its opener, which waits for it, goes on.
    void InitWithData(const std::vector<std::shared_ptr<BaseEquipmentData>>& forgeDataList, OperationType opType,
                      bool success);
    const std::shared_ptr<BaseEquipmentData>& GoalEquipData() const { return mGoalEquipData; }
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Equip_Forge_Pop>& t) { t.Base<UI_WindowBase>(); }

private:
    engine::Routine PlayShow();
    void CloseWindow(bool next);
    void Burst();
    void FillRows();

    // One step of the reveal: fade this text or arrow in, then wait before the next.
    struct RowFade {
        engine::Ref<engine::Component> part;
        float wait = 0;
    };
    std::vector<RowFade> fades_;

    bool refused_ = false;
    bool shown_ = false;
    bool left_ = false;
};

}  // namespace game
