#include "framework/pool/ObjectPool.h"

#include "framework/pool/PoolObjectAutoDestory.h"

#include <algorithm>

namespace game {

namespace {

void PrefetchLines(const void* p, int lines) {
    const auto* c = static_cast<const char*>(p);
    for (int k = 0; k < lines; ++k) __builtin_prefetch(c + 64 * k);
}

}  // namespace

engine::Ref<engine::GameObject> ObjectPool::GetPoolObject(engine::Ref<PoolObjectAutoDestory>* mark) {
    if (mObjPool_.empty()) return nullptr;
    engine::Ref<engine::GameObject> top = mObjPool_.back();
    if (mark) *mark = mPlaces_.back().mark;
    mObjPool_.pop_back();
    mPlaces_.pop_back();
    return top;
}

void ObjectPool::StorePoolObject(const engine::Ref<engine::GameObject>& go, PoolObjectAutoDestory* mark) {
    Place place;
    place.mark = mark;
    if (const engine::GameObject* g = go.get()) {
        place.object = g;
        place.slot = engine::detail::SlotOf(g);
        const int n = std::min(g->componentCount(), Place::kParts);
        for (int i = 0; i < n; ++i) place.parts[static_cast<std::size_t>(i)] = g->GetComponentAtIndex(i);
    }
    mObjPool_.push_back(go);
    mPlaces_.push_back(place);
}

void ObjectPool::PrefetchNextTakes() const {
    // A take walks an idle instance's object, transform and components, untouched since it was stored and
    // scattered over the heap, each reached through the one before. Their addresses are kept, so the instance
    // a few takes ahead loads while this one is activated and placed.
    constexpr std::size_t kAhead = 3;
    if (mPlaces_.size() <= kAhead) return;
    const Place& p = mPlaces_[mPlaces_.size() - 1 - kAhead];
    if (!p.object) return;
    PrefetchLines(p.object, 3);
    // The handle slots of the object and of the components made with it, which follow it in the table.
    if (p.slot < engine::detail::g_slots.size()) PrefetchLines(&engine::detail::g_slots[p.slot], 2);
    for (const engine::Component* part : p.parts) {
        if (!part) break;
        PrefetchLines(part, 3);
    }
}

}  // namespace game
