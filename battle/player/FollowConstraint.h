#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

#include <cstddef>
#include <vector>

namespace game {

// Makes its object trail an origin along the path the origin actually flew, a fixed path length behind it,
// with tweened attach (`Follow`) and detach (`UnFollow`, parked 100 behind the origin). The phantom copies of
// the fighter use it.
class FollowConstraint : public engine::Behaviour {
public:
    enum Status { kTrailing = 1, kAttaching = 2, kDetached = 3 };

    // One piece of the recorded path: its length and unit direction.
    struct Segment {
        float length = 0;
        engine::Vector3 direction;
    };

    engine::Ref<engine::Transform> mTransform_;
    engine::Ref<engine::Transform> mOrigintransform_;
    float mFixedDistance_ = 0;
    int mStatus_ = kTrailing;
    engine::Vector3 mOPrePos_;
    float mRotateSpeed_ = 1;
    engine::Sequence mRunningTweener_;

    void Init(engine::Transform* origin, float distance);
    void Follow(float duration, const engine::Vector3& scale);
    void UnFollow(float duration, const engine::Vector3& scale);

    // The recorded path, newest segment first.
    std::size_t TrackCount() const { return count_; }
    const Segment& TrackAt(std::size_t i) const { return track_[(head_ + i) % track_.size()]; }

    static void Reflect(engine::TypeBuilder<FollowConstraint>& t);

protected:
    void Update() override;

private:
    // A ring of segments that keeps its storage: a warm trail allocates nothing.
    void Grow();
    void PushFront(const Segment& s);
    Segment PopBack();
    void PushBack(const Segment& s);
    void ClearTrack() { head_ = count_ = 0; }

    std::vector<Segment> track_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace game
