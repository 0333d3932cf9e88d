/*
 * Stores layout figures for an object and hands them out through the layout interfaces. It
 * computes nothing itself: a setter stores its value and requests a rebuild, and the layout pass
 * then reads the getters.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {

// Overrides the sizes a layout group sees for this object (values below 0 are unset).
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    // Marks the layout dirty even when the value is unchanged, as the other setters do.
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v, SetDirty(); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v, SetDirty(); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v, SetDirty(); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v, SetDirty(); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v, SetDirty(); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v, SetDirty(); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v, SetDirty(); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { layoutPriority_ = v, SetDirty(); }

    static void Reflect(TypeBuilder<LayoutElement>& t);

protected:
    // Turning the component on or off changes whether its figures should count, so both directions
    // request a rebuild.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    // Starts at -1 and not 0, because 0 is a real size: a minimum of 0 lets the object vanish,
    // while -1 expresses no wish.
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
