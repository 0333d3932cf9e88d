#pragma once

namespace engine {

class RectTransform;

// Layout passes over a subtree: sizes are measured bottom-up and set top-down, widths first, then heights.
struct LayoutRebuilder {
    // Rebuilds now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Queues the outermost layout group above (or the rectangle itself) for the render step.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
