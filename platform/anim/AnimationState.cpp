/*
 * Plays skeleton animations on numbered tracks, keeping time and firing events but posing nothing
 * itself. An entry is made by MakeEntry, becomes current through Begin, is moved on by Advance and
 * leaves through Finish into ended_. The next Update moves ended entries to a spare list shared by
 * all states, where MakeEntry picks them up again. Handlers run in the middle of these steps and
 * may change tracks, so the code stores its own changes before it calls them and looks tracks up
 * afresh afterwards.
 */
#include "platform/anim/AnimationState.h"

#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace engine {

namespace {
// Valid track indices are 0 to 63. The limit also bounds how far TrackAt can grow the list for one
// large index.
constexpr int kMaxTracks = 64;
// Zero-length entries may hand over to each other within one update at most this often.
constexpr int kMaxHandOvers = 32;
// Entries that end while this many spares are waiting are freed instead of kept.
constexpr std::size_t kKeptEntries = 512;

// Ended entries are reused by later ones, their events keeping their memory: skeletons that play short effects
// all the time allocate nothing once warm. Never destroyed: states may end entries during teardown at exit.
std::vector<std::unique_ptr<TrackEntry>>& SpareEntries() {
    static auto* spare = new std::vector<std::unique_ptr<TrackEntry>>();
    return *spare;
}
}  // namespace

AnimationState::~AnimationState() = default;

// Grows the list up to the index, so a returned reference is good only until the next growth.
// Callers check the index first, as a negative one would not be caught here.
AnimationState::Track& AnimationState::TrackAt(int trackIndex) {
    if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
    return tracks_[static_cast<std::size_t>(trackIndex)];
}

// Looks up the animation and checks the track before taking a spare, so a failed call changes
// nothing. A spare was reset by Update when it was stored; only the fields that depend on the
// request are set here.
std::unique_ptr<TrackEntry> AnimationState::MakeEntry(int trackIndex, std::string_view animationName, bool loop) {
    const SkeletonDataAsset* data = data_.get();
    const SkeletonAnimationData* anim = data ? data->FindAnimation(animationName) : nullptr;
    if (!anim || trackIndex < 0 || trackIndex >= kMaxTracks) {
        Log::Errorf("AnimationState: {} \"{}\" on track {} of skeleton {}",
                    anim ? "bad track for" : "no animation named", animationName, trackIndex,
                    data ? data->name() : std::string("(none)"));
        return nullptr;
    }
    std::vector<std::unique_ptr<TrackEntry>>& spare = SpareEntries();
    std::unique_ptr<TrackEntry> e;
    if (spare.empty()) {
        e = std::make_unique<TrackEntry>();
    } else {
        e = std::move(spare.back());
        spare.pop_back();
    }
    e->animation_ = anim->name;
    e->duration_ = anim->duration;
    e->track_ = trackIndex;
    e->loop = loop;
    return e;
}

// The entry is installed before the handlers run, so GetCurrent already returns it inside a Start
// handler. The state's handlers run before the entry's own.
void AnimationState::Begin(int trackIndex, std::unique_ptr<TrackEntry> entry) {
    TrackEntry* e = entry.get();
    TrackAt(trackIndex).current = std::move(entry);
    Start.InvokeGuarded("animation Start handler", e);
    e->Start.InvokeGuarded("track entry Start handler", e);
}

// Ownership goes to ended_ before the handlers run, so the entry stays readable even if a handler
// changes the track. An empty track passes null, which fires nothing.
void AnimationState::Finish(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    TrackEntry* e = entry.get();
    ended_.push_back(std::move(entry));
    End.InvokeGuarded("animation End handler", e);
    e->End.InvokeGuarded("track entry End handler", e);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    auto e = MakeEntry(trackIndex, animationName, loop);
    if (!e) return nullptr;
    TrackEntry* raw = e.get();
    Track& t = TrackAt(trackIndex);
    // Queued entries never started, so they get no End event. They still go to ended_, because
    // callers may hold the pointer AddAnimation gave them.
    for (auto& q : t.queue) ended_.push_back(std::move(q));
    t.queue.clear();
    t.startDelay = 0;
    Finish(std::move(t.current));
    Begin(trackIndex, std::move(e));
    return raw;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    auto e = MakeEntry(trackIndex, animationName, loop);
    if (!e) return nullptr;
    TrackEntry* raw = e.get();
    Track& t = TrackAt(trackIndex);
    // Delays are measured from the last queued entry, or from the current one when the queue is
    // empty.
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        if (delay <= 0) {
            Begin(trackIndex, std::move(e));
        } else {
            t.startDelay = delay;
            e->delay = delay;
            t.queue.push_back(std::move(e));
        }
        return raw;
    }
    if (delay <= 0) {
        // Turns a delay of 0 or below into a time on the previous entry's clock. Only a current
        // looping entry has run, so only there are passed loops counted: with duration 2 and track
        // time 4.5, ceil(2.25) = 3 gives an end of 6, and a delay of -0.5 becomes 5.5. At track
        // time 0 the max makes it the end of the first loop.
        double end = last->duration_;
        if (last->loop && last->duration_ > 0 && last == t.current.get())
            end = last->duration_ * std::max(1.0, std::ceil(last->trackTime_ / last->duration_));
        delay = static_cast<float>(std::max(0.0, end + delay));
    }
    e->delay = delay;
    last->next_ = raw;
    t.queue.push_back(std::move(e));
    return raw;
}

