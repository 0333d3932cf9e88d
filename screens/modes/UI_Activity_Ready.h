#pragma once

#include "ui_holders/UI_Activity_Ready_Generated.h"

#include "model/records/SweepType.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_Activity_Ready.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <string>
#include <vector>

class Activity;

namespace game {

class SweepData;

// The start pop-up of the activities without a window of their own: title, background, reward preview, times,
// tries, own rank and the activity's sweep with its count-down. Its start spends a try and no stamina.
class UI_Activity_Ready : public UI_Activity_Ready_Generated, public IUI_Activity_Ready {
public:
    static constexpr int kNoSweepTip = 99;
    static constexpr int kNormalRank = 4;

    std::shared_ptr<Activity> mActivity;
    std::vector<engine::Ref<engine::GameObject>> mDropList;
    std::string mRemainNumberFormatStr_;
    std::string mRemainTimeFormatStr_;
    std::string mRemainBuyNumberFormatStr_;
    std::string mSweepStr_;
    SweepType mSweepType_ = SweepType::ST_none;
    std::shared_ptr<SweepData> mSweepData_;
    bool mIsNeedSweepTime_ = false;
    float timeInterval = 1.1f;

    void InitWith(std::shared_ptr<Activity> activity) override;
    void Init() override;
    void Refresh();
    void RefreshRank();
    void CheckSweepTime();
    void InitSweepBtnListener();
    void OnStart();
    void OnBuy();
    void OnSweep();
    void OnClaim();
    // RefreshGroups::kRefreshSweepShowUI: a sweep of this window's type started; it costs one try.
    void OnSweepStarted(const std::string& sweepType);
    static int GetRankTypeByActivityID(int id);
    static bool IsHaveRankByActivityID(int) { return false; }

    static void Reflect(engine::TypeBuilder<UI_Activity_Ready>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    void CloseWindow();
};

}  // namespace game
