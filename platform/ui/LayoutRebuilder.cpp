#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/CachedCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpareVectors.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

template <class I>
I* EnabledAs(Component* c) {
    I* i = CachedCast<I>(c);
    if (!i) return nullptr;
    if (const Behaviour* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) return nullptr;
    return i;
}

// The object's enabled components of interface I, listed before any is called (a call may add components), in a
// borrowed list: layout runs for every changed text and image each frame.
template <class I>
void Enabled(const GameObject* go, std::vector<I*>& out) {
    for (int k = 0, n = go->componentCount(); k < n; ++k)
        if (I* i = EnabledAs<I>(go->GetComponentAtIndex(k))) out.push_back(i);
}

// Measurement runs children first, so a group sees its children's sizes.
void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < rect->childCount(); ++i) Calculate(RectTransform::Of(rect->GetChild(i)), horizontal);
    ScratchVector<ILayoutElement*> elements;
    Enabled(rect->gameObject(), *elements);
    for (ILayoutElement* e : *elements)
        horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

// Control runs parents first: self controllers size the rectangle before groups place its children.
void Control(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    ScratchVector<ILayoutController*> scratch;
    std::vector<ILayoutController*>& controllers = *scratch;
    Enabled(rect->gameObject(), controllers);
    for (ILayoutController* c : controllers) {
        if (CachedCast<ILayoutSelfController>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
    for (ILayoutController* c : controllers) {
        if (!CachedCast<ILayoutSelfController>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
    for (int i = 0; i < rect->childCount(); ++i) Control(RectTransform::Of(rect->GetChild(i)), horizontal);
}

bool IsLayoutGroup(const Transform* t) {
    if (!t) return false;
    const GameObject* go = t->gameObject();
    for (int k = 0, n = go->componentCount(); k < n; ++k)
        if (EnabledAs<ILayoutGroup>(go->GetComponentAtIndex(k))) return true;
    return false;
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
