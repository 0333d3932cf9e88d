#pragma once

#include "controller/links/DirectorTimeline.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// Registers its object's timeline with the controller under `TimeLineName`, so the battle plays it by name
// (the first registration of a name wins), and takes it back when it goes.
class TimeLineRegister : public DirectorTimeline {
public:
    std::string TimeLineName;

    static void Reflect(engine::TypeBuilder<TimeLineRegister>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
