/*
 * Collects the random decorations under a map clip at its start and rolls each one, so the first
 * pass is already varied. LoopMapSystem calls RefreshRandomObjects again when it recycles the
 * clip.
 */
#include "battle/scenery/LoopMapClip.h"

#include "battle/scenery/LoopMapRandomShowObject.h"
#include "platform/engine/Random.h"

namespace game {

void LoopMapClip::Start() {
    mRandomObject_.clear();
    for (LoopMapRandomShowObject* d : GetComponentsInChildren<LoopMapRandomShowObject>(true))
        mRandomObject_.emplace_back(d);
    RefreshRandomObjects();
}

void LoopMapClip::RefreshRandomObjects() {
    // Each decoration gets its own draw; destroyed ones are skipped.
    for (const auto& d : mRandomObject_)
        if (LoopMapRandomShowObject* o = d.get()) o->Roll(engine::Random::Range(0.0f, 1.0f));
}

void LoopMapClip::Reflect(engine::TypeBuilder<LoopMapClip>& t) {
    t.Field("mClipStartPosition_", &LoopMapClip::mClipStartPosition_);
    t.Field("mClipEndPosition_", &LoopMapClip::mClipEndPosition_);
}

ENGINE_REGISTER_TYPE(LoopMapClip)

}  // namespace game
