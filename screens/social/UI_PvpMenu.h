#pragma once

#include "ui_holders/UI_PvpMenu_Generated.h"

#include "screens/social/PvpPassHeaderView.h"

#include <string>

namespace game {

// The PvP hub: ladder tier and points, the win-count pass in progress and its claim hint, the friendly room,
// the pass window and the rules. 1v1 asks the match service; without one it shows tip 39 and stays open.
class UI_PvpMenu : public UI_PvpMenu_Generated {
public:
    static constexpr int kNoNetworkTip = 39;

    bool mIsClickMatch_ = false;
    std::string mRankScoreString_;

    void Init() override;
    void OnInitUI();
    void OnButtonListener();
    void InitBattlePass();
    void CheckPassTips();
    void OnBackKey();
    void On1v1();
    static void Reflect(engine::TypeBuilder<UI_PvpMenu>& t);

protected:
    void OnDestroy() override;

private:
    PvpPassHeaderView mPassHeader_;
};

}  // namespace game
