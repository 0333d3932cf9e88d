/*
 * Registers the UI skeleton graphic with the engine's type registry.
 */
#include "platform/anim/SkeletonGraphic.h"

ENGINE_REGISTER_TYPE(engine::SkeletonGraphic)
