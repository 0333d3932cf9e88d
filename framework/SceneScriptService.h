#pragma once

#include "framework/Service.h"
#include "platform/engine/Behaviour.h"

#include <string>

namespace game {

// A scene component that registers itself as Service<T> when it wakes and unregisters when it is destroyed.
// A second one woken while a T is registered removes itself (the component, not its object) at once.
template <class T>
class SceneScriptService : public engine::Behaviour {
protected:
    virtual void OnCreateService() = 0;
    virtual void OnDestroyService() = 0;

private:
    void Awake() final {
        if (Service<T>::IsRegistered()) {
            engine::Object::DestroyImmediate(this);
            return;
        }
        Service<T>::Register(static_cast<T*>(this));
        OnCreateService();
    }

    void OnDestroy() final {
        if (!Service<T>::IsRegistered()) return;
        OnDestroyService();
        Service<T>::Unregister(static_cast<T*>(this), false);
    }
};

// Marks a service class with a name; nothing reads it at run time.
struct SceneScriptServiceFilterAttribute {
    explicit SceneScriptServiceFilterAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace game
