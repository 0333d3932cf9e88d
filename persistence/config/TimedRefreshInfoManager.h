#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <map>
#include <string>

class RespGetTimedRefreshDatas;

namespace game {

// The versions of the server's refreshable data sets, the refresh interval and the pause state, and the routing
// of a refreshed data set to the step that applies it: after the player has closed the window that shows the old
// data, so an open window never changes under the player.
class TimedRefreshInfoManager : public Singleton<TimedRefreshInfoManager> {
public:
    static inline const std::string TRI_SpringFestival = "spring_festival";
    static inline const std::string TRI_Christmas = "christmas";
    static inline const std::string TRI_EpicLotto = "epic_lotto";
    static inline const std::string TRI_GemWheel = "gem_wheel";
    static inline const std::string TRI_TotalPay = "total_pay";
    static inline const std::string TRI_LuckChest = "luck_chest";
    static inline const std::string TRI_CustomGift = "custom_gift";
    static inline const std::string TRI_BattlePass = "battle_pass";
    static inline const std::string TRI_Activity = "activity";
    static inline const std::string TRI_DailyGift = "daily_gift";
    static inline const std::string TRI_LuckyEpicbox = "lucky_epicbox";
    static inline const std::string TRI_DynamicOffer = "dynamic_offer";
    static inline const std::string TRI_RemoteConfig = "remote_config";

    // The remote configuration's handler; none by default.
    static std::function<void(const std::string&)>& OnRemoteChanged();
    static void Internal_ResetHandler();

    // Installs the version list (a JSON object of integers, or texts of integers) and the interval (at least 10
    // seconds). An empty list changes nothing; one that does not read installs nothing and answers false.
    bool InitTimedRefreshInfo(const std::string& versionListStr, float refreshIntervalSecond,
                              const std::string& remoteConfig);
    void SetIgnoreFirstExecute(bool ignore) { mIgnoreFirstExecute_ = ignore; }
    void Pause() { mPaused_ = true; }
    // The first resume after the splash starts the timer at 0, later ones at the interval.
    void StartOrResume();
    void RefreshCachedVersionListStr();
    // The game asks the server for nothing.
    void Execute() {}
    void GetSingleTimedRefreshInfo(const std::string&, const std::function<void(const RespGetTimedRefreshDatas*)>& = {},
                                   bool = true) {}
    // Applies the data set of that name from the answer: at once, or once its window is closed.
    void HandleData(const std::string& dataName, const std::shared_ptr<RespGetTimedRefreshDatas>& data);
    engine::Routine WaitWindomCloseAndDoCallback(engine::Ref<engine::GameObject> window,
                                                 std::function<void()> callback);

    const std::map<std::string, int>& Versions() const { return mNeedRefreshInfoesDic_; }
    const std::string& CachedVersionListStr() const { return mCachedVersionListStr_; }
    float MainRefreshInterval() const { return mMainRefreshInterval_; }
    float Timer() const { return mTimer_; }
    bool IsPaused() const { return mPaused_; }
    bool IsInitialized() const { return mInitialized_; }

private:
    std::map<std::string, int> mNeedRefreshInfoesDic_;
    std::string mCachedVersionListStr_;
    float mMainRefreshInterval_ = 30;
    float mTimer_ = 0;
    bool mPaused_ = true;
    bool mInitialized_ = false;
    bool mIgnoreFirstExecute_ = false;
};

}  // namespace game
