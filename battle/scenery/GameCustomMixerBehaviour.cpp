/*
 * Fires the custom clips of a track once per graph run. OnGraphStart clears each clip's flag, and
 * ProcessFrame runs a clip's event and haptic on the first frame its weight is above zero.
 */
#include "battle/scenery/GameCustomMixerBehaviour.h"

#include "battle/BattleServices.h"
#include "battle/scenery/GameCustomBehaviour.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/anim/Playable.h"

namespace game {

void GameCustomMixerBehaviour::OnGraphStart(engine::Playable& playable) {
    for (int i = 0; i < playable.GetInputCount(); ++i)
        if (auto* b = playable.GetInput(i)->GetBehaviour<GameCustomBehaviour>()) b->clipExecuted = false;
}

void GameCustomMixerBehaviour::ProcessFrame(engine::Playable& playable, const engine::FrameData&, engine::Object*) {
    if (!excuteInEditorMode) return;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0) continue;
        auto* b = playable.GetInput(i)->GetBehaviour<GameCustomBehaviour>();
        if (!b || b->clipExecuted) continue;
        if (!b->mCustomContent_.empty())
            if (GameManager* gm = LiveGameManager()) gm->RunCustomTimelineEvent(b->mCustomContent_);
        if (const HapticPatternAsset* haptic = b->hapticPatternAsset.get()) haptic->Play();
        // Set even if no controller was there to take the event, so it is not tried again in this
        // run.
        b->clipExecuted = true;
    }
}

}  // namespace game
