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

// One owned plane of the sweep window: idle, sweeping (a progress bar, checked once a second) or finished.
class Btn_PlaneItem_SweepSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<PlayerPlaneData> mPlaneData_;
    std::shared_ptr<SweepData> mSweepData_;
    std::function<void(Btn_PlaneItem_SweepSAComponent*, bool fromTimer)> mClickAction;
    bool mIsNeedSweepTime_ = false;
    float timeInterval = 1.1f;

    engine::Ref<engine::Toggle> SrcType;
    engine::Ref<engine::Image> Icon_Plane, Bg_PlaneType, Icon_PlaneType;
    engine::Ref<engine::Text> Text_Plane_Level, Text_Fill_Num;
    engine::Ref<engine::GameObject> Bg_Sweeping, Bg_SweepComplete;
    engine::Ref<engine::Slider> Sweep_Countdown;

    void Init(std::shared_ptr<PlayerPlaneData> plane, std::shared_ptr<SweepData> sweep,
              std::function<void(Btn_PlaneItem_SweepSAComponent*, bool)> click);
    void RefreshState();
    // One frame of the countdown.
    void Tick(float dt);

    static void Reflect(engine::TypeBuilder<Btn_PlaneItem_SweepSAComponent>&) {}

protected:
    void Awake() override;
    void Update() override;

private:
    void OnRefresh(const std::string& argument);
};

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
