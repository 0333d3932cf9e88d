/*
 * Collects debug lines for the current frame only. No frame step clears them: DrawLine and Lines
 * each compare the stored frame number first, so whichever is called first in a new frame drops
 * the old lines.
 */
#include "platform/engine/DebugDraw.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

struct DrawState {
    std::vector<DebugDraw::Line> lines;
    int frame = -1;
};

DrawState& S() {
    static DrawState s;
    return s;
}

}  // namespace

void DebugDraw::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    DrawState& s = S();
    if (s.frame != Time::frameCount()) {
        s.lines.clear();
        s.frame = Time::frameCount();
    }
    s.lines.push_back({from, to, color});
}

const std::vector<DebugDraw::Line>& DebugDraw::Lines() {
    DrawState& s = S();
    if (s.frame != Time::frameCount()) {
        s.lines.clear();
        s.frame = Time::frameCount();
    }
    return s.lines;
}

// Also forgets the frame number, so a restarted count cannot match it and revive old lines.
void DebugDraw::Internal_Reset() {
    S() = DrawState{};
}

}  // namespace engine

ENGINE_RESET_HOOK(&engine::DebugDraw::Internal_Reset)
