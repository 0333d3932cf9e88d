#pragma once

#include "ui_holders/UI_Chat_Channel_Generated.h"

#include "online/chat/AerixChatModels.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "screens/social/UI_PvpFriendlyMatch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The chat screen: the room's messages, the input line with Send, and the more panel's emoji, equipment and
// PvP-stake tabs. Messages arrive through the chat transport (none in this build: the list stays empty).
class UI_Chat_Channel : public UI_Chat_Channel_Generated {
public:
    // Stakes of the PvP tab, coins for the first three, diamonds for the last.
    static constexpr auto kStakes = UI_PvpFriendlyMatch::kStakes;
    static constexpr int kDiamondStake = UI_PvpFriendlyMatch::kDiamondStake;
    // Longest message in UTF-16 units; the input is capped there too.
    static constexpr int kMaxMessageUnits = 128;
    // Messages kept: above this the oldest goes when another arrives.
    static constexpr std::size_t kMaxMessages = 200;
    // A delivered text above this many bytes is dropped (no typed message comes near it).
    static constexpr std::size_t kMaxContentBytes = 2048;
    static constexpr int kTooLongTip = 115;
    static constexpr int kLockedTip = 66;
    static constexpr const char* kTopic = "world";

    std::vector<std::shared_ptr<AerixMqttMsg>> mSmallList_;
    bool mIsStartPvpMatch_ = false;
    std::uint64_t mPvpMatchTime_ = 0;
    std::string mPvpRoomId_;
    int mPvpLevelDataType_ = 0;
    int mFriendlyType_ = 0;

    void Init() override;
    void AddMessage(std::shared_ptr<AerixMqttMsg> msg);
    void SetLines(const std::shared_ptr<AerixMqttMsg>& msg) { (void)msg; }
    void InitPvpBattleMsg(int costType, int costNum) { (void)costType, (void)costNum; }
    static int CheckHasSpecialContent(std::string_view content);
    static std::string StringFilter(std::string_view content);
    static std::string ParseText(std::string_view str);
    // Runs `action` at once when the PvP stages are all here (true), else asks to download them first.
    static bool CheckPvpStageBundle(std::function<void()> action);
    // Whether the player holds `cost` of the stake's currency (1 diamonds, else gold); if not, opens its lack shop.
    static bool CheckStakeMoney(int costType, int cost);
    void ShowPvpMatchBtn();
    void HidePvpMatchBtn();
    void OnSend();
    void OnMore();
    void OnBack();
    void Bet(int index);
    void ShowLog(const std::string& content) const { UI_Chat_Channel_Generated::ShowLog(content); }
    // The rows shown, oldest first.
    const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows_; }

    static void Reflect(engine::TypeBuilder<UI_Chat_Channel>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void InitUI();
    void InitButtons();
    void InitEmojiPage();
    void InitEquipPage();
    void InitPvpPage();
    void ShowMore(bool shown);
    void NewMessageList();
    void Receive(std::shared_ptr<AerixMqttMsg> msg);
    void AddRow(const AerixMqttMsg& msg);

    std::vector<engine::Ref<engine::GameObject>> rows_;
    std::optional<engine::Vector2> lastScroll_;
    bool joined_ = false;
};

}  // namespace game
