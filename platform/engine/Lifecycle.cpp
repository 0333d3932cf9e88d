#include "platform/engine/Lifecycle.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpareVectors.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
    int order;
    std::uint8_t emptyHooks;  // the type's, so a pass skips what it has nothing to call on unread
    std::uint64_t seq;
    Behaviour* behaviour;  // null once forgotten
};

bool EntryLess(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
}

struct LifecycleState {
    std::vector<Entry> list;     // sorted by (execution order, first enabling)
    std::vector<Entry> pending;  // enabled while the list is walked
    int iterating = 0;
    bool stale = false;  // entries to compact
    std::uint64_t nextSeq = 0;
    std::vector<Ref<Behaviour>> startQueue;
};

LifecycleState& L() {
    static LifecycleState s;
    return s;
}

bool Dying(const Object* o) {
    return ObjectStore::IsDestroying(o);
}

// Counts a walk of the update list; cleared on every way out.
class Walking {
public:
    explicit Walking(LifecycleState& s) : s_(s) { ++s_.iterating; }
    ~Walking() {
        if (s_.iterating > 0) --s_.iterating;
    }
    Walking(const Walking&) = delete;
    Walking& operator=(const Walking&) = delete;

private:
    LifecycleState& s_;
};

void CollectActivating(GameObject* g, std::vector<GameObject*>& out) {
    if (!g->activeSelf() || g->activeInHierarchy()) return;
    out.push_back(g);
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectActivating(t->GetChild(i)->gameObject(), out);
}

void CollectDeactivating(GameObject* g, std::vector<GameObject*>& out) {
    if (!g->activeInHierarchy()) return;
    out.push_back(g);
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectDeactivating(t->GetChild(i)->gameObject(), out);
}

// Whether a behaviour listed at the start of a walk still has its handle: inside an ObjectStore::Scope a
// destroyed object keeps its memory and only loses its slot, so a walk lists plain pointers and checks each.
bool StillListed(const Behaviour* b) {
    return detail::SlotOf(b) != 0;
}

template <class Fn>
void EachBehaviour(const GameObject* g, Fn&& fn) {
    for (int i = 0, n = g->componentCount(); i < n; ++i)
        if (Behaviour* b = g->GetComponentAtIndex(i)->AsBehaviour()) fn(b);
}

void BehavioursOf(const std::vector<GameObject*>& objs, std::vector<Behaviour*>& out) {
    for (GameObject* g : objs) EachBehaviour(g, [&out](Behaviour* b) { out.push_back(b); });
}

// A childless object's behaviours fit on the stack: pooled things (a bullet, an effect) are activated and
// deactivated thousands of times a second, and a walk over one object borrows no lists.
constexpr int kFewComponents = 16;

int SnapshotBehaviours(const GameObject* g, Behaviour* (&out)[kFewComponents]) {
    // The transform is no behaviour: its object is not loaded to be told so.
    const Component* transform = g->transform();
    int n = 0;
    for (int i = 0, count = g->componentCount(); i < count; ++i) {
        const Component* c = g->GetComponentAtIndex(i);
        if (c == transform) continue;
        if (Behaviour* b = c->AsBehaviour()) out[n++] = b;
    }
    return n;
}

bool IsLoneObject(const GameObject* g) {
    return g->transform()->childCount() == 0 && g->componentCount() <= kFewComponents;
}

// Activation walks borrow their vectors, so a pooled object's activation allocates nothing once warm; walks nest
// (an OnEnable may activate another tree), each takes its own.
template <class T>
using Scratch = ScratchVector<T>;

}  // namespace

bool Lifecycle::ComputeActive(const GameObject* g) {
    if (!g->activeSelf()) return false;
    if (const GameObject* p = Component::ParentObject(g)) return p->activeInHierarchy();
    const Scene* s = g->scene();
    return s && s->activated_;
}

void Lifecycle::OnAttached(Behaviour* b) {
    ActivateComponent(b);
}

void Lifecycle::ActivateComponent(Behaviour* b) {
    ObjectStore::Scope scope;
    ActivateInScope(b);
}

// The caller holds an ObjectStore::Scope, so `b` keeps its memory whatever its hooks destroy.
void Lifecycle::ActivateInScope(Behaviour* b) {
    GameObject* g = b->gameObject();
    if (b->faulted_ || Dying(b) || !g->activeInHierarchy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        if (!GameCall::Run(b, "Awake", [b] { b->Awake(); })) {
            // Half made: it stays on its object but gets no further hook.
            if (StillListed(b)) {
                b->faulted_ = true;
                Routines::StopAll(b);
            }
            return;
        }
        if (!StillListed(b) || Dying(b) || !g->activeInHierarchy()) return;
    }
    if (b->enabled_ && !b->engineEnabled_ && !b->faulted_) EnableInScope(b);
}

