#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// What cut-scene timelines call through their signals: each operation hands over to the controller's
// timeline callbacks (`GameManager::TimelineCallbacks()`).
class TimelineCallbacks : public engine::Behaviour {
public:
    void ClearLoopMapSystem();
    void ShowOrHideBossHp(bool show);
    void DestoryLastScrollMapObject(const std::string& name);
    void InitAndShowNextScrollMap();

    static void Reflect(engine::TypeBuilder<TimelineCallbacks>&) {}
};

}  // namespace game
