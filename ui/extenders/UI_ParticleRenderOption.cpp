/*
 * Gives particle renderers the sorting order and layer of a canvas, once at start. An assigned
 * mDestCanvas_ wins and covers the renderers under that canvas; otherwise the canvas comes from
 * the window, assigned or found among the parents, and only renderers under the particle system
 * change. A window that registers itself delays the work by one frame.
 */
#include "ui/extenders/UI_ParticleRenderOption.h"

#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/engine/GameObject.h"

namespace game {

void UI_ParticleRenderOption::ApplyCanvasSorting(const engine::Canvas& canvas, engine::GameObject* below) {
    for (engine::ParticleSystemRenderer* r : below->GetComponentsInChildren<engine::ParticleSystemRenderer>()) {
        // The old order must be read before it is overwritten, as it becomes the fudge: an order
        // of 2 adds -0.2, and a lower fudge draws nearer the front.
        const int previous = r->sortingOrder();
        r->SetSortingOrder(canvas.sortingOrder());
        r->SetSortingLayerName(canvas.sortingLayerName());
        r->SetSortingFudge(r->sortingFudge() + static_cast<float>(previous) * -0.1f);
    }
}

void UI_ParticleRenderOption::Start() {
    if (mDestCanvas_) {
        ApplyCanvasSorting(*mDestCanvas_, mDestCanvas_->gameObject());
        return;
    }
    mPS_ = GetComponent<engine::ParticleSystem>();
    if (!mWindowFindNode_) mWindowFindNode_ = GetComponentInParent<UI_Window>();
    if (!mPS_ || !mWindowFindNode_) return;
    // A self-registering window gets its sorting order only when it starts.
    if (mWindowFindNode_->autoRegister_)
        StartCoroutine(ApplyNextFrame());
    else
        ApplyWindow();
}

engine::Routine UI_ParticleRenderOption::ApplyNextFrame() {
    co_await engine::NextFrame();
    ApplyWindow();
}

void UI_ParticleRenderOption::ApplyWindow() {
    // Checked again because a frame may have passed since Start, and either reference could have
    // been cleared by then.
    if (!mWindowFindNode_ || !mPS_) return;
    auto* canvas = mWindowFindNode_->GetComponent<engine::Canvas>();
    if (!canvas) return;
    ApplyCanvasSorting(*canvas, mPS_->gameObject());
}

void UI_ParticleRenderOption::Reflect(engine::TypeBuilder<UI_ParticleRenderOption>& t) {
    t.Field("mWindowFindNode_", &UI_ParticleRenderOption::mWindowFindNode_);
    t.Field("mDestCanvas_", &UI_ParticleRenderOption::mDestCanvas_);
    t.Field("mPS_", &UI_ParticleRenderOption::mPS_);
}

ENGINE_REGISTER_TYPE(UI_ParticleRenderOption);

}  // namespace game
