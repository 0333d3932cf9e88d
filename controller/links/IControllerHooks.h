#pragma once

#include "controller/links/LinkSlot.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

enum class BeAttackEffectType;

// Controller services that later parts of the controller build (battle texts, daily and weekly task progress).
// Their callers are built now and call the controller's operations of these names, which forward here until the
// real ones land.
class IControllerHooks {
public:
    virtual ~IControllerHooks() = default;

    // A pooled floating text of kind `baet` at `objTrans` on the battle canvas, or null.
    virtual engine::GameObject* GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform* objTrans,
                                                                              const std::string& text,
                                                                              BeAttackEffectType baet,
                                                                              bool isFirstReward) = 0;
    // `type` is a DailyTaskType.
    virtual void UpdateDailyTaskByType(int type, int count) = 0;
    virtual void UpdateWeekTaskProgress(int type, int count) = 0;
};

class NullControllerHooks final : public IControllerHooks {
public:
    engine::GameObject* GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform*, const std::string&,
                                                                      BeAttackEffectType, bool) override {
        return nullptr;
    }
    void UpdateDailyTaskByType(int, int) override {}
    void UpdateWeekTaskProgress(int, int) override {}
};

using ControllerHooksSlot = LinkSlot<IControllerHooks, NullControllerHooks>;

}  // namespace game
