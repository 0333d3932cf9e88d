#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/battle/Bg_ExpShop_ItemSAComponent.h"
#include "screens/battle/Panel_Item_DescSAComponent.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace game {

class BaseItemData;

// The offers of one shop row, drawn from its links and pools.
class Panel_Shop_ExpSAComponent : public engine::Behaviour {
public:
    void InitUIInfo(int index, bool isPausePlayer);
    void InitUIInfoInEndless(int index, bool isPausePlayer);
    void SetDecribeParent(Panel_Item_DescSAComponent* parent) { mParent_ = parent; }
    void Close();
    // The expedition's shop event opens on the map: the crystals and gains come from the expedition's save.
    void LoadExpeditionBattleData();
    // Draws one item per slot of the row, in display order; logs and returns none for a bad row.
    std::vector<std::shared_ptr<BaseItemData>> DrawOffers(int index);
    const std::vector<engine::Ref<Bg_ExpShop_ItemSAComponent>>& Cells() const { return cells_; }
    static void Reflect(engine::TypeBuilder<Panel_Shop_ExpSAComponent>&) {}

    std::map<int, std::vector<std::shared_ptr<BaseItemData>>> mAllItemData_;
    std::set<int> skillHadSet_;
    bool mIsEndlessShop_ = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshCrystals();
    void FirstTimeDot();

    engine::Ref<Panel_Item_DescSAComponent> mParent_;
    std::vector<engine::Ref<Bg_ExpShop_ItemSAComponent>> cells_;
};

}  // namespace game
