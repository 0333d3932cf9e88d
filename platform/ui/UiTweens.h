#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

// Header-only so the UI module itself needs no link to the tween library: only code that tweens UI does.
namespace engine {

// Tween shortcuts on UI components: rect placement, graphic colour and alpha, canvas-group alpha, typed text.
// Each has the component as its target and dies silently with it; a null component logs and answers an empty
// handle.
class UiTweens {
public:
    static Tween AnchorPos(RectTransform* rt, Vector2 end, float duration, bool snapping = false) {
        return Make(rt, "AnchorPos", [&](Ref<RectTransform> r) {
            return Tweens::To([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
                              duration)
                .SetSnapping(snapping);
        });
    }
    static Tween AnchorPos3D(RectTransform* rt, Vector3 end, float duration, bool snapping = false) {
        return Make(rt, "AnchorPos3D", [&](Ref<RectTransform> r) {
            return Tweens::To([r] { return r->anchoredPosition3D(); }, [r](Vector3 v) { r->SetAnchoredPosition3D(v); },
                              end, duration)
                .SetSnapping(snapping);
        });
    }
    // One axis of the anchored position (0 x, 1 y); the other is left to whatever else moves it.
    static Tween AnchorPosAxis(RectTransform* rt, int axis, float end, float duration, bool snapping = false) {
        return Make(rt, "AnchorPosAxis", [&](Ref<RectTransform> r) {
            return Tweens::To([r, axis] { return r->anchoredPosition()[axis]; },
                              [r, axis](float v) {
                                  Vector2 p = r->anchoredPosition();
                                  p[axis] = v;
                                  r->SetAnchoredPosition(p);
                              },
                              end, duration)
                .SetSnapping(snapping);
        });
    }
    static Tween AnchorPosX(RectTransform* rt, float end, float duration, bool snapping = false) {
        return AnchorPosAxis(rt, 0, end, duration, snapping);
    }
    static Tween AnchorPosY(RectTransform* rt, float end, float duration, bool snapping = false) {
        return AnchorPosAxis(rt, 1, end, duration, snapping);
    }
    static Tween SizeDelta(RectTransform* rt, Vector2 end, float duration, bool snapping = false) {
        return Make(rt, "SizeDelta", [&](Ref<RectTransform> r) {
            return Tweens::To([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration)
                .SetSnapping(snapping);
        });
    }

    static Tween ColorTo(Graphic* g, Color end, float duration) {
        return Make(g, "ColorTo", [&](Ref<Graphic> r) {
            return Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, end, duration);
        });
    }
    // The alpha of the graphic's colour; its hue stays.
    static Tween Fade(Graphic* g, float alpha, float duration) {
        return Make(g, "Fade", [&](Ref<Graphic> r) {
            return Tweens::To([r] { return r->color().a; },
                              [r](float a) {
                                  Color c = r->color();
                                  c.a = a;
                                  r->SetColor(c);
                              },
                              alpha, duration);
        });
    }
    static Tween Fade(CanvasGroup* group, float alpha, float duration) {
        return Make(group, "Fade", [&](Ref<CanvasGroup> r) {
            return Tweens::To([r] { return r->alpha(); }, [r](float a) { r->SetAlpha(a); }, alpha, duration);
        });
    }

    // Types `text` into the label over the duration; rich-text tags come whole when the label reads them.
    static Tween TypeText(Text* label, const std::string& text, float duration) {
        return Make(label, "TypeText", [&](Ref<Text> r) {
            return Tweens::TypeText([r](const std::string& s) { r->SetText(s); }, text, duration, r->supportRichText());
        });
    }

private:
    template <class T, class Build>
    static Tween Make(T* component, const char* what, Build&& build) {
        if (!component) {
            Log::Warning(std::string("Tween ") + what + ": no component");
            return {};
        }
        return build(Ref<T>(component)).SetTarget(component);
    }
};

}  // namespace engine
