#pragma once

#include "ui_holders/UI_PvpFriendlyMatch_Generated.h"

#include "online/chat/AXChatManager.h"

#include <array>
#include <string>

namespace game {

// The friendly room: a stake the player can afford, then quick start, create or join a room (no room service
// exists: they lead nowhere; an empty or blank room name is refused with tip 122).
class UI_PvpFriendlyMatch : public UI_PvpFriendlyMatch_Generated {
public:
    static constexpr std::array<int, 4> kStakes = {1000, 5000, 10000, 100};
    static constexpr int kDiamondStake = 3;
    static constexpr int kBlankNameTip = 122;

    PvpLevelDataType mLevelDataType_ = PvpLevelDataType::eCoinLevel;
    PvpFriendlyType mFriendlyType_ = PvpFriendlyType::eNormal;
    std::string mRoomPrefix_;

    // What a won match pays besides the stake back: ceiling(stake × 0.75).
    static int Winnings(int stake) { return (stake * 3 + 3) / 4; }

    void Init() override;
    void OnInitUI();
    void OnInitButtonListener();
    void OnInitClickPopForm();
    void OnInitRule();
    // Chooses the stake of index i, or opens the lack shop of its currency.
    void ChooseStake(int index);
    void OnQuickStart() {}
    void OnCreateRoom() {}
    void OnEnterRoom();
    void OnBackKey();
    static void Reflect(engine::TypeBuilder<UI_PvpFriendlyMatch>& t);
};

}  // namespace game
