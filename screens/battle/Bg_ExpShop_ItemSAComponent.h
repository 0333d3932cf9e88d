#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/battle/Panel_Item_DescSAComponent.h"

#include <memory>

namespace game {

class BaseItemData;

// One offer of the crystal shop; bought at most once.
class Bg_ExpShop_ItemSAComponent : public engine::Behaviour {
public:
    void InitInfo(const std::shared_ptr<BaseItemData>& data, Panel_Item_DescSAComponent* parent, bool isPausePlayer);
    void ShowRecommend();
    // The buy button: at once with the crystals, else through the crystal purchase.
    void Buy();
    // Takes the price and grants the offer; the flights after it only show what was granted.
    void Purchase();
    void RefreshPrice();
    bool Purchased() const { return purchased_; }
    const std::shared_ptr<BaseItemData>& Data() const { return mData_; }
    // Coins the gold offer flew.
    int mFlyingCoins_ = 0;
    static void Reflect(engine::TypeBuilder<Bg_ExpShop_ItemSAComponent>&) {}

protected:
    void OnDestroy() override;

private:
    static engine::Routine StartFlyCoin(Bg_ExpShop_ItemSAComponent* self, int gold);
    static engine::Routine FlyIcon(engine::Ref<engine::GameObject> icon, float delay);
    void FlyToCorner(engine::GameObject* icon, float scale);

    std::shared_ptr<BaseItemData> mData_;
    engine::Ref<Panel_Item_DescSAComponent> mParent_;
    int mGoldCount_ = 0;
    bool mIsPausePlayer_ = false;
    bool purchased_ = false;
};

}  // namespace game
