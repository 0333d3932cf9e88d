#pragma once

#include "ui_holders/UI_TimeReward_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/modes/TimeCollect.h"
#include "ui/WindowNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BaseItemData;
class ItemNormal;

// The idle reward: gold for every whole minute and a material for every whole hour since the last claim, up to
// 8 hours, taken plain or doubled by a movie ticket or a video.
class UI_TimeReward : public UI_TimeReward_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_TimeReward;
    static constexpr int kTipNoNetwork = 39;
    static constexpr int kTipNoVideo = 41;
    static constexpr int kNotificationTitle = 55;
    static constexpr int kNotificationBody = 56;
    static constexpr const char* kNotification = "OnTimeReward";

    TimeCollect mGettedItemDic_;
    std::vector<ItemNormal*> mGettedItemList_;
    float mGoldPerSecond = 0;
    bool mUpdateTag = false;
    std::string mTimeStr;
    float mTimeInterval = 1;
    std::array<int, 5> mChipCount{};

    void Init() override;
    // True when the cap was reached; `offlineSecondsDiff` below 1 measures from the last claim.
    bool CheckTimeCollectData(std::int64_t offlineSecondsDiff);
    // The claim, marked (claim time, emptied roll) and stored in one save; false when no gold had accrued.
    bool ReceiveOfflineRewards716(bool isDouble);
    void PlainClaim();
    void DoubledClaim();
    void OnVideo();
    std::string GenerateTimeCollectJsonStr() const { return mGettedItemDic_.ToJson(); }
    void LoadTimeCollectData();
    void SaveTimeCollectData();
    // Pays the pending items through "UI_GotItem" and empties the roll (no caller in the game).
    void GetRewards();
    // Takes the pending counts out of storage (no caller in the game).
    void RemoveRewards();
    void RefreshItemView();
    void RefreshMovieTicket();
    void RefreshVideoAdShow();
    int GetAddChipCount(int kind) const;
    void Tick(float dt);
    std::int64_t Elapsed() const;

    static void Reflect(engine::TypeBuilder<UI_TimeReward>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Leave();
    bool Card() const;
    void ShowTime(std::int64_t seconds);
    void SetButtons();
    std::vector<std::shared_ptr<BaseItemData>> PendingItems(int factor) const;

    RewardedVideo video_;
    std::int64_t lastMinute_ = -1;
    bool closed_ = false;
};

}  // namespace game
