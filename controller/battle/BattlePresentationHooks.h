#pragma once

#include "controller/links/IBattleFlowHooks.h"

namespace game {

// The battle flow's presentation and drops as the controller builds them: the opening, the start-of-battle
// choices, the tutorials, the supply events, the level-up flow, the wave experience, the first-clear extra and
// the PvP skill pair. Installed as the battle hooks of every controller (the later modes derive from it); the
// other members keep their neutral bodies.
class BattlePresentationHooks : public IBattleFlowHooks {
public:
    void ShowCanvasBlack() override;
    void StartScrollLoopMapInScene() override;
    engine::Routine PlayGameStartTimeline() override;
    engine::Routine ShowSelectSkillOnGameStart() override;
    engine::Routine ShowSelectSkillOnGameStartResume() override;
    engine::Routine ShowFirstEnterTutorialDialog() override;
    engine::Routine ShowDefendModeTutorialDialog() override;
    engine::Routine CheckFirstPlayTutorialDialog() override;
    engine::Routine BossAngry() override;
    engine::Routine DoShowAngleLogic() override;
    engine::Routine DoShowDevilOrTurnTableLogic() override;
    engine::Routine DoShowShopInGame() override;
    engine::Routine DoGetExpAndLevelUpLogic() override;

    void DoExtraDropLogic(engine::Behaviour* enemy) override;
    void DropExp(engine::Behaviour* enemy, bool isBoss) override;
    void DropPvpSkill() override;

    // Analytics go to the online services.
    void DoFirstTimeDotLogic(const std::string& tag) override;
    void doLevelSuccessDot(bool isSuccess) override;
    void DoNormalStageDot() override;
    void TrackLevelStart(int stageIndex) override;
    void TrackWavePassEvent(int stageIndex, int waveIndex) override;

    // The start-up waits while the save-conflict window is open.
    bool IsSaveChoiceWindowOpen() override;
};

}  // namespace game
