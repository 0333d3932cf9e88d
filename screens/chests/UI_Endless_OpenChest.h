#pragma once

#include "ui_holders/UI_Endless_OpenChest_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_Endless_OpenChest.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;
class ChestData;
class GameManager;

// An endless chest kind, bronze (0) or gold (1): its countdown, the free open at 0, the diamond open priced per
// started minute, and the hour cuts for a video or a movie ticket.
class UI_Endless_OpenChest : public UI_Endless_OpenChest_Generated, public IUI_Endless_OpenChest {
public:
    static constexpr const char* kName = WindowNames::kUI_Endless_OpenChest;
    static constexpr int kHourCut = 3600;

    int mChestType = 0;
    GameManager* mGm = nullptr;
    float interval = 1.0f;
    std::string mVideoRemaingFormatStr;
    std::string mVideoTimeFormatStr;

    void InitWith(int chestType);
    void SetChestType(int chestType) override { InitWith(chestType); }
    void Init() override;
    void Update() override;
    void RefreshUI();
    void RefreshMovieTicket();
    void RefreshVideoAdShow();
    void RefreshVipBlock();
    // The price of `seconds`, or of the kind's time left with -1; 0 with nothing left.
    int GetGemCount(int seconds);
    // Draws, spends the chest, grants and saves at once; the opening only shows.
    void OpenChest();
    void OpenChestByDiamond();
    void VideoCut();
    void TicketCut();
    void HourCut();

    static void Reflect(engine::TypeBuilder<UI_Endless_OpenChest>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    const ChestData* Chest() const;
    int TimeLeft() const;
    int& AdTimes() const;
    std::int64_t& TimeStamp() const;
    int Held() const;
    void CloseWindow(bool viaExit);
    static engine::Routine RemoveAfterOpen(UI_Endless_OpenChest* self);
    static engine::Routine RefreshVipBlockAfter(UI_Endless_OpenChest* self, engine::Ref<engine::GameObject> vip);
    void OpenWindowAfter(const std::vector<std::shared_ptr<BaseItemData>>& awards);
    std::vector<std::shared_ptr<BaseItemData>> mAwardsShown;
    RewardedVideo video_;
    std::string shownTime_;
    int shownPrice_ = -1;
    bool opened_ = false;
    bool closed_ = false;
};

}  // namespace game
