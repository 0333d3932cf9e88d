/*
 * Creates, steps, finds and frees tween nodes. A new node gets a slot and joins roots_; Update
 * advances the playing roots and moves finished ones to parked_, and Wake brings those back.
 * Killing happens in two stages: MarkKilled makes handles stale at once, and Compact frees the
 * memory when the outermost Busy scope closes, so code that may kill a tween it is still using
 * must run inside one.
 */
#include "platform/tween/TweenManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Time.h"
#include "platform/tween/SequenceNode.h"

#include <algorithm>

namespace engine {
namespace {

// Has to equal the initial value of random_ in the class, so that Clear brings back the stream of
// a new manager.
constexpr uint32_t kDefaultSeed = 0x2545F491u;

}  // namespace

TweenManager& TweenManager::Instance() {
    // Never destroyed: tweens may be touched from other statics' destructors at exit.
    static TweenManager* instance = [] {
        auto* m = new TweenManager();
        Runtime::AddSystem(FramePhase::Tweens, "Tweens",
                           [m] { m->Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
        Runtime::AddResetHook([m] { m->Clear(); });
        return m;
    }();
    return *instance;
}

// A reused slot keeps its generation: after the tween in slot 3 is killed at generation 1, a new
// one there answers to 2 and an old handle (3, 1) resolves to null.
void TweenManager::Adopt(std::unique_ptr<TweenNode> node) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    node->slot = index;
    node->creation = ++nextCreation_;
    roots_.push_back(node.get());
    slots_[index].node = std::move(node);
}

TweenNode* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    TweenNode* node = slots_[slot].node.get();
    return node && !node->killed ? node : nullptr;
}

uint32_t TweenManager::GenerationOf(const TweenNode* node) const {
    return node && node->slot < slots_.size() ? slots_[node->slot].generation : 0;
}

void TweenManager::Park(TweenNode* node) {
    node->parked = true;
    node->parkIndex = static_cast<uint32_t>(parked_.size());
    parked_.push_back(node);
}

// Fills the gap with the last entry: taking A out of [A, B, C] leaves [C, B]. The node must be
// parked, or parkIndex points at the wrong entry.
void TweenManager::Unpark(TweenNode* node) {
    TweenNode* last = parked_.back();
    parked_[node->parkIndex] = last;
    last->parkIndex = node->parkIndex;
    parked_.pop_back();
    node->parked = false;
    roots_.push_back(node);
}

void TweenManager::Wake(TweenNode* node) {
    if (node && node->parked && !node->complete && !node->killed) Unpark(node);
}

void TweenManager::MarkKilled(TweenNode* node) {
    if (node->killed) return;
    // Back among the stepped roots, where compaction frees the dead.
    if (node->parked) Unpark(node);
    node->killed = true;
    node->playing = false;
    ++slots_[node->slot].generation;
    if (node->IsSequence()) {
        for (const auto& item : static_cast<SequenceNode*>(node)->items()) {
            if (item.tween) MarkKilled(item.tween);
        }
    }
    dirty_ = true;
}

void TweenManager::Kill(TweenNode* node, bool complete) {
    if (!node || node->killed) return;
    if (node->parent) {
        Log::Warning("Tween: a nested tween is controlled by its sequence");
        return;
    }
    Busy busy;
    if (complete && node->loops >= 0 && !node->complete) {
        node->delayComplete = true;
        node->GotoFull(node->FullDuration(), CallbackMode::TweenEvents);
        // With autoKill, reaching the end has already killed the tween and run OnKill; going on
        // would run it twice.
        if (node->killed) return;
    }
    MarkKilled(node);
    if (node->onKill) GameCall::Run("tween OnKill", node->onKill);
}

void TweenManager::KillSilently(TweenNode* node) {
    if (!node || node->killed) return;
    Busy busy;
    MarkKilled(node->Root());
}

void TweenManager::Complete(TweenNode* node, CallbackMode mode) {
    if (!node || node->killed || node->parent || node->loops < 0 || node->complete) return;
    Busy busy;
    node->delayComplete = true;
    node->GotoFull(node->FullDuration(), mode);
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    // A callback that calls Update would otherwise shift roots_ under the running walk.
    if (updating_) return;
    ScopedFlag updating(updating_);
    Busy busy;
    // Tweens created (or woken) by callbacks during this step wait for the next one. Kept roots that have
    // finished leave the walk, so a pool of finished effects costs the frame nothing.
    const size_t count = roots_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        TweenNode* node = roots_[i];
        const bool live = !node->killed && !node->parent;
        if (live && node->complete) {
            Park(node);
            continue;
        }
        // Killed nodes stay in the list, since Compact looks there for what to free. With [A,
        // finished B, C] the walk leaves [A, C] and the erase below drops the spare place.
        roots_[kept++] = node;
        if (!live || !node->playing) continue;
        // ignoreTimeScale swaps the delta only; the manager's own scale still applies: 0.02 s at
        // scale 0.5 with a node scale of 2 gives 0.02.
        double dt = (node->ignoreTimeScale ? unscaledDelta : scaledDelta) * timeScale_ * node->timeScale;
        // Callbacks contain their own exceptions; one from a getter or setter leaves the tween half applied.
        if (!GameCall::Run("tween getter or setter", [node, dt] { node->Advance(dt); })) KillSilently(node);
    }
    roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(kept),
                 roots_.begin() + static_cast<std::ptrdiff_t>(count));
}

