#pragma once

#include "platform/engine/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A line-based input script for headless runs, fed into the injector at the
// input step of the frame each line names:
//
//   # comment
//   frame 30 tap 540 960              finger 0 down at frame 30, up at 31
//   frame 35 tap Btn_Shop             the same at the centre of the active object so named (or "a/b" path)
//   frame 36 tap? Btn_Close           the same, passed over silently when nothing is so named (a window that
//                                     may or may not be up)
//   frame 40 touch 1 began 100 200    also moved / stationary / ended / canceled
//   frame 50 mouse 0 down 10 20       mouse button 0, 1 or 2; down or up
//   frame 60 move 300 400             mouse position
//   frame 90 key Escape               down at 90, up at 91 (keydown / keyup too)
//   frame 200 quit                    Application::Quit()
//   frame 300 end                     the script lasts at least until here
//
// A bad line is logged with its file and line number and skipped. A named tap whose object is not on screen
// when its frame comes is logged and skipped too, and listed in Skipped().
class InputScript {
public:
    // Where a named tap lands: the screen point of the active object so named, or nothing. The UI installs it;
    // without one every named tap is skipped.
    using TapTarget = std::function<std::optional<Vector2>(const std::string& nameOrPath)>;
    static void SetTapTarget(TapTarget resolve);
    // The steps skipped so far, each as "<file>:<line>: <step>", in the order they came up.
    static const std::vector<std::string>& Skipped();

    static bool Load(const std::string& path);
    // Replaces the current script; answers false if any line was bad.
    static bool Parse(std::string_view text, const std::string& sourceName = "<input>");
    static void Internal_Reset();
    static bool HasSteps();
    // The last frame the script acts in (0 when empty).
    static int lastFrame();
    // Every line has been fed and the frame after the last one has begun.
    static bool IsFinished(int currentFrame);

    static void Internal_Feed(int frame);
};

}  // namespace engine
