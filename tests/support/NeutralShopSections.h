#pragma once

#include "screens/links/IShopSections.h"

namespace testsupport {

// Shop sections that answer nothing: every section stays hidden and no cell is made. Tests derive from it to
// make only the cells they look at.
class NeutralShopSections : public game::IShopSections {
public:
    bool CheckOpenTreasureBoxUI(engine::GameObject&) override { return false; }
    void RefreshKeyCount(engine::GameObject&) override {}
    void UpdateChestTimers(engine::GameObject&) override {}
    void CheckCountEpicBox(engine::GameObject&) override {}
    void RefreshShowAd(engine::GameObject&) override {}
    engine::GameObject* MakeSpecialGiftCell(const KAC&, engine::GameObject&, engine::Transform&) override {
        return nullptr;
    }
    engine::GameObject* MakeStageGiftCell(const std::shared_ptr<game::ChargePointInfo>&, int, engine::GameObject&,
                                          engine::Transform&) override {
        return nullptr;
    }
    engine::GameObject* MakeFighterPackCell(const std::shared_ptr<game::ChargePointInfo>&, engine::GameObject&,
                                            engine::Transform&) override {
        return nullptr;
    }
    bool FillSuperValuePack(engine::GameObject&) override { return false; }
};

}  // namespace testsupport
