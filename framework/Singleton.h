#pragma once

#include "framework/TypeName.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace game {

// One scene component per type T (CRTP: `class PoolManager : public Singleton<PoolManager>`), found in the
// loaded scenes or made on first request. A made one is kept across scene loads; a scene-placed one dies with
// its scene. Once the object has been destroyed (scene unload, explicit destruction, quit) every request
// answers nothing until LoadNewInstance, so destruction handlers running late never make a new one.
//
// The quitting test is lock-free so worker threads can ask; the search and the creation run under T's own
// lock and must first happen on the main thread. The lock is recursive because T's Awake runs inside the
// creation and may ask for the instance itself.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* GetInstance() {
        if (applicationIsQuitting.load()) return nullptr;
        // Only the main thread makes or forgets the instance: it reads its own writes without the lock (pooled
        // things ask twice for each spawn).
        if (engine::MainThread::IsMainThread())
            if (T* live = _instance.get()) return live;
        std::lock_guard guard(Lock());
        if (T* live = _instance.get()) return live;
        _instance = engine::Object::FindObjectOfType<T>();
        if (engine::Object::FindObjectsOfType<T>().size() >= 2) {
            engine::Log::Error(
                "[Singleton] Something went really wrong - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
            return _instance.get();
        }
        if (!_instance) {
            engine::GameObject* go = engine::GameObject::Create("");
            T* made = go->AddComponent<T>();  // T::Awake runs here, before the instance is stored
            _instance = made;
            go->SetName("(singleton) " + FullTypeName<T>());
            if (engine::Application::isPlaying()) engine::Object::DontDestroyOnLoad(go);
        }
        return _instance.get();
    }

    static bool IsInstantiated() { return static_cast<bool>(_instance); }

    // Clears the closed state (only the controller is reached this way, by the screens that make it).
    static T* LoadNewInstance() {
        applicationIsQuitting.store(false);
        return GetInstance();
    }

    // Subclasses that declare their own OnDestroy call this last to keep the closed state.
    void OnDestroy() override { applicationIsQuitting.store(true); }

    // Back to the empty state (a reset hook, registered with the first instance).
    static void Internal_Reset() {
        std::lock_guard guard(Lock());
        _instance = nullptr;
        applicationIsQuitting.store(false);
    }

protected:
    Singleton() { RegisterReset(); }

private:
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static void RegisterReset() {
        static const bool registered = [] {
            engine::Runtime::AddResetHook(&Internal_Reset);
            return true;
        }();
        (void)registered;
    }

    static inline engine::Ref<T> _instance;
    static inline std::atomic<bool> applicationIsQuitting{false};
};

}  // namespace game