void Lifecycle::ActivateRoots(std::span<GameObject* const> roots, bool sorted) {
    ObjectStore::Scope scope;
    const auto activate = [](std::span<Behaviour* const> list) {
        for (Behaviour* b : list)
            if (StillListed(b)) ActivateInScope(b);
    };
    if (roots.size() == 1 && !sorted && IsLoneObject(roots[0])) {
        GameObject* g = roots[0];
        if (!g->activeSelf() || g->activeInHierarchy()) return;
        g->activeInHierarchy_ = true;
        Behaviour* few[kFewComponents];
        activate(std::span(few, static_cast<std::size_t>(SnapshotBehaviours(g, few))));
        return;
    }
    Scratch<GameObject*> objsScratch;
    std::vector<GameObject*>& objs = *objsScratch;
    for (GameObject* r : roots) CollectActivating(r, objs);
    // Flags first: every object of the tree is active when the first Awake runs.
    for (GameObject* g : objs) g->activeInHierarchy_ = true;
    Scratch<Behaviour*> listScratch;
    std::vector<Behaviour*>& list = *listScratch;
    BehavioursOf(objs, list);
    if (sorted)
        std::stable_sort(list.begin(), list.end(), [](const Behaviour* a, const Behaviour* b) {
            return a->executionOrder() < b->executionOrder();
        });
    activate(list);
}

void Lifecycle::ActivateTree(GameObject* root, bool sorted) {
    ActivateRoots(std::span<GameObject* const>(&root, 1), sorted);
}

void Lifecycle::DeactivateTree(GameObject* root) {
    ObjectStore::Scope scope;
    const auto deactivate = [](std::span<Behaviour* const> list) {
        for (Behaviour* b : list) {
            if (!StillListed(b)) continue;
            Routines::StopAll(b);
            if (b->engineEnabled_) DisableInScope(b);
        }
    };
    if (IsLoneObject(root)) {
        if (!root->activeInHierarchy()) return;
        root->activeInHierarchy_ = false;
        Behaviour* few[kFewComponents];
        deactivate(std::span(few, static_cast<std::size_t>(SnapshotBehaviours(root, few))));
        return;
    }
    Scratch<GameObject*> objsScratch;
    std::vector<GameObject*>& objs = *objsScratch;
    CollectDeactivating(root, objs);
    for (GameObject* g : objs) g->activeInHierarchy_ = false;
    Scratch<Behaviour*> listScratch;
    std::vector<Behaviour*>& list = *listScratch;
    BehavioursOf(objs, list);
    deactivate(list);
}

void Lifecycle::Enable(Behaviour* b) {
    if (b->faulted_) return;
    ObjectStore::Scope scope;
    EnableInScope(b);
}

void Lifecycle::EnableInScope(Behaviour* b) {
    b->engineEnabled_ = true;
    if (b->enableSeq_ == 0) b->enableSeq_ = ++L().nextSeq;
    AddToList(b);
    if (!b->started_) QueueStart(b);
    GameCall::Run(b, "OnEnable", [b] { b->OnEnable(); });
}

void Lifecycle::Disable(Behaviour* b) {
    ObjectStore::Scope scope;
    DisableInScope(b);
}

void Lifecycle::DisableInScope(Behaviour* b) {
    b->engineEnabled_ = false;
    RemoveFromList(b);
    GameCall::Run(b, "OnDisable", [b] { b->OnDisable(); });
}

void Lifecycle::DisableForDestroy(Behaviour* b) {
    Routines::StopAll(b);
    if (b->engineEnabled_) Disable(b);
}

void Lifecycle::CallOnDestroy(Behaviour* b) {
    Routines::StopAll(b);
    if (b->awoken_ && !b->faulted_) GameCall::Run(b, "OnDestroy", [b] { b->OnDestroy(); });
}

void Lifecycle::AddToList(Behaviour* b) {
    LifecycleState& s = L();
    if (!b->frameCalls_) return;
    // A type with no frame hook of its own never enters: pooled things come by the thousand.
    b->executionOrder();
    if (b->emptyHooks_ == TypeInfo::kAllFrameHooksEmpty) {
        b->frameCalls_ = false;
        return;
    }
    b->listed_ = true;
    if (b->hasEntry_) return;
    b->hasEntry_ = true;
    Entry e{b->executionOrder(), b->emptyHooks_, b->enableSeq_, b};
    if (s.iterating > 0) {
        s.pending.push_back(e);
        return;
    }
    s.list.insert(std::upper_bound(s.list.begin(), s.list.end(), e, EntryLess), e);
}

