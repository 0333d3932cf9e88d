/*
 * Registers the flip clip with the engine as a kind of PlayableAsset.
 */
#include "bullets/clip/ClipAnimationFlipTimelineClip.h"

ENGINE_REGISTER_RECORD(engine::PlayableAsset, game::ClipAnimationFlipTimelineClip)
