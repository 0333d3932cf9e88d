/*
 * Declares how components take part in layout: elements report sizes, controllers set them,
 * ignorers opt out. For each axis LayoutRebuilder measures the subtree and then places it, with
 * the horizontal axis finished first, so heights can be worked out from final widths.
 */
#pragma once

namespace engine {

// What a layout element tells its parent group; negative values mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // LayoutUtility takes the highest priority that has an opinion; equal priorities yield the
    // larger value.
    virtual int layoutPriority() const { return 0; }
};

// Sets sizes and positions: groups drive their children, self controllers their own rectangle.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Adds no methods: the type itself tells LayoutRebuilder to run it after the self controllers, and
// to climb through it when looking for the layout root.
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    // The auto parameter makes this a template, so the header needs no TypeBuilder declaration.
    static void Reflect(auto& t) {
        t.Field("left", &RectOffset::left);
        t.Field("right", &RectOffset::right);
        t.Field("top", &RectOffset::top);
        t.Field("bottom", &RectOffset::bottom);
    }
};

}  // namespace engine
