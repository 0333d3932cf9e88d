#pragma once

#include "platform/engine/CachedCast.h"
#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Transform;
class Behaviour;

// A scene object: name, tag, layer, activity, a transform and ordered components.
class GameObject final : public Object {
public:
    // Joins the active scene as a root when there is no parent. `rect` gives it a
    // RectTransform (the UI toolkit's) instead of a plain Transform.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr, bool rect = false);
    // Outside every scene and inactive in hierarchy (templates); `scene` null means none.
    static GameObject* CreateInScene(std::string name, Scene* scene, bool rect = false);

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Bumped whenever any object changes layer, and whenever any object gains or loses a component (its
    // transform replaced included): caches of per-object facts compare them.
    static std::uint64_t layerChangeCount();
    static std::uint64_t componentChangeCount();
    Scene* scene() const { return scene_; }

    template <class T>
    T* AddComponent();
    // By registered type name; null with a log line when unknown.
    Component* AddComponent(const std::string& typeName);
    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const std::string& typeName) const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `out` (cleared first), for callers that keep their list.
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int i) const {
        return i >= 0 && i < componentCount() ? components_[static_cast<size_t>(i)].get() : nullptr;
    }
    int GetComponentIndex(const Component* c) const;

    // Active objects only; "a/b" walks a path from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Every component of the object with a handler of that name, enabled or not.
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view method, SendMessageOptions options) { SendMessage(method, {}, options); }
    // The object and its active children.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view method, SendMessageOptions options) {
        BroadcastMessage(method, {}, options);
    }
    // The object and its ancestors.
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

    ~GameObject() override;

private:
    friend class ObjectStore;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Object;
    friend class Behaviour;
    friend class Lifecycle;
    GameObject();

    // A new object holding only its transform, in no hierarchy yet.
    static GameObject* NewWithTransform(std::string name, bool rect);
    Component* Attach(std::unique_ptr<Component> c);
    static void NoteComponentsChanged();
    Transform* ReplaceTransform(std::unique_ptr<Transform> t);
    // Pre-order over the subtree (self first).
    void CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const;
    // Depth first, an object's components before its children's; the first that `match` takes, with no list.
    Component* FindComponentInChildren(bool includeInactive, bool (*match)(Component*)) const;
    // The same order as CollectComponentsInChildren, each handed to `visit` with `context`.
    void VisitComponentsInChildren(bool includeInactive, void (*visit)(Component*, void*), void* context) const;
    int DeliverMessage(std::string_view method, const MessageArg& arg);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

// ---- template definitions (need both GameObject and Component complete) ----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        // One transform per object: asking again for the kind it has answers it.
        if (T* existing = dynamic_cast<T*>(components_.front().get())) return existing;
        auto* t = new T();
        return static_cast<T*>(ReplaceTransform(std::unique_ptr<Transform>(t)));
    } else {
        Ref<T> ref(static_cast<T*>(Attach(std::make_unique<T>())));
        return ref.get();
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = CachedCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = CachedCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    Component* c = FindComponentInChildren(includeInactive, [](Component* x) { return CachedCast<T>(x) != nullptr; });
    return CachedCast<T>(c);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponentsInChildren(all, includeInactive);
    std::vector<T*> out;
    for (Component* c : all)
        if (T* t = CachedCast<T>(c)) out.push_back(t);
    return out;
}

template <class T>
void GameObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    out.clear();
    VisitComponentsInChildren(
        includeInactive,
        [](Component* c, void* list) {
            if (T* t = CachedCast<T>(c)) static_cast<std::vector<T*>*>(list)->push_back(t);
        },
        &out);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = Component::ParentObject(g))
        if (includeInactive || g->activeInHierarchy() || g == this)
            if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = Component::ParentObject(g))
        if (includeInactive || g->activeInHierarchy() || g == this)
            for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject()->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject()->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject()->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject()->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject()->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject()->GetComponentsInParent<T>(includeInactive);
}
template <class T>
T* Component::AddComponent() {
    return gameObject()->AddComponent<T>();
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        // A data asset has no place in a scene: the placement does not apply.
        (void)parent;
        (void)worldPositionStays;
        return DataAsset::Clone<T>(original);
    } else {
        static_assert(std::is_base_of_v<Component, T>, "Instantiate copies components, objects and data assets");
        return dynamic_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
    }
}
template <class T>
T* Object::Instantiate(const T* componentOriginal, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "only a component's object can be placed");
    return dynamic_cast<T*>(InstantiateComponent(componentOriginal, position, rotation, parent));
}

}  // namespace engine
