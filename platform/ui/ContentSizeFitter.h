/*
 * Keeps one fit mode per axis. Setters, enabling and disabling only request a layout rebuild; the
 * resizing happens when the layout callbacks run.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {

// Sizes its own rectangle to the minimum or preferred size of its content, per axis.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    // Requests a rebuild even when the mode is unchanged, and does not resize anything itself.
    void SetHorizontalFit(FitMode m) { horizontalFit_ = m, SetDirty(); }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) { verticalFit_ = m, SetDirty(); }

    // Axis 0 is horizontal and 1 vertical, the numbering HandleSelfFitting casts to
    // RectTransform::Axis.
    void SetLayoutHorizontal() override { HandleSelfFitting(0); }
    void SetLayoutVertical() override { HandleSelfFitting(1); }

    static void Reflect(TypeBuilder<ContentSizeFitter>& t);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();
    void HandleSelfFitting(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
