#pragma once

#include "ui_holders/OpenTenSAComponent_Generated.h"

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "screens/chests/ChestReveal.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class ItemEquip;

// The chest window's ten panel: draws and grants ten equipment at once, flies ten card backs to their slots and
// turns them one by one (Continue), all at once (Skip) or straight after the flight on a buy-again.
class OpenTenSAComponent : public ChestReveal<OpenTenSAComponent_Generated> {
public:
    static constexpr int kCards = 10;

    TreasureType mBoxType = TreasureType::eTreasureSuperGold;
    bool mKeyOpenTag = false;
    int mCostCount = 0;
    std::vector<engine::Ref<engine::Transform>> mItemObjList;
    std::vector<engine::Ref<engine::Transform>> mItemNoList;
    std::vector<engine::Ref<ItemEquip>> mItemList;
    std::vector<engine::GameObject*> mItemBgPtcList;
    std::vector<engine::GameObject*> mEquipBgPtcList;
    std::vector<std::shared_ptr<BaseEquipmentData>> mDataList;
    int mIndex = 0;
    engine::Coroutine mBoxCor;
    engine::GameObject* mBoxParticle = nullptr;
    std::function<void()> backClickCallFunc;

    void InitWithData(TreasureType type, engine::SkeletonGraphic* skeleton, engine::Image* flash, bool openKey);
    void StartOpenBox(bool skipOp);
    void OpenItemNo();
    // The summary (buy-again and Back) is showing.
    bool InSummary() const { return summary_; }

    static void Reflect(engine::TypeBuilder<OpenTenSAComponent>&) {}

protected:
    void Start() override;

private:
    engine::Routine WaitToFly(bool skipOp);
    engine::Routine WaitToShowAll();
    engine::Routine Flip(int card, bool last);
    ItemEquip* PrepareIcon(int card);
    void BuyAgain();
    void BuyWithKeys();
    void SkipFlight();
    void Leave();

    bool summary_ = false;
};

}  // namespace game
