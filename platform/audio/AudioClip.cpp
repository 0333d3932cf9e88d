/*
 * Registers AudioClip with the type registry; the class itself lives in its header.
 */
#include "platform/audio/AudioClip.h"

#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::AudioClip)
