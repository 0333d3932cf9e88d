/*
 * Registers the play-action clip with the engine as a kind of PlayableAsset.
 */
#include "bullets/clip/ClipAnimationPlayActionTimelineClip.h"

ENGINE_REGISTER_RECORD(engine::PlayableAsset, game::ClipAnimationPlayActionTimelineClip)
