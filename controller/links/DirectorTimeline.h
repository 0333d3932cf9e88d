#pragma once

#include "controller/links/ITimelineDirector.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A timeline the controller plays through the engine's director: `director`, or the director on the same object
// when none is set. Without a director every call does nothing and the timeline counts as ended.
class DirectorTimeline : public engine::Behaviour, public ITimelineDirector {
public:
    engine::Ref<engine::PlayableDirector> director;

    void Play() override;
    void Stop() override;
    double GetTime() const override;
    void SetTime(double t) override;
    double GetDuration() const override;
    void Evaluate() override;
    bool IsManualUpdate() const override;
    bool IsPlaying() const override;

    static void Reflect(engine::TypeBuilder<DirectorTimeline>& t);

private:
    engine::PlayableDirector* Director() const;
};

}  // namespace game
