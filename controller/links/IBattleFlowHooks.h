#pragma once

#include "controller/links/LinkSlot.h"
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

// The steps of a battle that later parts of the game fill: presentation (opening, tutorials, supply events,
// the in-battle shop, level-ups), drops, the endless mode, the other modes and their analytics. Each is a
// virtual with a neutral body, so a part overrides only its own and the battle runs without the rest: routines
// end at once, questions answer false or none. Installed like the other links (`BattleFlowHooksSlot`).
class IBattleFlowHooks {
public:
    virtual ~IBattleFlowHooks() = default;

    // ---- presentation ----
    virtual void ShowCanvasBlack() {}
    virtual void StartScrollLoopMapInScene() {}
    // The neutral one plays the plane's entry "PlayerEnter" and ends at once (GameManagerBattleStart.cpp).
    virtual engine::Routine PlayGameStartTimeline();
    virtual engine::Routine ShowSelectSkillOnGameStart() { co_return; }
    virtual engine::Routine ShowSelectSkillOnGameStartResume() { co_return; }
    virtual engine::Routine ShowFirstEnterTutorialDialog() { co_return; }
    virtual engine::Routine ShowDefendModeTutorialDialog() { co_return; }
    virtual engine::Routine CheckFirstPlayTutorialDialog() { co_return; }
    virtual engine::Routine BossAngry() { co_return; }
    virtual engine::Routine DoShowAngleLogic() { co_return; }
    virtual engine::Routine DoShowDevilOrTurnTableLogic() { co_return; }
    virtual engine::Routine DoShowShopInGame() { co_return; }
    // Settles the experience in flight and the queued level-ups. The neutral one waits for the experience
    // pickups still flying, at most 2 s of real time, and then drops what is left (see GameManagerWaves.cpp).
    virtual engine::Routine DoGetExpAndLevelUpLogic();

    // ---- drops (called by the enemies) ----
    // The kill drop and the extra coins go to the controller's drop service (controller/battle/GameManagerDrops.cpp).
    virtual void DoDropLogicBy(engine::Behaviour* enemy);
    virtual void DoExtraDropLogic(engine::Behaviour*) {}
    virtual void DropExp(engine::Behaviour*, bool) {}
    virtual void DropPvpSkill() {}
    // Extra coins a hit knocks out of a body (the attacker's drop-coin chance), at a world position.
    virtual void DoDropExtraCoin(const engine::Vector3& worldPos, int dropCount);
    virtual void DoDropWorldBossCoin(engine::Behaviour*, int) {}

    // ---- endless mode and loop maps ----
    virtual engine::Routine StartEndlessGame();
    virtual engine::Routine NextEndlessWave();
    virtual void InitLoopMapSystem() {}
    virtual void HideLoopMapSystem() {}
    // A random map of the endless map list (empty: none), and the swap of the looping map to it.
    virtual std::string GetRandEndlessMapPath() { return {}; }
    virtual void RefreshLoopMapSystem(const std::string&) {}
    // The planes that may still fly in this endless or honor-road run.
    virtual std::vector<std::shared_ptr<PlayerPlaneData>> GetEndlessRebirthablePlaneDataList() { return {}; }

    // ---- other modes ----
    virtual bool IsExpeditionActivityWaveOver() { return false; }
    virtual void ExpeditionBattleOverDeal(bool) {}
    virtual void ResetWorldBossData() {}
    virtual bool IsInteractionSkillUsing(int, bool) { return false; }
    // The value (`mFloatVal_`) of the running interaction skill of that type, none when none runs.
    virtual std::optional<float> GetUsingInteractionSkill(int, bool) { return std::nullopt; }
    // Ends a running immediate interaction skill of that type.
    virtual void RemoveUsingInteractionSkillInTime(int) {}
    virtual void UseInteractionSkillInWave() {}
    virtual int GetPvpRandomEnemyWaveIndex() { return 0; }
    virtual int GetPvpRandomBossWaveIndex() { return 0; }
    // The gift-pack set of the server configuration carries a special gift.
    virtual bool HasSpecialGift() { return false; }
    // `IsBoughtDistinguishedMonthCard()` of the online services: within 30 days of buying that card.
    virtual bool IsBoughtDistinguishedMonthCard() { return false; }
    // `IsPlaneGot(index)` of the menu services.
    virtual bool IsPlaneGot(int) { return false; }

    // ---- start-up (enemy AI, start-up screens, online services) ----
    // The AI library asset (null when it is not one) for the enemies' AI manager: handed to the loader the
    // enemies' module installs (which also registers the AI's condition and action creators).
    virtual void InitAIData(engine::Object* asset) {
        if (const auto& load = AILibraryLoader()) load(asset);
    }
    static std::function<void(engine::Object*)>& AILibraryLoader() {
        static std::function<void(engine::Object*)> loader;
        return loader;
    }
    virtual void StartAds() {}
    virtual bool IsSaveChoiceWindowOpen() { return false; }
    virtual void DoFirstTimeDotLogic(const std::string&) {}

    // ---- analytics ----
    virtual void doLevelSuccessDot(bool) {}
    virtual void DoNormalStageDot() {}
    virtual void TrackLevelStart(int) {}
    virtual void TrackLevelEnd(int) {}
    virtual void TrackWavePassEvent(int, int) {}
};

class NeutralBattleFlowHooks final : public IBattleFlowHooks {};

using BattleFlowHooksSlot = LinkSlot<IBattleFlowHooks, NeutralBattleFlowHooks>;

}  // namespace game
