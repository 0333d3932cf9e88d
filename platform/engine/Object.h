#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
// A type searched for: how an object's part of that type is found (a cast, made once per complete type), and
// the store's index of its objects, made at its first search.
struct SearchedType {
    void* (*partOf)(Object*);  // null when the object is not one
    std::int32_t index = -1;
};
// One object of a searched type, in the store's index.
struct Found {
    Object* object;  // null once it is gone (until the index is compacted)
    void* part;      // its part of the searched type
    int id;
};
}  // namespace detail

// Base of every scene object, component and asset: a name and an instance id.
// Objects are owned by the engine (scenes own their roots, objects their components
// and children, the asset store its assets); game code only calls Destroy.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Positive, increasing, never reused.
    int GetInstanceID() const { return id_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string n) { name_ = std::move(n); }
    std::string ToString() const;

    // Deferred to the destruction step of this frame, or after `delay` scaled seconds.
    static void Destroy(Object* obj, double delay = 0);
    template <class T>
    static void Destroy(const Ref<T>& r, double delay = 0) {
        Destroy(const_cast<Object*>(r ? detail::AsObject(r.get()) : nullptr), delay);
    }
    static void DestroyImmediate(Object* obj);
    template <class T>
    static void DestroyImmediate(const Ref<T>& r) {
        DestroyImmediate(const_cast<Object*>(r ? detail::AsObject(r.get()) : nullptr));
    }
    // Roots only; a component means its object. Moves the object out of the loaded scenes.
    static void DontDestroyOnLoad(Object* obj);

    // Active objects only unless asked; results in instance-id order.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The same into `out` (cleared first), for callers that keep their list.
    template <class T>
    static void FindObjectsOfType(bool includeInactive, std::vector<T*>& out);
    // Inactive objects, templates and assets too.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll();

    // Clones (defined by the template system).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const Ref<GameObject>& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const Ref<GameObject>& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // A component: clones its object and answers the clone's copy of it (null when
    // its type could not be copied). A data asset: an independent copy.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);
    template <class T>
    static T* Instantiate(const T* componentOriginal, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const Ref<T>& original, Transform* parent = nullptr, bool worldPositionStays = false) {
        return Instantiate<T>(original.get(), parent, worldPositionStays);
    }

    // Hands a free object (an asset, a template) to the engine, which deletes it on
    // Destroy or Runtime::Reset.
    template <class T>
    static T* Adopt(std::unique_ptr<T> obj) {
        T* raw = obj.release();
        if (raw) static_cast<Object*>(raw)->owned_ = true;
        return raw;
    }
    template <class T, class... A>
    static T* New(A&&... args) {
        return Adopt(std::make_unique<T>(std::forward<A>(args)...));
    }

    // Lifecycle state, for the engine and for checks.
    bool IsBeingDestroyed() const { return destroyState_ != DestroyState::Alive; }

protected:
    // Called by DestroyImmediate on objects that are neither GameObjects nor components,
    // before the handle dies (assets release what they hold).
    virtual void OnObjectDestroyed() {}

private:
    friend class ObjectStore;
    friend class GameObject;
    friend class Component;
    friend std::uint32_t detail::SlotOf(const Object*);
    friend int detail::IdOf(const Object*);
    enum class DestroyState : std::uint8_t { Alive, Queued, Destroying };

    static Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays);
    static Component* InstantiateComponent(const Component* original, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent);
    // Every registered object of the searched type, in instance-id order: an index the store keeps as objects
    // come and go, so a search costs what it answers, not the object count. Valid until an object is made,
    // destroyed or searched for again.
    static std::span<const detail::Found> Indexed(detail::SearchedType& searched);
    // Whether a scene search sees o: an object of a loaded scene, not dying, active unless asked.
    static bool Searchable(const Object* o, bool includeInactive);

    std::string name_;
    int id_ = 0;
    std::uint32_t slot_ = 0;
    std::int32_t typeBucket_ = -1;  // the store's list of objects of this complete type; -1 until filed
    bool owned_ = false;
    bool freeScheduled_ = false;
    DestroyState destroyState_ = DestroyState::Alive;
};

// True until the object is really destroyed (safe on pointers to freed objects).
bool IsAlive(const Object* obj);

namespace detail {
template <class T>
void* PartOf(Object* o) {
    return static_cast<void*>(dynamic_cast<T*>(o));
}
template <class T>
SearchedType& Searched() {
    static SearchedType searched{&PartOf<T>};
    return searched;
}
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (const detail::Found& f : Indexed(detail::Searched<T>()))
        if (f.object && Searchable(f.object, includeInactive)) return static_cast<T*>(f.part);
    return nullptr;
}

template <class T>
void Object::FindObjectsOfType(bool includeInactive, std::vector<T*>& out) {
    out.clear();
    for (const detail::Found& f : Indexed(detail::Searched<T>()))
        if (f.object && Searchable(f.object, includeInactive)) out.push_back(static_cast<T*>(f.part));
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    FindObjectsOfType(includeInactive, out);
    return out;
}

template <class T>
std::vector<T*> Object::FindObjectsOfTypeAll() {
    const std::span<const detail::Found> found = Indexed(detail::Searched<T>());
    std::vector<T*> out;
    out.reserve(found.size());
    for (const detail::Found& f : found)
        if (f.object) out.push_back(static_cast<T*>(f.part));
    return out;
}

}  // namespace engine
