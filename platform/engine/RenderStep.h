#pragma once

// Engine-internal: the render step's list of enabled renderers. Not for game code.

namespace engine {

class Renderer;
class Transform;

class RenderStep {
public:
    static void Add(Renderer* r);
    static void Remove(Renderer* r);
    // What the Render phase does for renderers: their own step (trails), then visibility against every
    // enabled camera, then OnBecameVisible / OnBecameInvisible in renderer instance-id order. Visibility is
    // looked at for the renderers whose transform, bounds or layer changed since the last step, and for those
    // whose bounds follow something that does not tell (meshes, a transform bound to a mover's source); when the
    // cameras changed, every other renderer is tested against them from its kept bounds and layer.
    static void Run();

    // The world placement or the layer of `t`'s object changed: its renderers are looked at in the next step.
    static void Moved(Transform* t);
    // A renderer's own bounds changed.
    static void Touch(Renderer* r);
    // `t` was bound to a source or unbound from one.
    static void SourceChanged(Transform* t);
    // `now` takes the place of `old` on its object.
    static void Replaced(Transform* old, Transform* now);
    // `t` is being freed.
    static void Forget(Transform* t);

    // For tests: look at every listed renderer each step, as the step did before it kept a list of changes,
    // to compare the callbacks of both.
    static void SetLookAtEvery(bool on);
    // For tests: hears every visibility change as it is delivered (null: none).
    using Observer = void (*)(const Renderer& r, bool visible);
    static void SetObserver(Observer observer);

private:
    static void Look(Renderer* r);
};

}  // namespace engine
