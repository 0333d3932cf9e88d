/*
 * Gathers the children a layout group places, notices when that set changes, and turns padding and
 * alignment into child positions. The horizontal measuring pass refills the child list and stores
 * a hash of the children as they stand. MarkChangedGroups later compares that hash with a fresh
 * one and marks the groups that differ. The placing helpers at the end write child rectangles as
 * insets from the left or top edge.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpareVectors.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutGroup)

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding_);
    t.Field("childAlignment", &LayoutGroup::childAlignment_);
}

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(this);
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Clears before anything else, so a group without a rect transform ends with an empty list, not
// the last pass's children.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (int i = 0; i < rt->childCount(); ++i) {
        RectTransform* child = RectTransform::Of(rt->GetChild(i));
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        for (Component* c : child->gameObject()->GetComponents<Component>()) {
            const auto* ignorer = CachedCast<const ILayoutIgnorer>(c);
            const Behaviour* b = c->AsBehaviour();
            // One willing ignorer is enough to leave the child out; a disabled behaviour gets no
            // say.
            if (ignorer && (!b || b->isActiveAndEnabled()) && ignorer->ignoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(child);
    }
    signature_ = ChildSignature();
}

// Each step multiplies after the xor, so the order of siblings counts as well as their ids and
// active flags. Sizes and ignoreLayout() are not part of it.
std::uint64_t LayoutGroup::ChildSignature() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return 0;
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(rt->childCount()));
    for (int i = 0; i < rt->childCount(); ++i) {
        const Transform* c = rt->GetChild(i);
        mix(static_cast<std::uint64_t>(c->GetInstanceID()));
        mix(c->gameObject()->activeSelf() ? 1 : 0);
    }
    return h;
}

void LayoutGroup::MarkChangedGroups() {
    ScratchVector<LayoutGroup*> groups;
    FindObjectsOfType(false, *groups);
    for (LayoutGroup* g : *groups) {
        // Marking leaves signature_ alone; it catches up in CalculateLayoutInputHorizontal, so a
        // group keeps being marked until it is measured again.
        if (g->isActiveAndEnabled() && g->ChildSignature() != g->signature_) g->SetDirty();
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Alignments run row by row, three to a row: the column places along x, the row along y.
    const int a = static_cast<int>(childAlignment_);
    // Value 5 gives column 2 and row 1: 1.0 along x, 0.5 along y.
    const int column = a % 3;
    const int row = a / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

// With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80; centred,
// the content starts at 10 + 40 = 50. Content that is too large makes the surplus negative, so a
// centred start moves out past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    // The y position counts downwards from the top. The call also moves both of the child's
    // anchors on this axis to that edge.
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
