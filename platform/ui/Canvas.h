#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Root of a drawn UI tree. A root canvas in a screen mode drives its own rectangle to cover the screen at its
// scale factor; nested canvases draw with their root unless they override sorting.
class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerID() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    float scaleFactor() const;
    void SetScaleFactor(float f);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
    bool pixelPerfect() const { return pixelPerfect_; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    // The camera pointer events on this canvas are seen through; nullptr for overlay (screen pixels).
    Camera* eventCamera() const;

    // Places a root canvas's rectangle over the screen (or the camera's view) now.
    void UpdateRootRect();
    // Lays out and rebuilds every canvas now, as the render step would.
    static void ForceUpdateCanvases();
    static void UpdateAllRootRects();

    static void Reflect(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
