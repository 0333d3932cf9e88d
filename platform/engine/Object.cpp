#include "platform/engine/Object.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SerialContext.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

struct Delayed {
    Ref<Object> target;
    double due;
};

using IdEntry = std::pair<int, Object*>;

// Entries in id order; a freed object leaves a null entry until enough have gathered to compact.
struct IdList {
    std::vector<IdEntry> entries;
    std::size_t dead = 0;

    void Remove(const Object* o, int id) {
        auto it =
            std::lower_bound(entries.begin(), entries.end(), id, [](const IdEntry& e, int v) { return e.first < v; });
        if (it == entries.end() || it->second != o) return;
        it->second = nullptr;
        if (++dead * 2 > entries.size()) {
            std::erase_if(entries, [](const IdEntry& e) { return e.second == nullptr; });
            dead = 0;
        }
    }
    Object* AnyLive() const {
        for (const IdEntry& e : entries)
            if (e.second) return e.second;
        return nullptr;
    }
};

enum class OwnerKind : std::uint8_t { None, Self, Component };

// Registered objects by address, for the liveness check on pointers that may be stale. Open addressing with
// linear probing: registering and unregistering the thousands of bullets and texts that come and go allocate
// nothing and touch one slot run, where a node set allocated and chased a node each.
class AddressSet {
public:
    bool contains(const Object* p) const {
        if (slots_.empty()) return false;
        for (std::size_t i = Home(p);; i = (i + 1) & mask_) {
            if (slots_[i] == p) return true;
            if (slots_[i] == nullptr) return false;
        }
    }
    void insert(const Object* p) {
        if ((used_ + 1) * 10 > slots_.size() * 7) Rebuild();
        std::size_t free = npos;
        std::size_t i = Home(p);
        for (;; i = (i + 1) & mask_) {
            const Object* s = slots_[i];
            if (s == p) return;
            if (s == nullptr) break;
            if (s == Gone() && free == npos) free = i;
        }
        if (free == npos) {
            free = i;
            ++used_;
        }
        slots_[free] = p;
        ++size_;
    }
    void erase(const Object* p) {
        if (slots_.empty()) return;
        for (std::size_t i = Home(p);; i = (i + 1) & mask_) {
            if (slots_[i] == nullptr) return;
            if (slots_[i] == p) {
                slots_[i] = Gone();
                --size_;
                return;
            }
        }
    }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t npos = ~std::size_t{0};
    // The mark of an emptied slot that probes walk past: the address of a byte no object shares, never read.
    static const Object* Gone() {
        alignas(16) static const unsigned char mark = 0;
        return reinterpret_cast<const Object*>(&mark);
    }
    // The address itself, less its always-zero low bits: objects made together (a template's tree) sit near
    // each other in memory and so in the table, and a burst of registrations walks warm lines.
    std::size_t Home(const Object* p) const {
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(p) >> 4) & mask_;
    }
    // Rebuilt when live and emptied slots fill seven tenths: doubled while more than half is live, else the
    // emptied marks are cleared at the same size.
    void Rebuild() {
        std::size_t capacity = slots_.empty() ? 1024 : slots_.size();
        while ((size_ + 1) * 2 > capacity) capacity *= 2;
        std::vector<const Object*> old(capacity, nullptr);
        old.swap(slots_);
        mask_ = capacity - 1;
        size_ = 0;
        used_ = 0;
        for (const Object* p : old)
            if (p != nullptr && p != Gone()) {
                std::size_t i = Home(p);
                while (slots_[i] != nullptr) i = (i + 1) & mask_;
                slots_[i] = p;
                ++size_;
                ++used_;
            }
    }

    std::vector<const Object*> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
    std::size_t used_ = 0;  // live and emptied slots: what a probe may have to walk
};

// The objects of one searched type (every complete type that is one), in id order.
struct SearchIndex {
    void* (*partOf)(Object*) = nullptr;
    std::vector<detail::Found> found;
    std::size_t dead = 0;

