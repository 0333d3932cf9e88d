#pragma once

#include "platform/engine/StrokeRenderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {

// A stroke through a list of points, in world space or in the object's space.
class LineRenderer : public StrokeRenderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int n);
    // An index outside 0..positionCount-1 logs and changes nothing (reads zero).
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points);
    const std::vector<Vector3>& positions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool v);
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }

    static void Reflect(TypeBuilder<LineRenderer>& t);

protected:
    bool ComputeWorldBounds(Bounds& out) const override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
