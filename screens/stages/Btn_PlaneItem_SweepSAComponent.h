/*
 * Declares a plane cell for the sweep window that shares ownership of one plane's data and one
 * sweep's data. Init hands it both records and a click callback, and the per-frame engine hooks
 * sit beside a public Tick that takes the frame's time step.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// Forward declarations are enough for the shared_ptr members; code that reads the records has to
// include their full definitions.
class PlayerPlaneData;
class SweepData;

// One owned plane of the sweep window: idle, sweeping (a progress bar, checked once a second) or finished.
class Btn_PlaneItem_SweepSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<PlayerPlaneData> mPlaneData_;
    std::shared_ptr<SweepData> mSweepData_;
    // The callback receives the cell itself, so one handler can serve several cells.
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

}  // namespace game
