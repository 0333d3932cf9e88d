#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {

// The ear of the scene; its volume and pause are global, as every source is heard through it.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool p);
};

}  // namespace engine
