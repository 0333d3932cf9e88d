#pragma once

#include "ui_holders/Panel_GetRewardSAComponent_Generated.h"

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/links/ItemEnums.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;
class ItemData;
class ItemEquip;
class ItemNormal;

// The epic lottery's reward panel: it grants what a spin won, lays the icons out in rows of four, reveals them
// one by one and offers to spin again.
class Panel_GetRewardSAComponent : public Panel_GetRewardSAComponent_Generated {
public:
    enum class AgainButton { eOnce, eOnceGem, eFive, eFiveGem };
    static constexpr int kRowIcons = 4;

    std::vector<std::shared_ptr<ItemData>> mItemDataList;
    std::vector<std::shared_ptr<BaseEquipmentData>> mEquipDataList;
    std::vector<engine::Ref<ItemNormal>> mItemList;
    std::vector<engine::Ref<ItemEquip>> mEquipList;
    std::vector<engine::Ref<engine::GameObject>> mEquipBgPtcList;
    // The window's spin for a spin-again button, run once the panel has closed.
    std::function<void(AgainButton)> onAgain;

    // Sorts the rewards (random items drawn), grants them and lays them out.
    void RefreshRewards(const std::vector<std::shared_ptr<BaseItemData>>& rewards);
    // Sorts and grants only; `ShowGranted` lays them out and opens the panel later.
    void Grant(const std::vector<std::shared_ptr<BaseItemData>>& rewards);
    void ShowGranted(bool fiveDraw);
    // Opens the panel on the rewards: granted at once, then revealed.
    void GetRewards(const std::vector<std::shared_ptr<BaseItemData>>& rewards, bool fiveDraw);
    void CheckAgainBtn(bool fiveDraw);
    void SetRewardsUIEnable(bool on);
    void CloseRewardsUI();
    void PlayEffect();
    void ShowFlyEffect();
    void ClearImmediately();
    void Clear();
    bool Open() const { return open_; }

    static void Reflect(engine::TypeBuilder<Panel_GetRewardSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowEffect();
    void DealData();
    void Again(AgainButton button);
    engine::Coroutine reveal_;
    std::vector<std::pair<ItemType, int>> flights_;
    bool open_ = false;
    bool wired_ = false;
};

}  // namespace game
