#pragma once

#include "controller/links/IBattleFlowHooks.h"

namespace game {

// The battle flow's hooks as the game runs them, the ones every controller makes: the presentation, drops, the
// endless and other modes, the level-up flow and the opening forward to the controller's own operations; the
// special-gift question reads the server configuration; the start-up's ads go to the ad helper and its AI library
// to the loader the enemies install; analytics go to the online services and the SDK's track events.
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

    void DoDropLogicBy(engine::Behaviour* enemy) override;
    void DoExtraDropLogic(engine::Behaviour* enemy) override;
    void DropExp(engine::Behaviour* enemy, bool isBoss) override;
    void DropPvpSkill() override;
    void DoDropExtraCoin(const engine::Vector3& worldPos, int dropCount) override;
    void DoDropWorldBossCoin(engine::Behaviour* enemy, int count) override;

    engine::Routine StartEndlessGame() override;
    engine::Routine NextEndlessWave() override;
    void InitLoopMapSystem() override;
    void HideLoopMapSystem() override;
    std::vector<std::shared_ptr<PlayerPlaneData>> GetEndlessRebirthablePlaneDataList() override;

    bool IsExpeditionActivityWaveOver() override;
    void ExpeditionBattleOverDeal(bool isSuccess) override;
    void ResetWorldBossData() override;
    bool IsInteractionSkillUsing(int type, bool immediately) override;
    std::optional<float> GetUsingInteractionSkill(int type, bool immediately) override;
    void RemoveUsingInteractionSkillInTime(int type) override;
    void UseInteractionSkillInWave() override;
    int GetPvpRandomEnemyWaveIndex() override;
    int GetPvpRandomBossWaveIndex() override;
    bool HasSpecialGift() override;
    bool IsPlaneGot(int index) override;

    void InitAIData(engine::Object* asset) override;
    void StartAds() override;
    // The start-up waits while the save-conflict window is open.
    bool IsSaveChoiceWindowOpen() override;

    void doLevelSuccessDot(bool isSuccess) override;
    void DoNormalStageDot() override;
    void TrackLevelStart(int stageIndex) override;
    void TrackLevelEnd(int stageIndex) override;
    void TrackWavePassEvent(int stageIndex, int waveIndex) override;
};

}  // namespace game
