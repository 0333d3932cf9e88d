#pragma once

#include "model/records/ShopEpicAwardData.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BaseEquipmentData;
class ChestBlockSAComponent;
class Icon_OpenCountChestSAComponent;
class ItemEpicEquipSAComponent;

// The count epic box inside the shop's chest block: shown while the lucky-epic-box event runs, its milestone bar
// over the legend chests opened, and the award panel from which a reached milestone's equipment is claimed.
class CountEpicBox {
public:
    static constexpr float kScrollAllowance = 400;
    static constexpr float kScreenHeight = 1280;

    std::uint64_t mLuckyEpicEndTime = 0;  // ms, 0 while not watched
    bool UpdateLuckyEpicBoxTag = false;
    bool InitEipcBoxUITag = false;
    std::string EipcBoxOpenCountStr;
    std::vector<ShopEpicAwardData> mShopEpicAwardData;
    std::vector<engine::Ref<Icon_OpenCountChestSAComponent>> mEpicAwardItemList;
    int curEpicBoxIndex = 0;
    std::shared_ptr<BaseEquipmentData> curEpicEquipData;
    std::vector<engine::Ref<ItemEpicEquipSAComponent>> mEpicEquipItemList;

    // The block's controls and the page section (`group`) that holds them.
    void Attach(ChestBlockSAComponent& view, engine::GameObject& group);
    void CheckLuckyEpic();
    void RefreshEipcBox(bool init);
    void ShowEipcBoxAwards(int index);
    void SelectEipcAwardEquip(int index);
    void CheckToScrollEpicAwardsSuitable();
    // The once-a-second start check of an event whose window has not opened yet.
    void DoUpdateLuckyEpicBoxLogic();
    // The chest timer step's part: the remaining time, and the box hidden at the end.
    void StepEndTime();

private:
    void InitEipcBoxUI();
    void HideAwards();
    std::vector<int> Goals() const;

    engine::Ref<ChestBlockSAComponent> view_;
    engine::Ref<engine::GameObject> group_;
};

}  // namespace game
