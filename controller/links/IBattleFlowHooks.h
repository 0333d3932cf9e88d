#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Behaviour;
class Object;
}  // namespace engine

namespace game {

class PlayerPlaneData;

// The steps of a battle and of the start that reach past the controller's own fields: presentation (opening,
// tutorials, supply events, the in-battle shop, level-ups), drops, the endless mode, the other modes, the start-up's
// ads, saves and AI library, and analytics. Every member is pure: the controller makes the game's own
// (`BattlePresentationHooks`, controller/battle/), which answers each, and tests hand it a double
// (`SetBattleHooks`; tests/support/ControllerFakes.h).
class IBattleFlowHooks {
public:
    virtual ~IBattleFlowHooks() = default;

    // ---- presentation ----
    virtual void ShowCanvasBlack() = 0;
    virtual void StartScrollLoopMapInScene() = 0;
    virtual engine::Routine PlayGameStartTimeline() = 0;
    virtual engine::Routine ShowSelectSkillOnGameStart() = 0;
    virtual engine::Routine ShowSelectSkillOnGameStartResume() = 0;
    virtual engine::Routine ShowFirstEnterTutorialDialog() = 0;
    virtual engine::Routine ShowDefendModeTutorialDialog() = 0;
    virtual engine::Routine CheckFirstPlayTutorialDialog() = 0;
    virtual engine::Routine BossAngry() = 0;
    virtual engine::Routine DoShowAngleLogic() = 0;
    virtual engine::Routine DoShowDevilOrTurnTableLogic() = 0;
    virtual engine::Routine DoShowShopInGame() = 0;
    // Settles the experience in flight and the queued level-ups.
    virtual engine::Routine DoGetExpAndLevelUpLogic() = 0;

    // ---- drops (called by the enemies) ----
    virtual void DoDropLogicBy(engine::Behaviour* enemy) = 0;
    virtual void DoExtraDropLogic(engine::Behaviour* enemy) = 0;
    virtual void DropExp(engine::Behaviour* enemy, bool isBoss) = 0;
    virtual void DropPvpSkill() = 0;
    // Extra coins a hit knocks out of a body (the attacker's drop-coin chance), at a world position.
    virtual void DoDropExtraCoin(const engine::Vector3& worldPos, int dropCount) = 0;
    virtual void DoDropWorldBossCoin(engine::Behaviour* enemy, int count) = 0;

    // ---- endless mode and loop maps ----
    virtual engine::Routine StartEndlessGame() = 0;
    virtual engine::Routine NextEndlessWave() = 0;
    virtual void InitLoopMapSystem() = 0;
    virtual void HideLoopMapSystem() = 0;
    // The planes that may still fly in this endless or honor-road run.
    virtual std::vector<std::shared_ptr<PlayerPlaneData>> GetEndlessRebirthablePlaneDataList() = 0;

    // ---- other modes ----
    virtual bool IsExpeditionActivityWaveOver() = 0;
    virtual void ExpeditionBattleOverDeal(bool isSuccess) = 0;
    virtual void ResetWorldBossData() = 0;
    virtual bool IsInteractionSkillUsing(int type, bool immediately) = 0;
    // The value (`mFloatVal_`) of the running interaction skill of that type, none when none runs.
    virtual std::optional<float> GetUsingInteractionSkill(int type, bool immediately) = 0;
    // Ends a running immediate interaction skill of that type.
    virtual void RemoveUsingInteractionSkillInTime(int type) = 0;
    virtual void UseInteractionSkillInWave() = 0;
    virtual int GetPvpRandomEnemyWaveIndex() = 0;
    virtual int GetPvpRandomBossWaveIndex() = 0;
    // The gift-pack set of the server configuration carries a special gift.
    virtual bool HasSpecialGift() = 0;
    // The player owns the plane of that index (the controller's `IsPlaneGot`).
    virtual bool IsPlaneGot(int index) = 0;

    // ---- start-up (enemy AI, ads, the save-conflict window) ----
    // The AI library asset (null when it is not one) for the enemies' AI manager: handed to the loader the
    // enemies' module installs (which also registers the AI's condition and action creators).
    virtual void InitAIData(engine::Object* asset) = 0;
    static std::function<void(engine::Object*)>& AILibraryLoader() {
        static std::function<void(engine::Object*)> loader;
        return loader;
    }
    // The ad pacing and the launch banner.
    virtual void StartAds() = 0;
    virtual bool IsSaveChoiceWindowOpen() = 0;

    // ---- analytics ----
    virtual void doLevelSuccessDot(bool isSuccess) = 0;
    virtual void DoNormalStageDot() = 0;
    virtual void TrackLevelStart(int stageIndex) = 0;
    virtual void TrackLevelEnd(int stageIndex) = 0;
    virtual void TrackWavePassEvent(int stageIndex, int waveIndex) = 0;
};

}  // namespace game
