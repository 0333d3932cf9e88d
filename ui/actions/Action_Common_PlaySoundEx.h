/*
 * Declares an action that plays a random entry from one of two lists.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "ui/actions/ActionKind.h"

#include <string>
#include <vector>

namespace game {

class Action_Common_PlaySoundEx : public ActionKind<Action_Common_PlaySoundEx> {
public:
    // Editor hook: keeps only the list of the chosen mode.
    void UsePathPlayChanged();
    // True reads clipPathes, false reads clips; the other list is ignored when playing, and an
    // empty chosen list plays nothing.
    bool mUsePathPlay_ = false;
    std::vector<std::string> clipPathes;
    std::vector<engine::Ref<engine::AudioClip>> clips;
    bool mEffectByTimeScale_ = true;
    static std::string GetActionTypeName() { return "音乐音效/播放音效行为(可随机)"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_PlaySoundEx>& t);
};

}  // namespace game
