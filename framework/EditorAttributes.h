#pragma once

#include <string>

namespace game {

// Markers that tell the editor how to draw a field; nothing reads them while the game runs.
struct LayerAttribute {};
struct SortingLayerAttribute {};

struct ConditionalHideAttribute {
    explicit ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector = false)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}
    std::string ConditionalSourceField;
    bool HideInInspector = false;
};

struct GetPropertyAttribute {
    GetPropertyAttribute(std::string name, bool once) : GetOnce(once), name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    bool GetOnce = false;
    int GetCount = 0;

private:
    std::string name_;
};

}  // namespace game
