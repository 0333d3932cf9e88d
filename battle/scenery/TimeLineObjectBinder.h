#pragma once

#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <string>

namespace game {

// Binds tracks of its object's timeline, by stream name, to scene objects registered with the controller
// ("PlayerPlane", "MainCamera" ...), so one cut scene serves every battle scene.
class TimeLineObjectBinder : public engine::Behaviour {
public:
    // Stream name to the registered object's name.
    std::map<std::string, std::string> mBindDataSaver_;
    engine::Ref<engine::PlayableDirector> mPlayableDirector_;
    std::map<std::string, engine::PlayableBinding> bindingDict_;

    static void Reflect(engine::TypeBuilder<TimeLineObjectBinder>& t);

protected:
    void Start() override;
};

}  // namespace game
