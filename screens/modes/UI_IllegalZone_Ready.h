/*
 * Declares the start window of one illegal-zone level, with the state that its refreshes share:
 * the activity, the level, the held sweep and the label patterns. InitWithData supplies the level
 * and Init wires the controls, in either order.
 */
#pragma once

#include "ui_holders/UI_IllegalZone_Ready_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

class Activity;

namespace game {

class SweepData;

// The start window of one level: best score, reward preview, tries, the level's sweep and the start.
class UI_IllegalZone_Ready : public UI_IllegalZone_Ready_Generated {
public:
    static constexpr int kNoSweepTip = 99;

    std::shared_ptr<Activity> mActivityData;
    // The level's row in the activity-level table; -1 until InitWithData sets it, and a negative
    // value skips the background lookup.
    int mAcID = -1;
    // Zero-based position in the chain; the title shows it plus one.
    int mIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> mDropList;
    std::string mRemainNumberFormatStr_;
    std::string mRemainBuyNumberFormatStr_;
    // Above one second from the start, so the first Update already checks the sweep.
    float timeInterval = 1.1f;
    std::shared_ptr<SweepData> mSweepData_;
    bool mIsNeedSweepTime_ = false;
    std::string mSweepStr_;

    void InitWithData(std::shared_ptr<Activity> ac, int id, int index);
    void Init() override;
    void InitUI();
    void RefreshUI();
    void InitSweepBtnListener();
    void CheckSweepTime();
    void OnStart();
    void OnBuy();
    void OnSweep();
    void OnSweepStarted(const std::string& sweepType);
    void OnClaim();
    void CloseWindow();

    static void Reflect(engine::TypeBuilder<UI_IllegalZone_Ready>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    int Cleared() const;
    // Set by Init; lets InitWithData know that it has to fill the window itself.
    bool inited_ = false;
};

}  // namespace game
