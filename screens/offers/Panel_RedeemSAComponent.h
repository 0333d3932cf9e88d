/*
 * Declares the panel that holds the exchange rows and reports whether one of the week's items is
 * within reach.
 */
#pragma once

#include "screens/links/IPanel_Redeem.h"
#include "screens/offers/Redeem_ItemSAComponent.h"

#include <vector>

namespace game {

// The world-boss exchange list (`Panel_Redeem` of "UI_WorldBoss").
class Panel_RedeemSAComponent : public engine::Behaviour, public IPanel_Redeem {
public:
    // Filled by Init in list order, so row i belongs to item i.
    std::vector<engine::Ref<Redeem_ItemSAComponent>> mRows;

    void Init() override;
    bool HasConversionItem() const override;
    static void Reflect(engine::TypeBuilder<Panel_RedeemSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
