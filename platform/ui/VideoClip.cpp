/*
 * Registers the video clip as an engine type.
 */
#include "platform/ui/VideoClip.h"

#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::VideoClip)