    void Remove(int id) {
        auto it =
            std::lower_bound(found.begin(), found.end(), id, [](const detail::Found& f, int v) { return f.id < v; });
        if (it == found.end() || it->id != id || !it->object) return;
        it->object = nullptr;
        if (++dead * 2 > found.size()) {
            std::erase_if(found, [](const detail::Found& f) { return f.object == nullptr; });
            dead = 0;
        }
    }
};

// The objects of one complete type. Whether it is a searched type is decided by casting one of its objects; a
// list with no object when its searched type came is decided with the next object filed.
struct TypeList {
    IdList objects;
    OwnerKind owner = OwnerKind::None;  // how a scene search finds its objects' GameObject
    struct Member {
        std::uint32_t index;
        std::ptrdiff_t offset;  // from the object to its part of the searched type
    };
    std::vector<Member> in;
    std::vector<std::uint32_t> undecided;
};

OwnerKind OwnerKindOf(const Object* o) {
    if (dynamic_cast<const GameObject*>(o)) return OwnerKind::Self;
    return dynamic_cast<const Component*>(o) ? OwnerKind::Component : OwnerKind::None;
}

struct StoreState {
    int nextId = 0;
    std::vector<std::uint32_t> freeSlots;
    AddressSet live;
    // Ids are handed out as objects register, so appending keeps these in id order.
    IdList byId;
    // By complete type, and in the index of each searched type it is one of. An object is filed at the first
    // search after it registered (a constructor is over by then), so every filed object is older than every
    // unfiled one and appending keeps each list and index in id order.
    IdList unfiled;
    std::vector<TypeList> byType;
    // Keyed by the type's record, not its name: two records of one type (never in one binary) would only make
    // two lists, each decided on its own.
    std::unordered_map<const std::type_info*, std::uint32_t> listOfType;
    std::vector<SearchIndex> indexes;
    std::deque<Ref<Object>> queue;  // deferred to the destruction step
    std::vector<Delayed> delayed;   // after scaled seconds
    int destroyDepth = 0;           // engine callbacks and destructions on the stack
    std::vector<Object*> pendingFree;
    std::vector<std::unique_ptr<Component>> pendingComponents;
};

StoreState& S() {
    // Never destroyed: objects alive when the process ends stay reachable from here (no leak report, no
    // destructor running after the statics it would touch).
    static StoreState* s = new StoreState;
    return *s;
}

}  // namespace

namespace detail {
std::uint32_t SlotOf(const Object* o) {
    return o->slot_;
}
int IdOf(const Object* o) {
    return o->id_;
}
}  // namespace detail

Object::Object() {
    ObjectStore::Register(this);
}

Object::~Object() {
    if (slot_ != 0) ObjectStore::Unregister(this);
}

std::string Object::ToString() const {
    return name();
}

void Object::Destroy(Object* obj, double delay) {
    ObjectStore::QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    ObjectStore::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || obj->IsBeingDestroyed()) return;
    GameObject* g = dynamic_cast<GameObject*>(obj);
    if (auto* c = dynamic_cast<Component*>(obj)) g = c->gameObject();
    if (!g) return;  // assets live outside scenes already
    if (g->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    SceneManager::MoveGameObjectToScene(g, SceneManager::DontDestroyOnLoadScene());
}

std::span<const detail::Found> Object::Indexed(detail::SearchedType& searched) {
    return ObjectStore::Indexed(searched);
}

bool Object::Searchable(const Object* o, bool includeInactive) {
    // Searches see filed objects only; their list knows what they are without a cast each.
    const OwnerKind kind =
        o->typeBucket_ >= 0 ? S().byType[static_cast<std::size_t>(o->typeBucket_)].owner : OwnerKindOf(o);
    const GameObject* g = kind == OwnerKind::Self        ? static_cast<const GameObject*>(o)
                          : kind == OwnerKind::Component ? static_cast<const Component*>(o)->gameObject()
                                                         : nullptr;
    if (!g || !g->scene()) return false;  // assets and templates
    if (o->destroyState_ == DestroyState::Destroying) return false;
    return includeInactive || g->activeInHierarchy();
}

