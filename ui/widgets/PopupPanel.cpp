/*
 * Toggles a panel by running a fade and a popup scale side by side, with a delayed call that
 * restores input after both. The panel's active state alone decides the direction, so no separate
 * flag is kept.
 */
#include "ui/widgets/PopupPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kFadeIn = 0.2f;
constexpr float kFadeOut = 0.3f;
constexpr float kScale = 0.25f;

}  // namespace

void TogglePopupPanel(UI_EventExtend& panel, engine::Transform& popup, engine::Button* close, engine::GameObject& owner,
                      std::function<void()> done) {
    // This must be read before SetShown below activates the panel, or every call would look like a
    // close.
    const bool opening = !panel.gameObject()->activeSelf();
    if (close) close->SetInteractable(false);
    panel.SetEnabled(false);
    UI_WindowBase::SetShown(&panel, true);
    if (auto* group = panel.GetComponent<engine::CanvasGroup>())
        engine::UiTweens::Fade(group, opening ? 1.0f : 0.0f, opening ? kFadeIn : kFadeOut);
    engine::TransformTweens::Scale(&popup, opening ? 1.0f : 0.0f, kScale)
        .SetEase(opening ? engine::Ease::OutBack : engine::Ease::InBack);
    engine::Ref<engine::GameObject> self(&owner);
    engine::Ref<UI_EventExtend> panelRef(&panel);
    engine::Ref<engine::Button> closeRef(close);
    // Waits for the longer animation: max(0.2, 0.25) = 0.25 s when opening, max(0.3, 0.25) = 0.3 s
    // when closing.
    engine::Tweens::DelayedCall(
        std::max(opening ? kFadeIn : kFadeOut, kScale),
        [self, panelRef, closeRef, opening, done = std::move(done)] {
            if (!self) return;
            if (panelRef) {
                // Hiding waits until now because an earlier hide would cut off the fade.
                if (!opening) UI_WindowBase::SetShown(panelRef, false);
                panelRef->SetEnabled(true);
            }
            if (closeRef) closeRef->SetInteractable(true);
            // The callback runs last, when the panel and button accept input again.
            if (done) done();
        },
        false)
        .SetLink(&owner);
}

}  // namespace game
