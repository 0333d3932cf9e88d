#pragma once

#include "ui_holders/UI_Revive_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

class GameManager;

// The second-life offer after the plane is shot down: it pauses the battle and counts down from 5. The ways
// back are 30 diamonds, an extra life, a movie ticket or a rewarded video; closing it (its close button or the
// back key) ends the battle with the results. The first way out disables every button: one revive a window.
class UI_Revive : public UI_Revive_Generated {
public:
    static constexpr int kGemPrice = 30;

    void Init() override;
    void Update() override;
    // Gives up the revive: the stage-failure event, the window closed and the battle resumed, the results opened.
    void CloseAndShowResults(bool fromBackKey);
    void OnGemRevive();
    void OnFreeRevive();
    void OnVideoTicket();
    void OnVideoRevive();
    // Opens the VIP window with the countdown held; a subscription bought there revives.
    void OnVip();

    int totalTime = 5;
    float intervalTime = 1;
    bool pauseTiming = false;

    static void Reflect(engine::TypeBuilder<UI_Revive>& t);

protected:
    void OnDestroy() override;

private:
    void RefreshTickets();
    void RefreshVideoIcons();
    void RefreshTopBar();
    void GemRevive();
    void VideoRevive();
    void VipRevive();
    // Shared by every way out: every button off, the window gone, the battle's time running again.
    void Leave();
    void RevivePlayer();
    void StoreVideoTime();
    void Unsubscribe();
    static engine::Routine WaitShop(UI_Revive* self, engine::Ref<engine::GameObject> shop);

    GameManager* gm_ = nullptr;
    bool closed_ = false;
    // Only 6 (finished) revives, once; 7 gives the other ways back.
    RewardedVideo video_;
};

}  // namespace game
