#pragma once

#include "ui_holders/UI_ProvingGround_LevelInfo_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/Text_Buff_DescSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/WindowNames.h"

#include <functional>
#include <vector>

namespace game {

class BattleWaveData;

// The briefing of the player's next proving-ground floor: its rewards, the recommended and the player's attack
// and HP, its events with the direction the strength test gives them, on tenth floors the idle-reward bonus it
// stands for, and the start, which spends one stamina.
class UI_ProvingGround_LevelInfo : public UI_ProvingGround_LevelInfo_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_ProvingGround_LevelInfo;
    static constexpr int kStaminaCost = 1;
    static constexpr int kDownloadStageIndex = 2000;
    static constexpr float kStartPause = 1.0f;

    int mCurrentFloors_ = 1;
    int mBuffType_ = 0;

    void Init() override;
    void OnStart();
    // The enemy factors of every wave, by the floor and the strength test.
    void UpdateAtkAndHpByBuff(std::vector<BattleWaveData>& waves) const;
    // Runs `action` at once (true) when the floor's bundles are all there; else the download dialog runs it once
    // they arrived (false).
    bool CheckExpeditionStageBundle(std::function<void()> action);

    const std::vector<Text_Buff_DescSAComponent*>& Lines() const { return lines_; }

    static void Reflect(engine::TypeBuilder<UI_ProvingGround_LevelInfo>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void ShowRewards();
    void ShowStrength(int attack, int hp);
    void ShowEvents();
    void ShowBonus();
    void Begin();
    void CloseWindow();

    std::vector<Text_Buff_DescSAComponent*> lines_;
    std::vector<engine::Ref<engine::GameObject>> rewardIcons_;
    // Once a start was paid the control stays off, whatever RefreshGroups::kShieldAllInput says while the curtain
    // comes.
    bool started_ = false;
};

}  // namespace game
