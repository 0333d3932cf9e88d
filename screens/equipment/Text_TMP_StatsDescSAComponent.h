#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// One stat row of the equipment detail; its lock icons say which quality unlocks a locked ability.
class Text_TMP_StatsDescSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Icon_StatsLocked_Rare;
    engine::Ref<engine::GameObject> Icon_StatsLocked_Epic;
    engine::Ref<engine::GameObject> Icon_StatsLocked_Legendary;

    // Shows only the icon of `lockIndex` (1 rare, 2 epic, 3 legendary); none for any other.
    void ShowLock(int lockIndex);
    void BindUIComponents();

    static void Reflect(engine::TypeBuilder<Text_TMP_StatsDescSAComponent>&) {}

protected:
    void Awake() override { BindUIComponents(); }
};

}  // namespace game
