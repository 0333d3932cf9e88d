#pragma once

#include <functional>

namespace engine {

class ILayoutElement;
class RectTransform;

// Combines the layout elements of one object: the highest priority with an opinion wins, ties take the largest.
struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get,
                                   float defaultValue);
};

}  // namespace engine
