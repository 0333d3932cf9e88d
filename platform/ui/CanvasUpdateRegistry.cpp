#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/SpareVectors.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// Each queue has a number that changes whenever it is taken for processing or reset; an item remembers the
// number of the queue it went into, so queueing it again is a comparison instead of a search.
struct Queues {
    std::vector<Ref<RectTransform>> layout;
    std::vector<Ref<Graphic>> graphics;
    std::uint32_t layoutQueue = 1;
    std::uint32_t graphicsQueue = 1;
    bool rebuildingLayout = false;
};

Queues& queues() {
    static Queues q;
    return q;
}

// Takes the queue for processing, leaving a new empty one that keeps the old storage when it comes back.
template <class T>
std::vector<Ref<T>> TakeQueue(std::vector<Ref<T>>& queue, std::uint32_t& number) {
    std::vector<Ref<T>> taken;
    taken.swap(queue);
    ++number;
    return taken;
}

template <class T>
void ReturnStorage(std::vector<Ref<T>>& queue, std::vector<Ref<T>>& taken) {
    taken.clear();
    if (queue.empty() && queue.capacity() < taken.capacity()) queue.swap(taken);
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

// Shallowest first, keeping the queue's order among equals (as a stable sort would), in borrowed lists: a stable
// sort takes a buffer of its own each frame.
void SortByDepth(std::vector<Ref<RectTransform>>& roots) {
    if (roots.size() < 2) return;
    ScratchVector<std::pair<int, std::uint32_t>> keysScratch;
    std::vector<std::pair<int, std::uint32_t>>& keys = *keysScratch;
    for (std::size_t i = 0; i < roots.size(); ++i)
        keys.emplace_back(Depth(roots[i].get()), static_cast<std::uint32_t>(i));
    std::sort(keys.begin(), keys.end());
    ScratchVector<Ref<RectTransform>> sortedScratch;
    std::vector<Ref<RectTransform>>& sorted = *sortedScratch;
    for (const auto& key : keys) sorted.push_back(roots[key.second]);
    roots.swap(sorted);
}

}  // namespace

void CanvasUpdateRegistry::EnsureInstalled() {
    static const bool installed = [] {
        Runtime::AddSystem(
            FramePhase::Render, "ui.canvas", [] { Canvas::ForceUpdateCanvases(); }, -100);
        Runtime::AddResetHook([] {
            Queues& q = queues();
            q.layout.clear();
            q.graphics.clear();
            ++q.layoutQueue;
            ++q.graphicsQueue;
            q.rebuildingLayout = false;
        });
        return true;
    }();
    (void)installed;
}

void CanvasUpdateRegistry::RegisterLayoutRebuild(RectTransform* root) {
    if (!root) return;
    EnsureInstalled();
    Queues& q = queues();
    if (root->layoutQueuedIn_ == q.layoutQueue) return;
    root->layoutQueuedIn_ = q.layoutQueue;
    q.layout.emplace_back(root);
}

void CanvasUpdateRegistry::RegisterGraphicRebuild(Graphic* g) {
    if (!g) return;
    EnsureInstalled();
    Queues& q = queues();
    if (g->rebuildQueuedIn_ == q.graphicsQueue) return;
    g->rebuildQueuedIn_ = q.graphicsQueue;
    q.graphics.emplace_back(g);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return queues().rebuildingLayout;
}

void CanvasUpdateRegistry::PerformUpdate() {
    Queues& q = queues();
    LayoutGroup::MarkChangedGroups();
    // Parents first, so a nested root queued as well is laid out inside its settled parent.
    std::vector<Ref<RectTransform>> layout = TakeQueue(q.layout, q.layoutQueue);
    SortByDepth(layout);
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
    ReturnStorage(q.layout, layout);
    std::vector<Ref<Graphic>> graphics = TakeQueue(q.graphics, q.graphicsQueue);
    for (const Ref<Graphic>& g : graphics) {
        if (g && g->isActiveAndEnabled()) g->Rebuild();
    }
    ReturnStorage(q.graphics, graphics);
}

}  // namespace engine
