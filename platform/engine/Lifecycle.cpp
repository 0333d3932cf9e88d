#include "platform/engine/Lifecycle.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
    int order;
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

std::vector<Ref<Behaviour>> BehavioursOf(const std::vector<GameObject*>& objs) {
    std::vector<Ref<Behaviour>> out;
    for (GameObject* g : objs)
        for (Behaviour* b : g->GetComponents<Behaviour>()) out.emplace_back(b);
    return out;
}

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
    Ref<Behaviour> keep(b);
    GameObject* g = b->gameObject();
    if (Dying(b) || !g->activeInHierarchy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
        if (!keep || Dying(b) || !g->activeInHierarchy()) return;
    }
    if (b->enabled_ && !b->engineEnabled_) Enable(b);
}

void Lifecycle::ActivateRoots(const std::vector<GameObject*>& roots, bool sorted) {
    ObjectStore::Scope scope;
    std::vector<GameObject*> objs;
    for (GameObject* r : roots) CollectActivating(r, objs);
    // Flags first: every object of the tree is active when the first Awake runs.
    for (GameObject* g : objs) g->activeInHierarchy_ = true;
    std::vector<Ref<Behaviour>> list = BehavioursOf(objs);
    if (sorted)
        std::stable_sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            return a->executionOrder() < b->executionOrder();
        });
    for (auto& r : list)
        if (Behaviour* b = r.get()) ActivateComponent(b);
}

void Lifecycle::ActivateTree(GameObject* root, bool sorted) {
    ActivateRoots({root}, sorted);
}

void Lifecycle::DeactivateTree(GameObject* root) {
    ObjectStore::Scope scope;
    std::vector<GameObject*> objs;
    CollectDeactivating(root, objs);
    for (GameObject* g : objs) g->activeInHierarchy_ = false;
    for (auto& r : BehavioursOf(objs)) {
        Behaviour* b = r.get();
        if (!b) continue;
        Routines::StopAll(b);
        if (b->engineEnabled_) Disable(b);
    }
}

void Lifecycle::Enable(Behaviour* b) {
    ObjectStore::Scope scope;
    b->engineEnabled_ = true;
    if (b->enableSeq_ == 0) b->enableSeq_ = ++L().nextSeq;
    AddToList(b);
    if (!b->started_) QueueStart(b);
    b->OnEnable();
}

void Lifecycle::Disable(Behaviour* b) {
    ObjectStore::Scope scope;
    b->engineEnabled_ = false;
    RemoveFromList(b);
    b->OnDisable();
}

void Lifecycle::DisableForDestroy(Behaviour* b) {
    Routines::StopAll(b);
    if (b->engineEnabled_) Disable(b);
}

void Lifecycle::CallOnDestroy(Behaviour* b) {
    Routines::StopAll(b);
    if (b->awoken_) b->OnDestroy();
}

void Lifecycle::AddToList(Behaviour* b) {
    LifecycleState& s = L();
    if (!b->frameCalls_) return;
    b->listed_ = true;
    if (b->hasEntry_) return;
    b->hasEntry_ = true;
    Entry e{b->executionOrder(), b->enableSeq_, b};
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
    Entry key{b->executionOrder(), b->enableSeq_, b};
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

void Lifecycle::Iterate(void (*call)(Behaviour*)) {
    LifecycleState& s = L();
    ObjectStore::Scope scope;
    ++s.iterating;
    const size_t n = s.list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = s.list[i].behaviour;
        if (b && b->listed_ && b->started_ && !Dying(b)) call(b);
    }
    --s.iterating;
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
            b->Start();
        }
    }
}

void Lifecycle::RunFixedUpdate() {
    Iterate([](Behaviour* b) { b->FixedUpdate(); });
}
void Lifecycle::RunUpdate() {
    Iterate([](Behaviour* b) { b->Update(); });
}
void Lifecycle::RunLateUpdate() {
    Iterate([](Behaviour* b) { b->LateUpdate(); });
}

void Lifecycle::Broadcast(const std::function<void(Behaviour*)>& fn) {
    ObjectStore::Scope scope;
    std::vector<Ref<Behaviour>> list;
    for (Object* o : ObjectStore::AllObjects())
        if (auto* b = dynamic_cast<Behaviour*>(o); b && b->awoken_ && !Dying(b)) list.emplace_back(b);
    for (auto& r : list)
        if (Behaviour* b = r.get()) fn(b);
}

void Lifecycle::Internal_Reset() {
    LifecycleState& s = L();
    s.list.clear();
    s.pending.clear();
    s.startQueue.clear();
    s.stale = false;
}

std::size_t Lifecycle::UpdateListSize() {
    return L().list.size();
}

}  // namespace engine
