/*
 * Declares an action that plays one referenced clip; the clip is the field it adds to what
 * ReflectBase handles, and linking returns an empty handle.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "ui/actions/ActionKind.h"

namespace game {

class Action_Common_PlaySound : public ActionKind<Action_Common_PlaySound> {
public:
    engine::Ref<engine::AudioClip> clip;
    static std::string GetActionTypeName() { return "音乐音效/播放音效行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_PlaySound>& t);
};

}  // namespace game