namespace {

// The clone's copy of `original`, found through the clone's remap table: a component
// whose type could not be copied has no copy, and the rest keep their identity.
Component* CloneAndFind(const Component* original, Transform* parent, const Template::Placement& placement) {
    if (!original) return nullptr;
    CopyContext map;
    if (!Template::Clone(original->gameObject(), parent, placement, &map)) return nullptr;
    const auto it = map.remap.find(original);
    if (it != map.remap.end()) return static_cast<Component*>(it->second);
    Log::Errorf("Instantiate: the component to clone on \"{}\" could not be copied", original->name());
    return nullptr;
}

}  // namespace

Component* Object::InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays) {
    Template::Placement p;
    if (worldPositionStays) p.mode = Template::Placement::Mode::KeepWorld;
    return CloneAndFind(original, parent, p);
}

Component* Object::InstantiateComponent(const Component* original, const Vector3& position, const Quaternion& rotation,
                                        Transform* parent) {
    return CloneAndFind(original, parent, {Template::Placement::Mode::Explicit, position, rotation});
}

GameObject* Object::Instantiate(const Ref<GameObject>& original, Transform* parent, bool worldPositionStays) {
    return Instantiate(original.get(), parent, worldPositionStays);
}

GameObject* Object::Instantiate(const Ref<GameObject>& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return Instantiate(original.get(), position, rotation, parent);
}

bool IsAlive(const Object* obj) {
    return obj && ObjectStore::IsLive(obj);
}

// ---- ObjectStore ----

void ObjectStore::Register(Object* o) {
    StoreState& s = S();
    o->id_ = ++s.nextId;
    if (s.freeSlots.empty()) {
        o->slot_ = static_cast<std::uint32_t>(detail::g_slots.size());
        detail::g_slots.push_back({o, o->id_});
    } else {
        o->slot_ = s.freeSlots.back();
        s.freeSlots.pop_back();
        detail::g_slots[o->slot_] = {o, o->id_};
    }
    s.live.insert(o);
    s.byId.entries.emplace_back(o->id_, o);
    s.unfiled.entries.emplace_back(o->id_, o);
}

void ObjectStore::Unregister(Object* o) {
    StoreState& s = S();
    if (o->slot_ == 0) return;
    detail::g_slots[o->slot_] = {};
    s.freeSlots.push_back(o->slot_);
    o->slot_ = 0;
    s.live.erase(o);
    s.byId.Remove(o, o->id_);
    if (o->typeBucket_ < 0) {
        s.unfiled.Remove(o, o->id_);
        return;
    }
    TypeList& list = s.byType[static_cast<std::size_t>(o->typeBucket_)];
    list.objects.Remove(o, o->id_);
    for (const TypeList::Member& m : list.in) s.indexes[m.index].Remove(o->id_);
}

namespace {

// Whether the complete type of `sample` (one of `list`'s objects) is one the index searches for.
void Decide(TypeList& list, std::uint32_t index, Object* sample) {
    if (void* part = S().indexes[index].partOf(sample))
        list.in.push_back({index, static_cast<char*>(part) - reinterpret_cast<char*>(sample)});
}

}  // namespace

void ObjectStore::FileNewObjects() {
    StoreState& s = S();
    for (const IdEntry& e : s.unfiled.entries) {
        Object* o = e.second;
        if (!o) continue;
        auto [it, added] = s.listOfType.try_emplace(&typeid(*o), 0);
        if (added) {
            it->second = static_cast<std::uint32_t>(s.byType.size());
            TypeList& fresh = s.byType.emplace_back();
            fresh.owner = OwnerKindOf(o);
            for (std::uint32_t i = 0; i < s.indexes.size(); ++i) fresh.undecided.push_back(i);
        }
        TypeList& list = s.byType[it->second];
        for (std::uint32_t index : list.undecided) Decide(list, index, o);
        list.undecided.clear();
        o->typeBucket_ = static_cast<std::int32_t>(it->second);
        list.objects.entries.push_back(e);
        for (const TypeList::Member& m : list.in)
            s.indexes[m.index].found.push_back({o, reinterpret_cast<char*>(o) + m.offset, e.first});
    }
    s.unfiled = {};
}

