#include "platform/engine/CameraRenderHook.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"

#include <vector>

namespace engine {

void CameraRenderHook::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Graphics::Blit(source, destination);
}

namespace {

// Each enabled camera in instance-id order: its hooks' pre-render calls, then their image calls. The lists are
// kept between frames, so a frame allocates nothing once they have grown.
void RunHooks() {
    static std::vector<Camera*> enabled;
    static std::vector<Ref<Camera>> cameras;
    static std::vector<Ref<Behaviour>> hooks;
    Camera::GetAllCameras(enabled);
    cameras.assign(enabled.begin(), enabled.end());
    for (const Ref<Camera>& ref : cameras) {
        const Camera* camera = ref.get();
        if (!camera) continue;
        hooks.clear();
        const GameObject* go = camera->gameObject();
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAtIndex(i);
            Behaviour* b = c->AsBehaviour();
            if (b && b->isActiveAndEnabled() && CachedCast<CameraRenderHook>(c)) hooks.emplace_back(b);
        }
        for (const Ref<Behaviour>& h : hooks)
            if (Behaviour* b = h.get())
                GameCall::Run(b, "OnPreRender", [b] { CachedCast<CameraRenderHook>(b)->OnPreRender(); });
        for (const Ref<Behaviour>& h : hooks)
            if (Behaviour* b = h.get())
                GameCall::Run(b, "OnRenderImage",
                              [b] { CachedCast<CameraRenderHook>(b)->OnRenderImage(nullptr, nullptr); });
    }
}

// After layout (the UI's rebuild) and before the renderers' own step, as a camera renders its frame.
[[maybe_unused]] const bool kInstalled = [] {
    Runtime::AddSystem(FramePhase::Render, "camera hooks", &RunHooks, 50);
    return true;
}();

}  // namespace

}  // namespace engine
