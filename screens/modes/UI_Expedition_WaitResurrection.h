#pragma once

#include "ui_holders/UI_Expedition_WaitResurrection_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <string>

namespace game {

// The wait after a lost expedition battle: the time left, shortened by half an hour per video or movie ticket,
// or ended for one diamond per whole minute left. When it runs out the run goes on from the map.
class UI_Expedition_WaitResurrection : public UI_Expedition_WaitResurrection_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_WaitResurrection;
    static constexpr std::int64_t kHourSeconds = 3600;
    static constexpr std::int64_t kSkipSeconds = 1800;
    static constexpr const char* kSkipHoursText = "0.5";
    static constexpr std::int64_t kSecondsPerGem = 60;
    static constexpr int kNoVideoTip = 41;

    // The diamonds that end a wait with `remaining` seconds left: whole minutes, none under a minute.
    static int GemCost(std::int64_t remaining) {
        return remaining > 0 ? static_cast<int>(remaining / kSecondsPerGem) : 0;
    }
    // "hh:mm:ss" of the hours within the day.
    static std::string TimeText(std::int64_t remaining);

    void Init() override;
    void OnVideoClicked();
    void OnTicketClicked();
    void OnGemClicked();
    int CostGemCount() const { return mCostGemCount; }

    static void Reflect(engine::TypeBuilder<UI_Expedition_WaitResurrection>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshMovieTicket();
    void RefreshVideoAdShow();
    void SpendTicket();
    void Shorten();
    void EndWait();
    void CloseSelf();

    std::int64_t mCdTime = kHourSeconds;
    int mCostGemCount = 0;
    RewardedVideo video_;
    bool closed_ = false;
};

}  // namespace game