// Leaves the track in the list, so trackCount does not shrink and other tracks keep their indices.
void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[static_cast<std::size_t>(trackIndex)];
    for (auto& q : t.queue) ended_.push_back(std::move(q));
    t.queue.clear();
    t.startDelay = 0;
    Finish(std::move(t.current));
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<std::size_t>(trackIndex)].current.get();
}

// Recycles the entries that ended since the last call, then advances each track. Recycling comes
// before the delta check, so ended entries are released even when the delta is rejected.
void AnimationState::Update(double delta) {
    // A kept entry starts over as a new one would; a subscription still held on it removes nothing new (ids
    // only grow).
    auto keep = [](std::unique_ptr<TrackEntry>& e) {
        std::vector<std::unique_ptr<TrackEntry>>& spare = SpareEntries();
        if (!e || spare.size() >= kKeptEntries) return;
        e->loop = false;
        e->timeScale = 1;
        e->delay = 0;
        e->trackTime_ = 0;
        e->completions_ = 0;
        e->next_ = nullptr;
        e->Start.Clear();
        e->Complete.Clear();
        e->End.Clear();
        try {
            spare.push_back(std::move(e));
        } catch (const std::bad_alloc&) {
            // The entry is simply freed.
        }
    };
    for (auto& e : ended_) keep(e);
    ended_.clear();
    if (delta < 0 || !std::isfinite(delta)) return;
    delta *= timeScale;
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) Advance(i, delta);
}

// Moves one track by delta and passes unused time on to the entry that follows, so that long
// frames do not make a sequence drift. Each pass of the loop either starts or replaces an entry,
// or returns.
void AnimationState::Advance(int index, double delta) {
    // Handlers may change any track (and grow the list): look the track up again after each call.
    auto track = [&]() -> Track& { return tracks_[static_cast<std::size_t>(index)]; };
    for (int handOvers = 0; handOvers < kMaxHandOvers; ++handOvers) {
        if (!track().current) {
            if (track().queue.empty()) return;
            track().startDelay -= static_cast<float>(delta);
            if (track().startDelay > 0) return;
            // What is left after the wait goes to the first entry: a startDelay of 0.1 and a delta
            // of 0.25 leave 0.15 for it to play.
            delta = -track().startDelay;
            track().startDelay = 0;
            auto first = std::move(track().queue.front());
            track().queue.erase(track().queue.begin());
            Begin(index, std::move(first));
            continue;
        }
        TrackEntry* cur = track().current.get();
        const double d = cur->duration_;
        const double before = cur->trackTime_;
        cur->trackTime_ += delta * cur->timeScale;
        const double after = cur->trackTime_;
        int ends = 0;
        // A looping entry completes once per boundary crossed: with d = 1, going from 0.9 to 2.1
        // gives 2. Any other entry, including a looping one of zero length, completes once, and
        // completions_ keeps it from firing again while it holds.
        if (d > 0 && cur->loop)
            ends = static_cast<int>(std::floor(after / d) - std::floor(before / d));
        else if (cur->completions_ == 0 && after >= d)
            ends = 1;
        // A handler may replace or clear the entry, so it is checked before each call and the
        // remaining completions are dropped once it is no longer current.
        for (int k = 0; k < ends && track().current.get() == cur; ++k) {
            ++cur->completions_;
            Complete.InvokeGuarded("animation Complete handler", cur);
            if (track().current.get() == cur) cur->Complete.InvokeGuarded("track entry Complete handler", cur);
        }
        if (track().current.get() != cur || track().queue.empty()) return;
        TrackEntry* next = track().queue.front().get();
        // Track time keeps growing past the duration, so a delay longer than the animation is
        // still reached.
        if (cur->trackTime_ < next->delay) return;
        // The overshoot is divided by timeScale to turn entry time back into update time: 0.3 over
        // at timeScale 2 leaves 0.15 for the next entry. A timeScale of 0 divides by 1 instead.
        delta = (cur->trackTime_ - next->delay) / (cur->timeScale != 0 ? cur->timeScale : 1);
        // Taken off the queue before Finish, whose End handlers may clear or refill that queue.
        auto upcoming = std::move(track().queue.front());
        track().queue.erase(track().queue.begin());
        Finish(std::move(track().current));
        Begin(index, std::move(upcoming));
    }
}

}  // namespace engine
