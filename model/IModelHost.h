#pragma once

#include "model/GameEnums.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseEquipmentData;
class BaseItemData;
class GameRunState;
class GameRunningData;

// What the player model asks of the game controller that owns it: the save marks, uploads and analytics the
// controller forwards to persistence and the online services, its routines, its scene services and the services
// of later controller parts. The controller implements it and attaches itself for its lifetime; the model reaches
// it, and the run state it holds, through the static accessors below and never names the controller.
class IModelHost {
public:
    // The save sections the model marks, named after the controller's writer of each.
    enum class Section {
        SaveOtherInfo,
        SaveEquipmentData,
        SaveItemData,
        SaveGoldValue,
        SavePowerData,
        SaveTaskData,
        SaveTanlentSkillData,
        SavePlayerInfo,
        SaveStageProgress,
        SaveRankData,
        SaveExpeditionModeData,
        SaveExpeditionModeReviveState,
        SaveHonorRoadData,
        SaveSweepData,
        SaveSweepTypeUnluckTag,
        saveDotData,
        SaveDailyVar,
        // Written at once by their writers (archive, isDirectSave): the supply offers and the time-limit boxes.
        SaveSupplyInfo,
        SaveTimeLinitBoxData,
    };
    using Action = std::function<void()>;

    // The attached host; null before the controller is made and after it is gone.
    static IModelHost* Get() { return host_; }
    // The host's run state and its player model; null without a host (the model also before the host makes it).
    static GameRunState* State();
    static GameRunningData* Model();
    // The controller attaches itself at its creation and detaches at its destruction. While one host is attached
    // another does not replace it; detaching a host that is not attached does nothing.
    static void Attach(IModelHost& host);
    static void Detach(const IModelHost& host);
    static void Internal_Reset();

    virtual ~IModelHost() = default;

    virtual GameRunState& RunState() = 0;

    // ---- the save (the controller forwards to persistence) ----
    virtual bool IsArchiveLoaded() const = 0;
    // The section's writer over the player's save with (isDirectSave true, realSave false), then Sync: the
    // section is written with the next full save.
    virtual void MarkSection(Section section) = 0;
    // An ungated section (SaveSupplyInfo, SaveTimeLinitBoxData) written into the player's save now, marking it
    // changed; no Sync.
    virtual void SaveSectionNow(Section section) = 0;
    virtual void Sync() = 0;
    virtual void UpLoadUserData(bool force) = 0;
    virtual void RecordNewItem(const BaseItemData& data) = 0;

    // ---- analytics (the controller forwards to the online services) ----
    virtual void doGetCoinReachValueDot(int coinCount) = 0;
    virtual void doSaveGetDiamondValue(int diamondCount) = 0;
    virtual void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount,
                                        bool isAddChangeCount) = 0;
    virtual void DoSaveGoodsGetValue(const BaseItemData& data) = 0;
    virtual void doEquipmentChangeDot(bool isAdd, const std::string& action,
                                      const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments) = 0;

    // ---- routines: they belong to the controller and end with it ----
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;
    virtual engine::Coroutine PushActionNextFrame(Action action) = 0;

    // ---- scene services ----
    // The sound whose path is column `seID` of the second container's first table.
    virtual void PlaySound(int seID) = 0;
    // A pooled floating text of kind `baet` at `objTrans` on the battle canvas, or null.
    virtual engine::GameObject* GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform* objTrans,
                                                                              const std::string& text,
                                                                              BeAttackEffectType baet,
                                                                              bool isFirstReward) = 0;
    // The scene's prototype of that name (the battle's element copies are made from them), or null.
    virtual engine::GameObject* GetProtoTypeObject(const std::string& name) = 0;

    // ---- services of later controller parts ----
    virtual void LoadChestData() = 0;
    virtual void CheckChestData() = 0;
    virtual void LoadEndlessData() = 0;
    // A daily task reached its goal: the daily-task state goes with the next sync.
    virtual void SyncDailyTaskStatusSilent() = 0;

    // ---- the endless run: the running wave of GetAllEndlessWaveData() (-1: none) and its extra increases ----
    virtual int EndlessWaveIndex() const = 0;
    virtual float EndlessWaveExtraAtkFactor() const = 0;
    virtual float EndlessWaveExtraHpFactor() const = 0;

private:
    static inline IModelHost* host_ = nullptr;
};

}  // namespace game
