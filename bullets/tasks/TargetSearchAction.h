#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graph/ActionTask.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace game {

// What the facing and dash tasks share: a radius search on one physics layer through the shared hit buffers,
// the pick rule, and the turns toward a target.
class TargetSearchAction : public engine::ActionTask<engine::Transform> {
public:
    static constexpr const char* kCategory = "*Velk/Transform";
    // The largest hit buffer a search asks for, whatever its data says (a damaged graph must not exhaust memory).
    static constexpr std::int32_t kMaxStaticSaveCount = 1024;

    enum class SerchType { eDefault = 0, eRandom = 1, eQuick = 2, eNearest = 3, eFarthest = 4 };
    static const std::vector<std::pair<std::string, SerchType>>& SerchTypeNames();

    std::int32_t mFaceLayerObject_ = 0;
    float mSerchRadius_ = 0;
    SerchType mSerchType_ = SerchType::eDefault;
    std::int32_t mStaticSaveCount_ = 20;
    bool mUse2DPhysics_ = true;

    std::string category() const override { return kCategory; }

    // The pick among `hits` (object positions) from `from`: nearest or farthest by squared distance held as a
    // truncated whole number, else the first; -1 for none.
    static int Pick(SerchType type, const engine::Vector3& from, std::span<const engine::Vector3> hits);
    // The z angle that faces along `d`: 0 faces straight down.
    static float FacingAngle(const engine::Vector3& d);

    static void Reflect(engine::TypeBuilder<TargetSearchAction>& t);

protected:
    // The picked 2D or 3D collider around `from`, or null.
    engine::Collider2D* Search2D(const engine::Vector3& from) const;
    engine::Collider* Search3D(const engine::Vector3& from) const;
    // Turns the z angle toward `angle` the shorter way by clamp(rate × frame time, 0, 1); x and y stay.
    static void TurnZToward(engine::Transform* t, float angle, float rate);
    // Blends the rotation toward looking at `target` (world up) by clamp(rate × frame time, 0, 1).
    static void TurnToward3D(engine::Transform* t, const engine::Vector3& target, float rate);

private:
    // The buffer size asked for, capped (one log line per task).
    int BufferSize() const;
    mutable bool warnedBufferSize_ = false;
};

}  // namespace game
