/*
 * Turns the time of a play-action track into override settings on the bound clip player.
 * ProcessFrame finds the player, then PreviewEditModePose picks the input at full weight, takes
 * its start from ClipStartEndTimeList_ and its action from the input's behaviour, and hands both
 * on as one override call.
 */
#include "bullets/clip/ClipAnimationChangeActionMixBehaviour.h"

#include "bullets/clip/ClipAnimationChangeActionBehaviour.h"

#include <cmath>

namespace game {

void ClipAnimationChangeActionMixBehaviour::ProcessFrame(engine::Playable& playable, const engine::FrameData&,
                                                         engine::Object* playerData) {
    // A null or differently typed binding fails the cast, and the frame then does nothing.
    if (auto* player = dynamic_cast<ClipAnimation*>(playerData)) PreviewEditModePose(playable, *player);
}

void ClipAnimationChangeActionMixBehaviour::PreviewEditModePose(engine::Playable& playable,
                                                                ClipAnimation& player) const {
    // The last input at full weight wins. In a 0.6 to 0.4 blend none qualifies, so the override is
    // dropped.
    int active = -1;
    for (int i = 0; i < playable.GetInputCount(); ++i)
        if (playable.GetInputWeight(i) >= 1) active = i;
    if (active < 0) {
        player.SetOverrideActionData(-1, -1, ClipAnimation::PlayType::eCircle);
        return;
    }
    // Input 2 has its start at entry 4, so the list must follow the input order.
    const auto entry = 2 * static_cast<std::size_t>(active);
    const engine::Playable* input = playable.GetInput(active);
    const auto* settings = input ? input->GetBehaviour<ClipAnimationChangeActionBehaviour>() : nullptr;
    // Leaves the previous override in place.
    if (entry + 1 >= ClipStartEndTimeList_.size() || !settings) return;

    const double time = playable.GetTime();
    // Wraps looping time: 7.5 s in a 3 s track gives 1.5, and exactly 3 gives 0.
    const auto t =
        static_cast<float>(TotalDuration_ > 0 ? time - std::floor(time / TotalDuration_) * TotalDuration_ : time);
    const float start = ClipStartEndTimeList_[entry];
    int sequence = settings->SequenceID_;
    if (settings->PlayType_ != ClipAnimation::PlayType::eHold) {
        // Frames since the clip began, through the inexact reciprocal: a time on a frame boundary counts
        // one frame less. Without a usable rate the clip shows its start.
        sequence = 0;
        if (TimeLineFpsRate_ >= 1) {
            const float frameTime = 1.0f / static_cast<float>(TimeLineFpsRate_);
            sequence = static_cast<int>((t - start) / frameTime);
        }
    }
    player.SetOverrideActionData(settings->ActionID_, sequence, settings->PlayType_);
}

}  // namespace game
