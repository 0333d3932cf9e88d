#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

struct Queues {
    std::vector<Ref<RectTransform>> layout;
    std::vector<Ref<Graphic>> graphics;
    bool rebuildingLayout = false;
};

Queues& queues() {
    static Queues q;
    return q;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    Ref<T> ref(item);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

}  // namespace

void CanvasUpdateRegistry::EnsureInstalled() {
    static const bool installed = [] {
        Runtime::AddSystem(
            FramePhase::Render, "ui.canvas", [] { Canvas::ForceUpdateCanvases(); }, -100);
        Runtime::AddResetHook([] {
            queues().layout.clear();
            queues().graphics.clear();
            queues().rebuildingLayout = false;
        });
        return true;
    }();
    (void)installed;
}

void CanvasUpdateRegistry::RegisterLayoutRebuild(RectTransform* root) {
    if (!root) return;
    EnsureInstalled();
    AddOnce(queues().layout, root);
}

void CanvasUpdateRegistry::RegisterGraphicRebuild(Graphic* g) {
    if (!g) return;
    EnsureInstalled();
    AddOnce(queues().graphics, g);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return queues().rebuildingLayout;
}

void CanvasUpdateRegistry::PerformUpdate() {
    Queues& q = queues();
    LayoutGroup::MarkChangedGroups();
    // Parents first, so a nested root queued as well is laid out inside its settled parent.
    std::vector<Ref<RectTransform>> layout;
    layout.swap(q.layout);
    std::stable_sort(layout.begin(), layout.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        return Depth(a.get()) < Depth(b.get());
    });
    {
        // Layout elements and controllers may be game code: one that throws skips its root, and the flag is
        // cleared on every way out.
        ScopedFlag rebuilding(q.rebuildingLayout);
        for (const Ref<RectTransform>& r : layout) {
            if (r)
                GameCall::Run(r.get(), "layout rebuild",
                              [&r] { LayoutRebuilder::ForceRebuildLayoutImmediate(r.get()); });
        }
    }
    std::vector<Ref<Graphic>> graphics;
    graphics.swap(q.graphics);
    for (const Ref<Graphic>& g : graphics) {
        if (g && g->isActiveAndEnabled()) g->Rebuild();
    }
}

}  // namespace engine
