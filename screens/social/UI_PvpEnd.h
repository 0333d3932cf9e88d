#pragma once

#include "ui_holders/UI_PvpEnd_Generated.h"

#include "online/links/IUI_PvpEnd.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "ui/links/ItemEnums.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class AXChatManager;
class GameManager;

// The result of a PvP battle: the ladder and the stake prize move once, when the window opens, and only for a
// result this device can vouch for (a robot match, or one the match service confirms); then the waves count
// up, the banner plays and OK leads back to the menu.
class UI_PvpEnd : public UI_PvpEnd_Generated, public IUI_PvpEnd {
public:
    static constexpr int kLadderStep = 30;
    static constexpr int kCountSound = 22;
    static constexpr float kCountStepSeconds = 0.05f;

    bool mIsWin_ = false;
    bool mIsExit_ = false;
    int mMaxWave_1p_ = 0;
    int mMaxWave_2p_ = 0;
    float mSkeloTime_ = 0;
    // What OnInit granted, for the banner's prize icon (0: nothing).
    int mPrize_ = 0;
    ItemType mPrizeCurrency_ = ItemType::eGold;

    void Init() override {}
    void OnInit(bool isWin, std::vector<std::pair<std::string, PvpInfo>> infos) override;
    void SkeloOver();
    void OnInitRewardItem();
    void ExitAndBackToMainMenu();
    // The count-up steps of a final wave: 1 up to 100, else ceiling(wave / 50).
    static int CountStep(int wave);
    static void Reflect(engine::TypeBuilder<UI_PvpEnd>& t);

protected:
    void OnDestroy() override;

private:
    // Whether the outcome may move ladder points, wins and the prize.
    static bool IsTrusted(const AXChatManager& chat, bool isWin);
    void MoveLadder(GameManager& gm, AXChatManager& chat, bool trusted);
    void GrantPrize(GameManager& gm, AXChatManager& chat, bool trusted);
    engine::Routine CountUp(int wave, engine::Ref<engine::Text> label);
    engine::Routine DelaySkelo();

    engine::Subscription mBannerDone_;
};

}  // namespace game