std::span<const detail::Found> ObjectStore::Indexed(detail::SearchedType& searched) {
    StoreState& s = S();
    FileNewObjects();
    if (searched.index < 0) {
        const auto index = static_cast<std::uint32_t>(s.indexes.size());
        searched.index = static_cast<std::int32_t>(index);
        SearchIndex& fresh = s.indexes.emplace_back();
        fresh.partOf = searched.partOf;
        std::size_t lists = 0;
        for (TypeList& list : s.byType) {
            Object* sample = list.objects.AnyLive();
            if (!sample) {
                list.undecided.push_back(index);
                continue;
            }
            const std::size_t before = list.in.size();
            Decide(list, index, sample);
            if (list.in.size() == before) continue;
            ++lists;
            const std::ptrdiff_t offset = list.in.back().offset;
            for (const IdEntry& e : list.objects.entries)
                if (e.second) fresh.found.push_back({e.second, reinterpret_cast<char*>(e.second) + offset, e.first});
        }
        if (lists > 1)
            std::sort(fresh.found.begin(), fresh.found.end(),
                      [](const detail::Found& a, const detail::Found& b) { return a.id < b.id; });
    }
    return s.indexes[static_cast<std::size_t>(searched.index)].found;
}

bool ObjectStore::IsLive(const Object* o) {
    return S().live.contains(o);
}

std::vector<Object*> ObjectStore::AllObjects() {
    std::vector<Object*> out;
    out.reserve(S().live.size());
    for (const auto& [id, o] : S().byId.entries)
        if (o) out.push_back(o);
    return out;
}

void ObjectStore::QueueDestroy(Object* o, double delay) {
    if (!o || !IsLive(o) || o->destroyState_ != Object::DestroyState::Alive) return;
    if (dynamic_cast<Transform*>(o) && !IsDestroying(o)) {
        Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    if (delay > 0) {
        S().delayed.push_back({Ref<Object>(o), Time::time() + delay});
        return;
    }
    o->destroyState_ = Object::DestroyState::Queued;
    S().queue.emplace_back(o);
}

void ObjectStore::ProcessQueue() {
    StoreState& s = S();
    const double now = Time::time();
    // Due delayed entries join the queue in the order they were asked for.
    std::erase_if(s.delayed, [&s, now](const Delayed& d) {
        if (d.target && d.due > now + 1e-9) return false;  // the tolerance absorbs summed-delta drift
        if (Object* o = d.target.get()) {
            if (o->destroyState_ == Object::DestroyState::Alive) o->destroyState_ = Object::DestroyState::Queued;
            s.queue.push_back(d.target);
        }
        return true;
    });
    // Destroyed objects may destroy others in OnDestroy: drain until empty.
    while (!s.queue.empty()) {
        Ref<Object> r = s.queue.front();
        s.queue.pop_front();
        if (Object* o = r.get()) DestroyNow(o);
    }
}

void ObjectStore::DestroyNow(Object* o) {
    if (!o || !IsLive(o) || IsDestroying(o)) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        DestroyGameObject(g);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
            return;
        }
        DestroyComponent(c);
    } else {
        DestroyFree(o);
    }
}

namespace {

void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}

template <class Fn>
void ForEachBehaviour(const std::vector<GameObject*>& objs, Fn fn) {
    for (GameObject* g : objs) {
        std::vector<Ref<Behaviour>> list;
        for (Behaviour* b : g->GetComponents<Behaviour>()) list.emplace_back(b);
        for (auto& r : list)
            if (Behaviour* b = r.get()) fn(b);
    }
}

}  // namespace