void TweenManager::Free(TweenNode* node) {
    if (node->IsSequence()) {
        for (const auto& item : static_cast<SequenceNode*>(node)->items()) {
            if (item.tween) Free(item.tween);
        }
    }
    uint32_t index = node->slot;
    freeSlots_.push_back(index);
    slots_[index].node.reset();
}

void TweenManager::Compact() {
    dirty_ = false;
    // The kept buffer is taken for the pass: a node's destructor that reaches the tweens again finds none.
    std::vector<TweenNode*> dead;
    dead.swap(dead_);
    dead.clear();
    auto keep = std::remove_if(roots_.begin(), roots_.end(), [&](TweenNode* n) {
        if (n->killed && !n->parent) dead.push_back(n);
        // Nested nodes leave the list too: their slots still own them, and Free reaches them
        // through their sequence.
        return n->killed || n->parent;
    });
    roots_.erase(keep, roots_.end());
    for (TweenNode* n : dead) Free(n);
    dead.clear();
    dead_.swap(dead);
}

void TweenManager::Clear() {
    for (TweenNode* n : parked_) {
        // With the flag still set, MarkKilled would try to unpark the node and grow roots_ under
        // the loop below.
        n->parked = false;
        roots_.push_back(n);
    }
    parked_.clear();
    for (TweenNode* n : roots_) {
        if (!n->parent) MarkKilled(n);
    }
    // When called from a tween callback, the freeing waits for the last Busy scope to close.
    if (busy_ == 0) Compact();
    timeScale_ = 1.0f;
    random_ = kDefaultSeed;
}

template <class Keep>
void TweenManager::RootsWhere(Keep keep, std::vector<TweenNode*>& out) const {
    out.clear();
    bool ordered = true;
    auto take = [&](TweenNode* n) {
        if (n->killed || n->parent || !keep(n)) return;
        ordered = ordered && (out.empty() || out.back()->creation < n->creation);
        out.push_back(n);
    };
    for (TweenNode* n : roots_) take(n);
    for (TweenNode* n : parked_) take(n);
    // Restarts and parking can break creation order, so the sort runs only when needed: 1 and 4
    // from roots_ followed by 2 from parked_ needs it.
    if (!ordered)
        std::sort(out.begin(), out.end(),
                  [](const TweenNode* a, const TweenNode* b) { return a->creation < b->creation; });
}

std::vector<TweenNode*> TweenManager::Matching(const TweenId& idOrTarget) const {
    std::vector<TweenNode*> out;
    Matching(idOrTarget, out);
    return out;
}

void TweenManager::Matching(const TweenId& idOrTarget, std::vector<TweenNode*>& out) const {
    out.clear();
    // Two empty ids compare equal, so an empty one would pick out the tweens that have no id.
    if (idOrTarget.IsEmpty()) return;
    const int key = idOrTarget.objectId();
    RootsWhere(
        [&](const TweenNode* n) {
            // key is 0 for int and string ids; without the test they would match tweens whose
            // target id is 0.
            bool byTarget = key != 0 && (n->targetId == key || n->targetOwnerId == key);
            return n->id == idOrTarget || byTarget;
        },
        out);
}

std::vector<TweenNode*> TweenManager::Roots() const {
    std::vector<TweenNode*> out;
    RootsWhere([](const TweenNode*) { return true; }, out);
    return out;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(Roots().size());
}

float TweenManager::RandomRange(float min, float max) {
    // xorshift32: small, fast and the same on every platform.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // 24 bits fit a float exactly, so unit runs from 0 to just under 1: 0x800000 gives 0.5, and a
    // range of 2 to 4 then yields 3. The state must not be 0, or the shifts above would keep it at
    // 0.
    float unit = static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

}  // namespace engine
