#pragma once

#include "platform/anim/TrackEntry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonDataAsset;

// The tracks of a skeleton: each plays one entry at a time and may queue more. Complete fires at
// every loop end of a looping entry and once when a non-looping entry reaches its end (where it
// then holds); Start when an entry becomes current; End when it is replaced or cleared.
class AnimationState {
public:
    explicit AnimationState(Ref<SkeletonDataAsset> data = nullptr) : data_(data) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    float timeScale = 1;

    // Plays the animation now on the track, dropping what the track played or queued. Null (and
    // a log line) for an unknown name.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues the animation after the track's last entry. `delay` > 0: seconds after that entry
    // started; ≤ 0: counted back from its end (its current loop's end when it loops). On an empty
    // track it starts after `delay` seconds (0 and below: now).
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // The entry playing on the track, or null.
    TrackEntry* GetCurrent(int trackIndex) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by `delta` seconds (× timeScale × each entry's timeScale).
    void Update(double delta);

    Ref<SkeletonDataAsset> data() const { return data_; }

    Event<TrackEntry*> Start;
    Event<TrackEntry*> Complete;
    Event<TrackEntry*> End;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
        float startDelay = 0;  // an empty track's first entry waits this long
    };
    std::unique_ptr<TrackEntry> MakeEntry(int trackIndex, std::string_view animationName, bool loop);
    Track& TrackAt(int trackIndex);
    void Begin(int trackIndex, std::unique_ptr<TrackEntry> entry);
    void Finish(std::unique_ptr<TrackEntry> entry);
    void Advance(int trackIndex, double delta);

    Ref<SkeletonDataAsset> data_;
    std::vector<Track> tracks_;
    // Ended entries live on until the next update, so handlers may still read the one they got.
    std::vector<std::unique_ptr<TrackEntry>> ended_;
};

}  // namespace engine
