/*
 * Registers the SkeletonAnimation type; its callbacks forward to SkeletonRenderer.
 */
#include "platform/anim/SkeletonAnimation.h"

ENGINE_REGISTER_TYPE(engine::SkeletonAnimation)
