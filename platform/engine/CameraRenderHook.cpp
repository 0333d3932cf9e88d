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

// Each enabled camera in instance-id order: its hooks' pre-render calls, then their image calls.
void RunHooks() {
    for (Camera* camera : Camera::allCameras()) {
        std::vector<Ref<Behaviour>> hooks;
        for (Behaviour* b : camera->gameObject()->GetComponents<Behaviour>())
            if (b->isActiveAndEnabled() && dynamic_cast<CameraRenderHook*>(b)) hooks.emplace_back(b);
        if (hooks.empty()) continue;
        for (const Ref<Behaviour>& h : hooks)
            if (Behaviour* b = h.get())
                GameCall::Run(b, "OnPreRender", [b] { dynamic_cast<CameraRenderHook*>(b)->OnPreRender(); });
        for (const Ref<Behaviour>& h : hooks)
            if (Behaviour* b = h.get())
                GameCall::Run(b, "OnRenderImage",
                              [b] { dynamic_cast<CameraRenderHook*>(b)->OnRenderImage(nullptr, nullptr); });
    }
}

// After layout (the UI's rebuild) and before the renderers' own step, as a camera renders its frame.
[[maybe_unused]] const bool kInstalled = [] {
    Runtime::AddSystem(FramePhase::Render, "camera hooks", &RunHooks, 50);
    return true;
}();

}  // namespace

}  // namespace engine
