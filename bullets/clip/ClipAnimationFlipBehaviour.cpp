/*
 * Writes FlipY_ to the bound player on processed frames, only when its override differs, and
 * remembers that player because OnGraphStop is not handed one.
 */
#include "bullets/clip/ClipAnimationFlipBehaviour.h"

namespace game {

void ClipAnimationFlipBehaviour::ProcessFrame(engine::Playable&, const engine::FrameData&, engine::Object* playerData) {
    auto* player = dynamic_cast<ClipAnimation*>(playerData);
    ClipAnimation_ = player;
    if (!player) return;
    if (player->GetOverrideFlipY() != FlipY_) player->SetOverrideFlipY(FlipY_);
}

void ClipAnimationFlipBehaviour::OnGraphStop(engine::Playable&) {
    if (ClipAnimation_) ClipAnimation_->DisableOverrideFlipY();
}

}  // namespace game