void ObjectStore::DestroyGameObject(GameObject* g) {
    Scope scope;
    // Objects attached during the passes are caught by the next round.
    for (;;) {
        std::vector<GameObject*> all;
        CollectSubtree(g, all);
        std::vector<GameObject*> batch;
        for (GameObject* o : all)
            if (!IsDestroying(o)) batch.push_back(o);
        if (batch.empty()) break;
        for (GameObject* o : batch) {
            SetDestroying(o);
            for (int i = 0; i < o->componentCount(); ++i) SetDestroying(o->GetComponentAtIndex(i));
        }
        ForEachBehaviour(batch, [](Behaviour* b) { Lifecycle::DisableForDestroy(b); });
        ForEachBehaviour(batch, [](Behaviour* b) { Lifecycle::CallOnDestroy(b); });
    }
    // Detach from the surviving hierarchy, then free the subtree together.
    Transform* t = g->transform();
    t->RemoveFromParentList();
    t->parent_ = nullptr;
    g->scene_ = nullptr;
    std::vector<GameObject*> all;
    CollectSubtree(g, all);
    for (GameObject* o : all) ScheduleFree(o);
}

void ObjectStore::DestroyComponent(Component* c) {
    StoreState& s = S();
    Scope scope;
    SetDestroying(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Ref<Behaviour> keep(b);
        Lifecycle::DisableForDestroy(b);
        if (keep) Lifecycle::CallOnDestroy(b);
    }
    GameObject* g = c->gameObject();
    if (g && IsLive(c)) {
        auto& list = g->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            s.pendingComponents.push_back(std::move(*it));
            list.erase(it);
            GameObject::NoteComponentsChanged();
        }
        Unregister(c);
    }
}

void ObjectStore::DestroyFree(Object* o) {
    Scope scope;
    SetDestroying(o);
    o->OnObjectDestroyed();
    Unregister(o);
    if (o->owned_) ScheduleFree(o);
}

void ObjectStore::ScheduleFree(Object* o) {
    // Handles die now; memory goes once no destruction is running further up the stack.
    if (auto* g = dynamic_cast<GameObject*>(o))
        for (int i = 0; i < g->componentCount(); ++i) {
            Component* c = g->GetComponentAtIndex(i);
            if (auto* b = dynamic_cast<Behaviour*>(c)) Lifecycle::Forget(b);
            Unregister(c);
        }
    if (o->slot_ != 0) Unregister(o);
    if (!o->freeScheduled_) {
        o->freeScheduled_ = true;
        S().pendingFree.push_back(o);
    }
}

ObjectStore::Scope::Scope() {
    ++S().destroyDepth;
}

ObjectStore::Scope::~Scope() {
    if (--S().destroyDepth == 0) FlushFrees();
}

void ObjectStore::FlushFrees() {
    StoreState& s = S();
    if (s.destroyDepth > 0) return;
    while (!s.pendingFree.empty() || !s.pendingComponents.empty()) {
        auto objects = std::move(s.pendingFree);
        s.pendingFree.clear();
        auto components = std::move(s.pendingComponents);
        s.pendingComponents.clear();
        for (auto& c : components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Lifecycle::Forget(b);
        components.clear();
        for (Object* o : objects) {
            if (auto* g = dynamic_cast<GameObject*>(o)) g->transform_->children_.clear();
            delete o;
        }
    }
}

GameObject* ObjectStore::NewGameObject(std::string name) {
    auto* g = new GameObject();
    g->owned_ = true;
    g->SetName(std::move(name));
    return g;
}

void ObjectStore::DestroyAll() {
    StoreState& s = S();
    s.queue.clear();
    s.delayed.clear();
    // Scene objects root by root (so each subtree gets its passes), then whatever is left.
    for (int guard = 0; guard < 8; ++guard) {
        std::vector<Ref<Object>> roots;
        for (Object* o : AllObjects()) {
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                if (!g->transform()->parent()) roots.emplace_back(g);
            } else if (!dynamic_cast<Component*>(o) && o->owned_) {
                roots.emplace_back(o);
            }
        }
        if (roots.empty()) break;
        for (auto& r : roots)
            if (Object* o = r.get()) DestroyNow(o);
    }
    FlushFrees();
}

}  // namespace engine
