#pragma once

#include "ui/links/ChatLinks.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace game {

class GameManager;
class GameRunningData;
class UI_InGame;

// The HUD's PvP overlay: both players' panels, the skills each has gained or thrown, the start banner, the wait
// countdown and the quick phrases. While the match is live it polls the PvP manager every 20 frames. What the
// peer reports is shown only as plain, bounded values: a name is plain text, an HP share lies in [0, 1], a skill
// id must be a row of the skill table, a talk tag one of the three phrases.
class PvpOverlay {
public:
    static constexpr int kPollFrames = 20;
    static constexpr std::size_t kMaxNameLength = 32;
    static constexpr int kOwnSkillSlots = 5;

    PvpOverlay(UI_InGame& hud, GameManager& gm) : hud_(hud), gm_(gm) {}

    // Hides the ordinary counters, shows the overlay and registers its refresh-event groups.
    void Build();
    // One poll of the live match (the HUD calls it on every 20th frame).
    void Poll();
    void RefreshPanels(const std::map<std::string, PvpInfo>& infos);
    // Says phrase `type` (0-2) on this side's bubble.
    void SayPhrase(int type);

    void OnSkillShow(const std::string& arg);
    void OnShowGo(const std::string& arg);
    void OnAttackSkillGoTo(const std::string& arg);
    void OnCreateSelfSkill(const std::string& arg);

    // Refunds the friendly match's stake once, and only the stake the payer recorded; true when granted.
    static bool RefundStake(IAXChatManager& chat, GameRunningData& model);
    // A peer's name as shown: tags removed, at most 32 characters.
    static std::string PlainName(const std::string& name);
    // HP over maximum HP within [0, 1]; 0 for a maximum <= 0 or a value that is not finite.
    static float HpShare(float hp, float max);

private:
    void RefreshPanel(bool own, const PvpInfo& info);
    void RefreshOpponentSkills(const PvpInfo& info);
    void ShowOpponentTalk(int tag);
    void CountDown(IAXChatManager& chat);
    void CheckOffline(IAXChatManager& chat, std::size_t entries);
    void LeaveAfterOffline();
    void TogglePhrasePanel();
    void ClosePhrasePanel();
    std::string PhraseText(int type) const;
    // The id of a stage skill the table holds, else none (logged).
    std::optional<int> StageSkillId(const std::string& text) const;

    UI_InGame& hud_;
    GameManager& gm_;
    // Opponent's skill entries already handled (shown or skipped).
    std::size_t mOpponentSkillsSeen_ = 0;
};

}  // namespace game
