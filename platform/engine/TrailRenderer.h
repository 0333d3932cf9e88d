#pragma once

#include "platform/engine/StrokeRenderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {

// A stroke left behind by a moving object. While emitting, the render step adds the object's position as a
// point once it is `minVertexDistance` from the last one; points older than `time` seconds of game time
// drop off the tail.
class TrailRenderer : public StrokeRenderer {
public:
    TrailRenderer() { SetHasRenderStep(); }

    float time() const { return time_; }
    void SetTime(float t) { time_ = t; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool v) { emitting_ = v; }

    // Drops every point.
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; an index out of range logs and reads zero.
    Vector3 GetPosition(int index) const;
    int GetPositions(std::vector<Vector3>& out) const;
    void AddPosition(const Vector3& p);
    // Replaces the points; they count as made now.
    void SetPositions(const std::vector<Vector3>& points);

    static void Reflect(TypeBuilder<TrailRenderer>& t);

protected:
    bool ComputeWorldBounds(Bounds& out) const override;
    void OnRenderStep() override;

private:
    struct Point {
        Vector3 position;
        double time;
    };

    std::vector<Point> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
};

}  // namespace engine