void Lifecycle::RemoveFromList(Behaviour* b) {
    // The entry stays (skipped while unlisted): re-enabling is O(1) and keeps the place of
    // the first enabling. Only entries of freed behaviours are compacted away.
    b->listed_ = false;
}

void Lifecycle::Forget(Behaviour* b) {
    LifecycleState& s = L();
    b->listed_ = false;
    if (!b->hasEntry_) return;
    b->hasEntry_ = false;
    Entry key{b->executionOrder(), b->emptyHooks_, b->enableSeq_, b};
    auto it = std::lower_bound(s.list.begin(), s.list.end(), key, EntryLess);
    if (it != s.list.end() && it->behaviour == b) {
        it->behaviour = nullptr;
        s.stale = true;
        return;
    }
    for (Entry& e : s.pending)
        if (e.behaviour == b) e.behaviour = nullptr;
}

void Lifecycle::Compact() {
    LifecycleState& s = L();
    if (s.iterating > 0) return;
    if (!s.pending.empty()) {
        std::erase_if(s.pending, [](const Entry& e) { return e.behaviour == nullptr; });
        std::sort(s.pending.begin(), s.pending.end(), EntryLess);
        const auto mid = static_cast<std::ptrdiff_t>(s.list.size());
        s.list.insert(s.list.end(), s.pending.begin(), s.pending.end());
        std::inplace_merge(s.list.begin(), s.list.begin() + mid, s.list.end(), EntryLess);
        s.pending.clear();
    }
    if (s.stale) {
        std::erase_if(s.list, [](const Entry& e) { return e.behaviour == nullptr; });
        s.stale = false;
    }
}

void Lifecycle::Iterate(std::string_view hook, std::uint8_t emptyBit, void (*call)(Behaviour*)) {
    LifecycleState& s = L();
    ObjectStore::Scope scope;
    {
        Walking walking(s);
        const size_t n = s.list.size();
        for (size_t i = 0; i < n; ++i) {
            const Entry& e = s.list[i];
            Behaviour* b = e.behaviour;
            if (!b || (e.emptyHooks & emptyBit) || !b->listed_ || !b->started_ || Dying(b)) continue;
            GameCall::Run(b, hook, [call, b] { call(b); });
        }
    }
    Compact();
}

void Lifecycle::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    L().startQueue.emplace_back(b);
}

void Lifecycle::RunStarts() {
    LifecycleState& s = L();
    ObjectStore::Scope scope;
    // Behaviours enabled during this step start in it too.
    while (!s.startQueue.empty()) {
        std::vector<Ref<Behaviour>> batch = std::move(s.startQueue);
        s.startQueue.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            const int oa = a ? a->executionOrder() : 0;
            const int ob = b ? b->executionOrder() : 0;
            return oa < ob;
        });
        for (auto& r : batch) {
            Behaviour* b = r.get();
            if (!b) continue;
            b->startQueued_ = false;
            // A behaviour disabled meanwhile waits: it queues again on its next OnEnable.
            if (b->started_ || !b->engineEnabled_ || Dying(b)) continue;
            b->started_ = true;
            GameCall::Run(b, "Start", [b] { b->Start(); });
        }
    }
}

void Lifecycle::RunFixedUpdate() {
    Iterate("FixedUpdate", TypeInfo::kEmptyFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
}
void Lifecycle::RunUpdate() {
    Iterate("Update", TypeInfo::kEmptyUpdate, [](Behaviour* b) { b->Update(); });
}
void Lifecycle::RunLateUpdate() {
    Iterate("LateUpdate", TypeInfo::kEmptyLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
}

void Lifecycle::Broadcast(std::string_view hook, const std::function<void(Behaviour*)>& fn) {
    ObjectStore::Scope scope;
    std::vector<Ref<Behaviour>> list;
    for (Behaviour* b : Object::FindObjectsOfTypeAll<Behaviour>())
        if (b->awoken_ && !b->faulted_ && !Dying(b)) list.emplace_back(b);
    for (auto& r : list)
        if (Behaviour* b = r.get()) GameCall::Run(b, hook, [&fn, b] { fn(b); });
}

void Lifecycle::Internal_Reset() {
    LifecycleState& s = L();
    s.iterating = 0;
    s.list.clear();
    s.pending.clear();
    s.startQueue.clear();
    s.stale = false;
}

std::size_t Lifecycle::UpdateListSize() {
    return L().list.size();
}

}  // namespace engine
