#pragma once

// Engine-internal: the render step's list of enabled renderers. Not for game code.

namespace engine {

class Renderer;

class RenderStep {
public:
    static void Add(Renderer* r);
    static void Remove(Renderer* r);
    // What the Render phase does for renderers: their own step (trails), then visibility against every
    // enabled camera, then OnBecameVisible / OnBecameInvisible in renderer instance-id order.
    static void Run();
};

}  // namespace engine
