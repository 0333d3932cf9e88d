#pragma once

#include "ui_holders/UI_Equip_Forge_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/equipment/UI_Equip_Forge_Pop.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/links/ItemEnums.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class ItemEquip;
class ItemEquipForge;

// The forge, one tab per way of making better equipment: fuse (three equal pieces of one base into the base's
// next grade), recast (three of one quality into a random piece of the next, for diamonds and with a chance)
// and evolution (two named pieces and evolution stones into a named goal). Each tab's list offers pieces, its
// slots take them, and each pick locks what no longer fits. The window changes nothing itself but the price:
// the result window carries the operation out.
class UI_Equip_Forge : public UI_Equip_Forge_Generated, public IUI_Equip_Forge {
public:
    static constexpr const char* kName = WindowNames::kUI_Equip_Forge;
    using OperationType = UI_Equip_Forge_Pop::OperationType;
    using EquipPtr = std::shared_ptr<BaseEquipmentData>;

    using Slots = std::vector<engine::Ref<ItemEquipForge>>;

    std::vector<EquipPtr> mAllEquipDataList;
    Slots mSelectItemList;
    std::map<int, int> mSameEquipmentCountDic;
    bool mEquipChangedTag = false;
    OperationType mOt_ = OperationType::eForge;
    bool mIsShowRecastMark = true;
    OperationType RuleActType = OperationType::eNone;

    // Recast tab.
    std::vector<EquipPtr> mRecastDataList;
    Slots mRecastSelectItemList;
    std::map<QualityType, int> mSameQualityEquipmentCountDic;
    std::map<QualityType, int> mSameQualityStageSkillEquipCountDic;
    std::string mSuccessRateStr;
    engine::Ref<engine::Sprite> mOriginSp_;
    engine::Ref<engine::Sprite> mOriginSp2_;
    int mConsumeCount_ = 0;
    float mSuccessRata_ = 0;
    float mLastRecastScrollPos = 0;

    // Evolution tab.
    engine::Ref<ItemEquip> mEvolutionGoalItem;
    int mEvolutionIndex = 0;
    int mtIndex1 = 0;
    int mtIndex2 = 0;
    int costEvolutionMtCount = 0;
    Slots mEvolutionSelectItemList;
    std::vector<EquipPtr> EvolutionMTDataList;
    std::vector<EquipPtr> mSelectedDataList;

    // Same-base key: pieces of one row of one kind share it; ordering by it descending puts weapons first.
    static int CalculateIndex(const BaseEquipmentData& piece);
    // A recast at `rate` percent succeeds on a draw from [0, 100) below it.
    static bool IsRecastSuccess(float rate, int draw) { return rate > static_cast<float>(draw); }

    void AddItemToForge(const std::shared_ptr<IBaseEquipmentData>& data, const engine::Vector3& sPos) override;
    void RemoveItemFromForge(const std::shared_ptr<IBaseEquipmentData>& data) override;
    int GetSameCount(const std::shared_ptr<IBaseEquipmentData>& data) const override;
    bool IsShowItemMark() const override { return mOt_ != OperationType::eRecast || mIsShowRecastMark; }

    void RefreshForgeData();
    void RefreshListView();
    void RefreshForgeItemState();
    void CheckMark();
    // The piece in each shown slot of the tab, in slot order.
    std::vector<EquipPtr> SelectedPieces(OperationType tab = OperationType::eForge) const;
    void Init() override;

    void SwitchTab(OperationType tab);
    void RefreshRecastListView();
    void RefreshRecastItemState();
    // Opens the material panel of the recipe at `index`; an index past the list does nothing.
    void ToDoEvolution(int index);
    void RefreshEvolutionItemState();
    // The rule pop-up of a tab: opens it when closed, closes it when open; ignored while one animates.
    void ToggleRule(OperationType tab);

    static void Reflect(engine::TypeBuilder<UI_Equip_Forge>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    engine::Routine Fuse();
    void Recast();
    engine::Routine RecastRoutine(bool success);
    void Evolve();
    engine::Routine EvolutionRoutine();
    void CloseWindow();
    void OnBackKey();
    void WireTabs();
    void WireRules();
    void HideSlots(OperationType tab);
    void ShowEvolutionList();
    void CloseEvolutionPanel();
    void ShowRecastPrice(int quality, bool full);
    void SetRecastPreview(int quality);
    const Slots& SlotsOf(OperationType tab) const;
    std::vector<EquipPtr>& PiecesOf(OperationType tab);
    EquipPtr SlotPiece(OperationType tab, std::size_t slot) const;
    void PutInSlot(OperationType tab, std::size_t slot, const EquipPtr& piece, const engine::Vector3& sPos);

    std::vector<EquipPtr> slotPieces_;
    std::vector<EquipPtr> recastPieces_;
    std::vector<EquipPtr> evolutionPieces_;
    bool recasting_ = false;
    bool evolving_ = false;
    bool left_ = false;
};

}  // namespace game
