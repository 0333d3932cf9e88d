/*
 * Turns handle calls into work on tween nodes: each call resolves the slot and generation afresh,
 * and a stale handle gives false, zero or no effect. Rewind, Restart, Replay, Pause, Play and Goto
 * also leave nested tweens alone, since the parent sequence drives those. Tweens join a sequence
 * through Add, which vets the child before a small placement function puts it on the timeline.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/SequenceNode.h"

namespace engine {

void BindTweenLifetime(TweenNode& node, const Object* object, bool asTarget) {
    if (!object) return;
    Ref<Object> ref(const_cast<Object*>(object));
    if (!asTarget) {
        node.link = ref;
        node.hasLink = true;
        return;
    }
    node.target = ref;
    node.hasTarget = true;
    node.targetId = ref.InstanceID();
    const auto* component = CachedCast<const Component>(object);
    // Lets a component's tween be found by its game object too: a component on an object with ID
    // 42 stores 42. A target that is no component, or has no game object, stores 0.
    node.targetOwnerId = component && component->gameObject() ? component->gameObject()->GetInstanceID() : 0;
}

// A null node leaves slot and generation at 0, which equals a default-made handle.
TweenHandle::TweenHandle(TweenNode* n) {
    if (!n) return;
    slot_ = n->slot;
    generation_ = TweenManager::Instance().GenerationOf(n);
}

bool TweenHandle::IsPlaying() const {
    TweenNode* n = node();
    // A tween still waiting out its delay counts as playing; a paused or completed one does not.
    return n && n->playing && !n->complete;
}

bool TweenHandle::IsComplete() const {
    TweenNode* n = node();
    return n && n->complete;
}

bool TweenHandle::IsNested() const {
    TweenNode* n = node();
    return n && n->parent;
}

double TweenHandle::Elapsed(bool includeLoops) const {
    TweenNode* n = node();
    if (!n) return 0.0;
    // One second into the third loop of a 2-second tween, this gives 5 with loops and 1 without.
    return includeLoops ? n->FullPosition() : n->position;
}

double TweenHandle::Duration(bool includeLoops) const {
    TweenNode* n = node();
    if (!n) return 0.0;
    return includeLoops ? n->FullDuration() : n->duration;
}

int TweenHandle::CompletedLoops() const {
    TweenNode* n = node();
    return n ? n->completedLoops : 0;
}

int TweenHandle::Loops() const {
    TweenNode* n = node();
    return n ? n->loops : 0;
}

void TweenHandle::Kill(bool complete) const {
    TweenManager::Instance().Kill(node(), complete);
}

void TweenHandle::Complete(bool withCallbacks) const {
    TweenManager::Instance().Complete(node(), withCallbacks ? CallbackMode::All : CallbackMode::TweenEvents);
}

void TweenHandle::Rewind(bool includeDelay) const {
    TweenNode* n = node();
    if (!n || n->parent) return;
    TweenManager::Busy busy;
    n->Rewind(includeDelay);
    // Set after the rewind, so the tween rests paused at its start; Restart differs only in
    // setting this to true.
    n->playing = false;
    TweenManager::Instance().Wake(n);
}

void TweenHandle::Restart(bool includeDelay) const {
    TweenNode* n = node();
    if (!n || n->parent) return;
    TweenManager::Busy busy;
    n->Rewind(includeDelay);
    n->playing = true;
    TweenManager::Instance().Wake(n);
}

void TweenHandle::Replay() const {
    if (TweenNode* n = node(); n && !n->parent) {
        n->ResetToUnstarted();
        TweenManager::Instance().Wake(n);
    }
}

void TweenHandle::Pause() const {
    if (TweenNode* n = node(); n && !n->parent) n->playing = false;
}

void TweenHandle::Play() const {
    // A completed tween is not resumed here, so TogglePause cannot revive one either.
    if (TweenNode* n = node(); n && !n->parent && !n->complete) n->playing = true;
}

void TweenHandle::TogglePause() const {
    if (TweenNode* n = node(); n && !n->parent) n->playing ? Pause() : Play();
}

void TweenHandle::Goto(double seconds, bool andPlay) const {
    TweenNode* n = node();
    if (!n || n->parent) return;
    TweenManager::Busy busy;
    n->delayComplete = true;
    // Going back from the end needs a position to move from, so the node is put at the end of its
    // last loop. With 3 loops of 2 seconds that is 2 completed loops plus position 2, or second 6.
    // The max keeps the loop count from going negative for endless tweens.
    if (n->complete && seconds < n->FullDuration()) {
        n->complete = false;
        n->completedLoops = std::max(n->loops, 1) - 1;
        n->position = n->duration;
    }
    n->GotoFull(seconds, CallbackMode::None);
    // The move can leave the node killed, so this is tested before its state is touched again.
    if (n->killed) return;
    n->playing = andPlay && !n->complete;
    TweenManager::Instance().Wake(n);
}

Sequence::Sequence(TweenNode* n) : TweenOptions<Sequence>(n && n->IsSequence() ? n : nullptr) {}

SequenceNode* Sequence::sequence() const {
    TweenNode* n = node();
    // The IsSequence test is what makes the static_cast valid.
    return n && n->IsSequence() ? static_cast<SequenceNode*>(n) : nullptr;
}

Sequence Sequence::Add(const TweenHandle& tween, const std::function<bool(SequenceNode&, TweenNode*)>& place) const {
    SequenceNode* s = sequence();
    TweenNode* child = tween.node();
    if (!s || !child) return *this;
    if (child == s || child->parent || child->startFired || child->Root() == s) {
        Log::Warning("Tween sequence: a tween can join one sequence only, before it has started");
        return *this;
    }
    // Refuses a child that already contains this sequence, which would form a cycle. If A holds B
    // and A is added to B, the walk goes from B up to A and stops.
    for (TweenNode* up = s; up; up = up->parent) {
        if (up == child) return *this;
    }
    place(*s, child);
    return *this;
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    // With no delays, appending 2 seconds and then 3 places the second tween at 2 and ends the
    // sequence at 5. A Join after that starts at 2 as well.
    return Add(tween, [](SequenceNode& s, TweenNode* c) { return s.Insert(s.duration, c); });
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    return Add(tween, [](SequenceNode& s, TweenNode* c) { return s.Insert(s.lastInsertTime(), c); });
}

Sequence Sequence::Insert(float atSeconds, const TweenHandle& tween) const {
    return Add(tween, [atSeconds](SequenceNode& s, TweenNode* c) { return s.Insert(atSeconds, c); });
}

Sequence Sequence::Prepend(const TweenHandle& tween) const {
    return Add(tween, [](SequenceNode& s, TweenNode* c) { return s.Prepend(c); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceNode* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (SequenceNode* s = sequence()) s->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The callback sits at the current end; a tween appended next starts at that same time, but
    // after it in order.
    if (SequenceNode* s = sequence()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (SequenceNode* s = sequence()) s->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
