#pragma once

#include "ui_holders/UI_Equip_Forge_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/equipment/UI_Equip_Forge_Pop.h"
#include "ui/links/EquipmentWindows.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class ItemEquipForge;

// The forge: three equal pieces of one base fuse into the base's next grade. The list shows every forgeable
// piece, the ones that can be fused first; the three slots take pieces from it, and each pick locks what no
// longer fits. The window changes nothing itself: the result window carries the fuse out.
class UI_Equip_Forge : public UI_Equip_Forge_Generated, public IUI_Equip_Forge {
public:
    static constexpr const char* kName = "UI_Equip_Forge";
    using OperationType = UI_Equip_Forge_Pop::OperationType;
    using EquipPtr = std::shared_ptr<BaseEquipmentData>;

    std::vector<EquipPtr> mAllEquipDataList;
    std::vector<engine::Ref<ItemEquipForge>> mSelectItemList;
    std::map<int, int> mSameEquipmentCountDic;
    bool mEquipChangedTag = false;
    OperationType mOt_ = OperationType::eForge;
    bool mIsShowRecastMark = true;

    // Same-base key: pieces of one row of one kind share it; ordering by it descending puts weapons first.
    static int CalculateIndex(const BaseEquipmentData& piece);

    void AddItemToForge(const std::shared_ptr<IBaseEquipmentData>& data, const engine::Vector3& sPos) override;
    void RemoveItemFromForge(const std::shared_ptr<IBaseEquipmentData>& data) override;
    int GetSameCount(const std::shared_ptr<IBaseEquipmentData>& data) const override;
    bool IsShowItemMark() const override { return mOt_ != OperationType::eRecast || mIsShowRecastMark; }

    void RefreshForgeData();
    void RefreshListView();
    void RefreshForgeItemState();
    void CheckMark();
    // The piece in each shown fuse slot, in slot order.
    std::vector<EquipPtr> SelectedPieces() const;
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Equip_Forge>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    engine::Routine Fuse();
    void CloseWindow();
    EquipPtr SlotPiece(std::size_t slot) const;

    std::vector<EquipPtr> slotPieces_;
    bool left_ = false;
};

}  // namespace game
