#pragma once

// Engine-internal: object bookkeeping, the lifecycle passes and the per-frame lists.
// Not for game code.

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Scene;

// Slots, ownership and destruction.
class ObjectStore {
public:
    static void Register(Object* o);
    static void Unregister(Object* o);
    static bool IsLive(const Object* o);
    // Every registered object, in instance-id order.
    static std::vector<Object*> AllObjects();
    // The index of a searched type's objects, in instance-id order (Object::FindObjectsOfType).
    static std::span<const detail::Found> Indexed(detail::SearchedType& searched);

    static void QueueDestroy(Object* o, double delay);
    static void DestroyNow(Object* o);
    // Deferred and due delayed destructions (the destruction step).
    static void ProcessQueue();
    // Every object, scene object or not, with callbacks.
    static void DestroyAll();

    static GameObject* NewGameObject(std::string name);
    // While one lives, destroyed objects keep their memory (their handles die at once):
    // a hook may destroy its own object and return safely.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static void SetDestroying(Object* o) { o->destroyState_ = Object::DestroyState::Destroying; }
    static bool IsDestroying(const Object* o) { return o->destroyState_ == Object::DestroyState::Destroying; }

private:
    static void FileNewObjects();
    static void DestroyGameObject(GameObject* g);
    static void DestroyComponent(Component* c);
    static void DestroyFree(Object* o);
    static void ScheduleFree(Object* o);
    static void FlushFrees();
};

// Awake/OnEnable/Start/OnDisable/OnDestroy sequencing and the update lists.
class Lifecycle {
public:
    // A component was attached to an object that is active in hierarchy.
    static void OnAttached(Behaviour* b);
    // Activation and deactivation of a subtree whose root just changed state.
    // `sorted` awakes by execution order (scene loads), else pre-order.
    static void ActivateTree(GameObject* root, bool sorted = false);
    static void ActivateRoots(std::span<GameObject* const> roots, bool sorted);
    static void DeactivateTree(GameObject* root);
    static bool ComputeActive(const GameObject* g);

    static void Enable(Behaviour* b);
    static void Disable(Behaviour* b);
    // Destruction passes over components of dying objects.
    static void DisableForDestroy(Behaviour* b);
    static void CallOnDestroy(Behaviour* b);
    // Before a behaviour's memory goes.
    static void Forget(Behaviour* b);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void Compact();

    // Every awoken live behaviour, in instance-id order.
    static void Broadcast(std::string_view hook, const std::function<void(Behaviour*)>& fn);
    static void Internal_Reset();

    static std::size_t UpdateListSize();

private:
    static void ActivateComponent(Behaviour* b);
    // The same as ActivateComponent, Enable and Disable for a caller that already holds an ObjectStore::Scope.
    static void ActivateInScope(Behaviour* b);
    static void EnableInScope(Behaviour* b);
    static void DisableInScope(Behaviour* b);
    static void AddToList(Behaviour* b);
    static void RemoveFromList(Behaviour* b);
    static void QueueStart(Behaviour* b);
    static void Iterate(std::string_view hook, std::uint8_t emptyBit, void (*call)(Behaviour*));
};

}  // namespace engine
