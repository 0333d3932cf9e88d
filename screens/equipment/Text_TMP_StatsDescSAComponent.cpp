/*
 * Looks up three lock icons by child name and switches on at most one of them. Awake binds them,
 * and until then ShowLock finds empty references and changes nothing.
 */
#include "screens/equipment/Text_TMP_StatsDescSAComponent.h"

#include "platform/engine/Transform.h"

namespace game {

void Text_TMP_StatsDescSAComponent::BindUIComponents() {
    auto child = [this](const char* name) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    Icon_StatsLocked_Rare = child("Icon_StatsLocked_Rare");
    Icon_StatsLocked_Epic = child("Icon_StatsLocked_Epic");
    Icon_StatsLocked_Legendary = child("Icon_StatsLocked_Legendary");
}

void Text_TMP_StatsDescSAComponent::ShowLock(int lockIndex) {
    // Array position plus one is the lock index, so with 2 the Epic icon turns on and the other
    // two off.
    const engine::Ref<engine::GameObject>* icons[] = {&Icon_StatsLocked_Rare, &Icon_StatsLocked_Epic,
                                                      &Icon_StatsLocked_Legendary};
    for (int i = 0; i < 3; ++i)
        if (*icons[i]) (*icons[i])->SetActive(lockIndex == i + 1);
}

ENGINE_REGISTER_TYPE(Text_TMP_StatsDescSAComponent);

}  // namespace game
