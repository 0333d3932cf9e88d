#pragma once

#include "framework/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace game {

template <class T>
class SceneScriptService;

// Raised by Service<T> for a missing asset, a second registration or an empty instance.
class ServiceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A static locator with explicit registration, main thread only. Engine objects are held by weak handle, so a
// registered object that the engine destroyed counts as unregistered instead of dangling.
template <class T>
class Service {
    static constexpr bool kIsEngineObject = std::is_base_of_v<engine::Object, T>;
    static constexpr bool kIsAsset = kIsEngineObject && !std::is_base_of_v<engine::Component, T>;

public:
    static bool IsRegistered() { return Current() != nullptr; }

    static T* Get() {
        if (T* ready = Current()) return ready;
        if constexpr (kIsAsset) {
            auto loaded = engine::Object::FindObjectsOfTypeAll<T>();
            if (loaded.empty())
                throw ServiceError("Service<" + ShortTypeName<T>() +
                                   ">.Get() can be used only with exists / loaded asset of this type");
            Store(loaded.front());
        } else if constexpr (std::is_base_of_v<SceneScriptService<T>, T>) {
            engine::GameObject::Create("")->AddComponent<T>();  // its Awake registers it
        } else {
            auto made = std::make_unique<T>();
            Register(made.get());
            owned_ = std::move(made);
        }
        return Current();
    }

    static void Register(T* instance) {
        if (IsRegistered())
            throw ServiceError("Cant register \"" + ShortTypeName<T>() + "\" as service - type already registered");
        if (!instance) throw ServiceError("Cant register null instance as service");
        Store(instance);
    }

    static void Unregister(T* instance, bool force) {
        if (!force && instance != Current()) return;
        Store(nullptr);
        owned_.reset();
    }

private:
    static T* Current() {
        if constexpr (kIsEngineObject)
            return _instance.get();
        else
            return _instance;
    }
    static void Store(T* instance) {
        static const bool hooked = (engine::Runtime::AddResetHook(&Internal_Reset), true);
        (void)hooked;
        _instance = instance;
    }
    // Nothing registered, the plain instance gone (a reset hook, registered with the first registration).
    static void Internal_Reset() {
        _instance = {};
        owned_.reset();
    }

    static inline std::conditional_t<kIsEngineObject, engine::Ref<T>, T*> _instance{};
    static inline std::unique_ptr<T> owned_;  // the plain instance that Get made
};

}  // namespace game
