/*
 * Builds game objects, ties them to a parent or a scene, attaches components, switches objects on
 * and off, finds them and delivers messages. The transform is created with the object and stays at
 * components_[0], with transform_ pointing at it; the object owns its components, while links
 * between transforms are plain pointers. activeInHierarchy_ caches the effective state that
 * Lifecycle computes. Message targets are held as Ref handles, since a handler may destroy an
 * object or component still waiting its turn.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameCall.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/RenderStep.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpareVectors.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

GameObject::GameObject() = default;

// Removal runs from last to first, so the transform at index 0 goes last and transform_ stays
// valid while the others are destroyed.
GameObject::~GameObject() {
    // Components go before the object's own slot; each unregisters itself.
    while (!components_.empty()) components_.pop_back();
    transform_ = nullptr;
}

GameObject* GameObject::NewWithTransform(std::string name, bool rect) {
    GameObject* g = ObjectStore::NewGameObject(std::move(name));
    std::unique_ptr<Transform> t;
    if (rect) {
        std::unique_ptr<Object> made = TypeRegistry::Create("RectTransform");
        if (dynamic_cast<Transform*>(made.get())) {
            t.reset(static_cast<Transform*>(made.release()));
        } else {
            Log::Error("GameObject::Create: no RectTransform type is registered; using a Transform");
        }
    }
    if (!t) t = std::make_unique<Transform>();
    t->gameObject_ = g;
    // Taken before the move below empties t. Attach is not used, so no lifecycle hook runs and the
    // component change count stays the same.
    g->transform_ = t.get();
    g->components_.push_back(std::move(t));
    return g;
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    GameObject* g = NewWithTransform(std::move(name), rect);
    // A parent that is being destroyed counts as none: the object becomes a root of the target
    // scene instead of joining a dying tree.
    if (parent && !ObjectStore::IsDestroying(parent)) {
        g->scene_ = parent->gameObject()->scene_;
        g->transform_->parent_ = parent;
        parent->UnbindSource();  // a source's moves would not reach the new child
        parent->children_.push_back(g->transform_);
    } else {
        g->scene_ = SceneManager::TargetSceneForNewObjects();
        if (g->scene_) g->scene_->AddRoot(g);
    }
    g->activeInHierarchy_ = Lifecycle::ComputeActive(g);
    return g;
}

GameObject* GameObject::CreateInScene(std::string name, Scene* scene, bool rect) {
    GameObject* g = NewWithTransform(std::move(name), rect);
    g->scene_ = scene;
    if (scene) scene->AddRoot(g);
    g->activeInHierarchy_ = Lifecycle::ComputeActive(g);
    return g;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || ObjectStore::IsDestroying(this)) return;
    activeSelf_ = value;
    const bool now = Lifecycle::ComputeActive(this);
    // activeSelf_ is stored even when the effective state stays the same; the tree is walked only
    // when that state changes.
    if (now == activeInHierarchy_) return;
    if (now)
        Lifecycle::ActivateTree(this);
    else
        Lifecycle::DeactivateTree(this);
}

void GameObject::SetTag(std::string tag) {
    if (!ProjectSettings::IsTagDeclared(tag)) {
        Log::Errorf("Tag: {} is not defined.", tag);
        return;
    }
    tag_ = std::move(tag);
}

namespace {
// Both start at 1, so a reader whose remembered count begins at 0 sees a change on its first look.
std::uint64_t g_layerChanges = 1;
std::uint64_t g_componentChanges = 1;
}  // namespace

std::uint64_t GameObject::layerChangeCount() {
    return g_layerChanges;
}

std::uint64_t GameObject::componentChangeCount() {
    return g_componentChanges;
}

void GameObject::NoteComponentsChanged() {
    ++g_componentChanges;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Errorf("A game object can only be in one layer. The layer needs to be in the range [0...31] ({})", layer);
        return;
    }
    if (layer_ == layer) return;
    ++g_layerChanges;
    layer_ = layer;
    RenderStep::Moved(transform_);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    if (ObjectStore::IsDestroying(this)) {
        Log::Errorf("AddComponent on '{}' while it is being destroyed", name());
        return nullptr;
    }
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    NoteComponentsChanged();
    if (Behaviour* b = raw->AsBehaviour()) {
        // OnAttached can run game code that destroys the new component, so the result is read back
        // through the handle and is null in that case.
        Ref<Component> keep(raw);
        if (activeInHierarchy_) Lifecycle::OnAttached(b);
        return keep.get();
    }
    return raw;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    std::unique_ptr<Object> made = TypeRegistry::Create(typeName);
    if (!made) return nullptr;
    auto* c = dynamic_cast<Component*>(made.get());
    if (!c) {
        Log::Errorf("AddComponent: '{}' is not a component type", typeName);
        return nullptr;
    }
    // A transform is swapped, not added. typeid compares exact types: the type already in place
    // returns the current transform, while a RectTransform asked for on a plain Transform replaces
    // it.
    if (auto* t = dynamic_cast<Transform*>(c)) {
        // Named first: clang warns about a call inside typeid.
        Component* current = components_.front().get();
        if (typeid(*current) == typeid(*t)) return current;
        return ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(made.release())));
    }
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

// Hands the old transform's placement, parent and children to the new one. The old one must live
// until the links and RenderStep have switched, so the assignment to components_[0], which frees
// it, comes after them.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    Transform* raw = t.get();
    raw->gameObject_ = this;
    raw->localPosition_ = old->localPosition();
    raw->localRotation_ = old->localRotation_;
    raw->localScale_ = old->localScale_;
    raw->parent_ = old->parent_;
    raw->children_ = std::move(old->children_);
    // A moved-from vector has no promised content; clearing it makes sure the old transform lists
    // no children when it is destroyed.
    old->children_.clear();
    for (Transform* c : raw->children_) c->parent_ = raw;
    // Replacing in place keeps the position among the siblings. A root needs no such step, as a
    // scene lists game objects and not transforms.
    if (raw->parent_) std::replace(raw->parent_->children_.begin(), raw->parent_->children_.end(), old, raw);
    transform_ = raw;
    RenderStep::Replaced(old, raw);
    components_[0] = std::move(t);  // frees the old transform (its slot dies, handles to it test false)
    NoteComponentsChanged();
    raw->MarkDirtyRecursive();
    return raw;
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) return nullptr;
    for (const auto& c : components_) {
        // Walks from the component's own type up through its bases, so a base type's name also
        // finds a derived component.
        for (const TypeInfo* t = TypeRegistry::Of(c.get()); t; t = t->base())
            if (t == info) return c.get();
    }
    return nullptr;
}

int GameObject::GetComponentIndex(const Component* c) const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == c) return static_cast<int>(i);
    return -1;
}

// Depth first: own components before the children's, and a child's whole subtree before the next
// child. Unless includeInactive is set, an inactive object ends the search of its own subtree.
Component* GameObject::FindComponentInChildren(bool includeInactive, bool (*match)(Component*)) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    for (const auto& c : components_)
        if (match(c.get())) return c.get();
    for (Transform* child : transform_->children_)
        if (Component* c = child->gameObject()->FindComponentInChildren(includeInactive, match)) return c;
    return nullptr;
}

void GameObject::CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) out.push_back(c.get());
    for (Transform* child : transform_->children_)
        child->gameObject()->CollectComponentsInChildren(out, includeInactive);
}

// Builds no list but walks the live ones, so visit must not add or remove components or children.
void GameObject::VisitComponentsInChildren(bool includeInactive, void (*visit)(Component*, void*),
                                           void* context) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) visit(c.get(), context);
    for (Transform* child : transform_->children_)
        child->gameObject()->VisitComponentsInChildren(includeInactive, visit, context);
}

// ---- finding ----

namespace {

// Empty parts are kept: "A/B" gives A and B, "A/" gives A and an empty part, and an empty path
// gives one empty part. The parts are views into path's text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

template <class Fn>
void VisitActive(GameObject* g, Fn& fn) {
    if (!g->activeInHierarchy()) return;
    fn(g);
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) VisitActive(t->GetChild(i)->gameObject(), fn);
}

// Pre-order over every active object of every loaded scene.
template <class Fn>
void ForEachActive(Fn fn) {
    std::vector<Scene*> scenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    scenes.push_back(SceneManager::DontDestroyOnLoadScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->GetRootGameObjects()) VisitActive(root, fn);
}

// The match with the lowest instance id, wherever it sits in the trees.
template <class Pred>
GameObject* FirstActive(Pred matches) {
    GameObject* found = nullptr;
    ForEachActive([&](GameObject* g) {
        if (matches(g) && (!found || g->GetInstanceID() < found->GetInstanceID())) found = g;
    });
    return found;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    std::vector<std::string_view> parts = SplitPath(nameOrPath);
    return FirstActive([&](const GameObject* g) {
        const GameObject* cur = g;
        // Compares from the last part up through the parents: "A/B" matches a B whose direct
        // parent is A, at whatever depth. cur ends on the object matched by the first part, not on
        // its parent, so the anchored test can ask whether that object is a root.
        for (size_t i = parts.size(); i-- > 0;) {
            if (!cur || cur->name() != parts[i]) return false;
            cur = i > 0 ? Component::ParentObject(cur) : cur;
        }
        return !anchored || !Component::ParentObject(cur);
    });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstActive([&](const GameObject* g) { return g->tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachActive([&](GameObject* g) {
        if (g->tag_ == tag) out.push_back(g);
    });
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

// ---- messages ----

int GameObject::DeliverMessage(std::string_view method, const MessageArg& arg) {
    ObjectStore::Scope scope;
    // A kept list: messages go out every frame (effects ending) and a handler may send another.
    ScratchVector<Ref<Component>> targets;
    // Handlers may add or destroy components, which would upset a walk over components_ itself.
    // One added meanwhile misses this message; one destroyed meanwhile tests null and is skipped.
    for (const auto& c : components_) targets->emplace_back(c.get());
    int received = 0;
    for (auto& r : *targets) {
        Component* c = r.get();
        if (!c) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(c); b && b->IsFaulted()) continue;
        if (const MessageHandler* h = TypeRegistry::FindHandler(c, method)) {
            // Counted before the call, so a handler that throws is still a receiver; Run logs the
            // exception and the loop goes on.
            ++received;
            GameCall::Run(c, method, [h, c, &arg] { (*h)(c, arg); });
        }
    }
    return received;
}

namespace {
void ReportNoReceiver(std::string_view method, SendMessageOptions options, int received) {
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Errorf("SendMessage {} has no receiver!", method);
}
}  // namespace

void GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    // An inactive object returns before the receiver check, so no missing-receiver error is logged
    // for it.
    if (!activeInHierarchy_) return;
    ReportNoReceiver(method, options, DeliverMessage(method, arg));
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    if (!activeInHierarchy_) return;
    std::vector<Ref<GameObject>> targets;
    auto collect = [&targets](GameObject* g) { targets.emplace_back(g); };
    // The set is fixed before the first handler runs. An object destroyed or switched off by an
    // earlier handler is passed over, and one created meanwhile is not reached.
    VisitActive(this, collect);
    int received = 0;
    for (auto& r : targets)
        if (GameObject* g = r.get(); g && g->activeInHierarchy_) received += g->DeliverMessage(method, arg);
    ReportNoReceiver(method, options, received);
}

void GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    if (!activeInHierarchy_) return;
    std::vector<Ref<GameObject>> targets;
    // Targets run from this object up to its root. The receiver check uses the total, so one
    // handler on the way is enough.
    for (const GameObject* g = this; g; g = Component::ParentObject(g))
        targets.emplace_back(const_cast<GameObject*>(g));
    int received = 0;
    for (auto& r : targets)
        if (GameObject* g = r.get(); g && g->activeInHierarchy_) received += g->DeliverMessage(method, arg);
    ReportNoReceiver(method, options, received);
}

}  // namespace engine
