#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

class GameManager;

// Watches the frame rate while the high graphics quality is in use: the mean rate of each one-second interval
// joins a running average, and when five intervals' average stays at or below 35 it offers the player, once
// per save, to lower the quality. Slow motion, pauses and cut scenes are not measured (the controller's
// `ChangeResolutionByCheckFPSLink::mCheckActived_`). The first enemy death of a save also sends one
// "player_fps" event with the last interval's rate.
class ChangeResolutionByCheckFPS : public engine::Behaviour {
public:
    static constexpr float kOfferAverage = 35;

    static engine::Ref<ChangeResolutionByCheckFPS> mInstance_;
    float updateInterval = 1;
    float mCheckSecTargetValue_ = 5;
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
    float lastSample = 0;
    float fps = 15;
    float mAverageFPS_ = 60;
    float gotIntervals = 0;
    float mCheckSecCount_ = 0;
    bool mChangedResolution_ = false;
    engine::Ref<GameManager> gm;

    void RecoverResoltion() {}
    // Waits while a tutorial runs, then 1 s of real time, then opens the offer.
    engine::Routine ShowTipsDynamicQuality();
    static void OpenOffer();

    static void Internal_Reset();
    static void Reflect(engine::TypeBuilder<ChangeResolutionByCheckFPS>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
