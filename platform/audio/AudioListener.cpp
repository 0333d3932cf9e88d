/*
 * Holds one volume and one pause flag for the whole process behind static accessors, so they work
 * without a listener in the scene. Audio sources read both.
 */
#include "platform/audio/AudioListener.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>

ENGINE_REGISTER_TYPE(engine::AudioListener)

namespace engine {
namespace {

struct ListenerState {
    float volume = 1;
    bool pause = false;
};

// The first access also adds a hook that puts the defaults back on a runtime reset.
ListenerState& State() {
    static ListenerState state = [] {
        Runtime::AddResetHook([] { State() = ListenerState{}; });
        return ListenerState{};
    }();
    return state;
}

}  // namespace

float AudioListener::volume() {
    return State().volume;
}
void AudioListener::SetVolume(float v) {
    // Clamped to 0..1, so the listener can lower a source's volume but not raise it.
    State().volume = std::clamp(v, 0.0f, 1.0f);
}
bool AudioListener::pause() {
    return State().pause;
}
void AudioListener::SetPause(bool p) {
    State().pause = p;
}

}  // namespace engine
