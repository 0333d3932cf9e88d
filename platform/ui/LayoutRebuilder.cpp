#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

template <class I>
std::vector<I*> Enabled(const GameObject* go) {
    std::vector<I*> out;
    for (Component* c : go->GetComponents<Component>()) {
        I* i = CachedCast<I>(c);
        if (!i) continue;
        if (const Behaviour* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        out.push_back(i);
    }
    return out;
}

// Measurement runs children first, so a group sees its children's sizes.
void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < rect->childCount(); ++i) Calculate(RectTransform::Of(rect->GetChild(i)), horizontal);
    for (ILayoutElement* e : Enabled<ILayoutElement>(rect->gameObject())) {
        horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
    }
}

// Control runs parents first: self controllers size the rectangle before groups place its children.
void Control(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(rect->gameObject());
    for (ILayoutController* c : controllers) {
        if (CachedCast<ILayoutSelfController>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
    for (ILayoutController* c : controllers) {
        if (!CachedCast<ILayoutSelfController>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
    for (int i = 0; i < rect->childCount(); ++i) Control(RectTransform::Of(rect->GetChild(i)), horizontal);
}

bool IsLayoutGroup(const Transform* t) {
    return t && !Enabled<ILayoutGroup>(t->gameObject()).empty();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    Calculate(rect, true);
    Control(rect, true);
    Calculate(rect, false);
    Control(rect, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    for (Transform* t = rect->parent(); IsLayoutGroup(t); t = t->parent()) {
        if (RectTransform* r = RectTransform::Of(t)) root = r;
    }
    CanvasUpdateRegistry::RegisterLayoutRebuild(root);
}

}  // namespace engine
