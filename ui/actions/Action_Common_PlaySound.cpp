#include "ui/actions/Action_Common_PlaySound.h"

#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_PlaySound::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [c = clip] {
            if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySound(c, true);
        },
        true);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_PlaySound::Clone() const {
    auto copy = std::make_unique<Action_Common_PlaySound>();
    copy->CopyBaseFrom(*this);
    copy->clip = clip;
    return copy;
}

void Action_Common_PlaySound::Reflect(engine::TypeBuilder<Action_Common_PlaySound>& t) {
    ReflectBase(t);
    t.Field("clip", &Action_Common_PlaySound::clip);
}

GAME_REGISTER_ACTION_KIND(Action_Common_PlaySound);

}  // namespace game
