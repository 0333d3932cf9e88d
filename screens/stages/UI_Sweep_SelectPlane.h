#pragma once

#include "ui_holders/UI_Sweep_SelectPlane_Generated.h"

#include "model/records/SweepType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/stages/Btn_PlaneItem_SweepSAComponent.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class GameManager;
class PlayerPlaneData;
class SweepData;

// The plane choice of one sweep type: every owned plane with its sweep state; sends an idle plane, or hands a
// finished sweep to the controller's rewards.
class UI_Sweep_SelectPlane : public UI_Sweep_SelectPlane_Generated {
public:
    static constexpr std::array<int, 5> mSweepMaxTime{30, 20, 15, 15, 10};
    static constexpr std::array<int, 5> mSWeepMinTime{12, 8, 6, 6, 4};

    SweepType mSweepType_ = SweepType::ST_none;
    int mLevel_ = 0;
    std::map<int, std::shared_ptr<PlayerPlaneData>> mAllPlaneData_;
    std::shared_ptr<PlayerPlaneData> mCurPlaneData_;
    std::shared_ptr<SweepData> mCurSweepData_;
    std::string mSweepingStr_, mSweepCompleteStr_, mComfirm_;

    // Seconds of a sweep of `type` by a plane of `level`; 0 for a type without a duration. Halved with the
    // distinguished month card running.
    static int SweepSeconds(SweepType type, int level, bool monthCard);

    void SetSweepType(SweepType type, int level) {
        mSweepType_ = type;
        mLevel_ = level;
    }
    void Init() override;
    void StartSweep();
    void ClaimReward();
    void OnSelect(Btn_PlaneItem_SweepSAComponent* row, bool fromTimer);

    static void Reflect(engine::TypeBuilder<UI_Sweep_SelectPlane>& t);

private:
    void RedrawDialog();
    bool MonthCard() const;
    void CloseWindow();
    engine::Routine OpenBuyEnergy();

    GameManager* mGm_ = nullptr;
};

}  // namespace game
