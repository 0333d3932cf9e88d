#pragma once

namespace engine {

class RenderTexture;

// A behaviour on a camera's object that takes part in that camera's frame, in the render step: before the
// camera renders, and with the rendered image after it. Headless nothing is drawn; an image is a render
// texture, or null for the camera's own output.
class CameraRenderHook {
public:
    virtual ~CameraRenderHook() = default;
    virtual void OnPreRender() {}
    // The image goes from `source` to `destination` through this hook; one that leaves it unchanged blits it.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination);
};

}  // namespace engine
