/*
 * Declares the dialog state for exchanging one item several times: the item, the chosen count and
 * its upper limit.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/IPanel_Redeem_More.h"

namespace game {

class WorldBossItemData;

// The exchange-several dialog of the world-boss exchange (`Panel_Redeem_More` of "UI_WorldBoss").
class Panel_Redeem_MoreSAComponent : public engine::Behaviour, public IPanel_Redeem_More {
public:
    // Not owned, and null until RefreshExchangeMoreUI has accepted an index; Redeem refuses while
    // it is null.
    WorldBossItemData* mWorldData = nullptr;
    int mMoreCount = 1;
    // Stays 0 until an item is chosen.
    int mMaxCount = 0;
    engine::Ref<engine::GameObject> mItem;

    void RefreshExchangeMoreUI(int index) override;
    void SetCount(int count);
    bool Redeem();
    static void Reflect(engine::TypeBuilder<Panel_Redeem_MoreSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCount();
};

}  // namespace game
