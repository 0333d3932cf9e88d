#pragma once

#include "ui_holders/UI_GemWheel_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/chests/GemWheelRules.h"
#include "screens/chests/WheelSpin.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The timed diamond bet: the stake and its winnings are booked when the spin starts, the wheel then turns onto
// the drawn slot and the items-obtained dialog shows what was won.
class UI_GemWheel : public UI_GemWheel_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_GemWheel;

    GemWheelRules::RateSets mRates_;
    int mRateIndex_ = 0;
    int mRandResult_ = 0;
    int mRandRaius_ = -180;
    bool mIsUpdate_ = false;
    int mGetGemCount_ = 0;
    std::int64_t mEndTime = 0;  // ms
    std::string mTimeStr;
    std::string mStrPlayTimes_;
    bool mIsActivityOver_ = false;
    float mTimeInterval = 1;

    void Init() override;
    void InitRateAndConsumeGem(bool isInit, int count);
    void RefreshResultAndUI();
    void StartSpin();
    // One frame: the turn and the once-a-second timer.
    void Step(float dt);
    int SpinsLeft() const;

    static void Reflect(engine::TypeBuilder<UI_GemWheel>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void EndTurn();
    void Leave();
    std::optional<WheelSpin> spin_;
    float swayTime_ = 0;
    bool waitingDialog_ = false;
    bool left_ = false;
};

}  // namespace game
