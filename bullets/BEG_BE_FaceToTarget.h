#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>

namespace game {

// Turns its object (an emitter or a group) towards the nearest target on a layer at a turn rate, or towards a
// rest angle when there is none.
class BEG_BE_FaceToTarget : public engine::Behaviour {
public:
    enum class RotateAxis { X = 0, Y = 1, Z = 2 };
    enum class RotationType { World = 0, Local = 1 };

    engine::Ref<engine::Transform> mCurTrans_;
    bool mUseLayerMask_ = false;
    std::int32_t mFollowLayerMask_ = -1;
    std::int32_t mFollowLayer_ = 0;
    float mFollowChangeAngleRate_ = 1;
    float mAngleOffset_ = 0;
    float mSerchRadius_ = 10;
    bool mGoAngleWhenNoTarget_ = false;
    float mAngleWhenNoTarget_ = 0;
    RotateAxis mRotateAxis_ = RotateAxis::Z;
    RotationType mRotationType_ = RotationType::World;
    bool mReverseRotation_ = false;
    bool mUseZPosDiffernetAnchorRotate_ = false;

    // One turning step.
    void DoTurn(float dt);
    bool ShowLayers() const { return false; }

    // The angle the node should face to look at `target` from `from` (0: straight below, 90: to the right),
    // before offset and mirroring.
    static float AngleTowards(const engine::Vector3& from, const engine::Vector3& target);

    static void Reflect(engine::TypeBuilder<BEG_BE_FaceToTarget>& t);

protected:
    void Start() override;
    void Update() override;

private:
    // The nearest target collider's transform within the search radius, or null.
    engine::Transform* FindNearest(const engine::Vector3& pos, std::int32_t mask);
    void TurnTowards(float targetAngle, float dt);

    // What the last turn searched and converted. A facing looks at a target that seldom moves, so the same
    // search and the same conversions come again frame after frame; each answer is a pure function of its
    // key (compared bit for bit), so reusing it gives the same floats.
    struct LastSearch {
        bool valid = false;
        std::uint64_t layerChanges = 0;
        std::int32_t mask = 0;
        float radius = 0;
        engine::Vector3 from;
        engine::Ref<engine::Transform> chosen;
    };
    struct LastAim {
        bool valid = false;
        engine::Vector3 from;
        engine::Vector3 target;
        float angle = 0;
    };
    // One turn: the rotation read, the angle aimed at and the fraction of the way give the rotation written.
    struct LastTurn {
        bool valid = false;
        RotateAxis axis = RotateAxis::Z;
        engine::Quaternion read;
        float targetAngle = 0;
        float fraction = 0;
        engine::Quaternion written;
        engine::Quaternion stored;  // written.normalized(): what the transform keeps of it
    };
    LastSearch lastSearch_;
    LastAim lastAim_;
    LastTurn lastTurn_;
};

}  // namespace game
