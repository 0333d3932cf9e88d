#pragma once

#include "platform/engine/Ref.h"

#include <vector>

namespace engine {

class Graphic;
class RectTransform;

// Deferred UI work of the render step: marked layout rebuilds first (widths, then heights), then the meshes
// of graphics marked dirty. Anything read before that step sees the previous layout.
class CanvasUpdateRegistry {
public:
    static void RegisterLayoutRebuild(RectTransform* root);
    static void RegisterGraphicRebuild(Graphic* g);
    static bool IsRebuildingLayout();
    // Runs the render step's work now.
    static void PerformUpdate();
    // Installs the render-step system once.
    static void EnsureInstalled();
};

}  // namespace engine
