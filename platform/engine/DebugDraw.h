#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {

// Debug lines for the editor's scene view. Headless nothing is drawn: the lines of the current frame are kept
// so tests can read them, and forgotten at the next frame.
class DebugDraw {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color = Color{1, 1, 1, 1});
    static const std::vector<Line>& Lines();

    static void Internal_Reset();
};

}  // namespace engine
