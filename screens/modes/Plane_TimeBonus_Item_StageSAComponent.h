#pragma once

#include "ui_holders/Plane_TimeBonus_Item_StageSAComponent_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <vector>

namespace game {

class GameManager;
class GameRunningData;
class Icon_Stage_TimeBonusSAComponent;

// The idle window's bonus rows: the main-stage progress (kind 0) that the idle gold rate is made of, and the
// proving-ground floors (kind 1) with the bonus each material would have.
class Plane_TimeBonus_Item_StageSAComponent : public Plane_TimeBonus_Item_StageSAComponent_Generated {
public:
    static constexpr int kMainStage = 0;
    static constexpr int kProvingGround = 1;

    int mType_ = kMainStage;
    bool mUnlock_ = false;
    std::vector<engine::Ref<Icon_Stage_TimeBonusSAComponent>> mBonusIcons;  // the tower kind's, in material order

    void InitData(int type, bool unlock);

    static void Reflect(engine::TypeBuilder<Plane_TimeBonus_Item_StageSAComponent>&) {}

private:
    void ShowMainStage(GameRunningData& model);
    void ShowProvingGround(GameManager& gm, GameRunningData& model);
    static void CloseIdleWindow();
};

}  // namespace game
