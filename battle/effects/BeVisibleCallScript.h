#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Reports when its object comes into or leaves the camera's view (a scene object and true or false), and keeps
// a registry of such components by key while they are enabled.
class BeVisibleCallScript : public engine::Behaviour {
public:
    using BecameVisibleOrInvisibleEvent = engine::Event<engine::GameObject*, bool>;
    using OnRegisterChanged = std::function<void()>;

    std::string mKey = "default";
    // Reported instead of the component's own object when set.
    engine::Ref<engine::GameObject> mTriggerObject;
    std::unique_ptr<BecameVisibleOrInvisibleEvent> OnBecameVisibleOrInvisibleCallback =
        std::make_unique<BecameVisibleOrInvisibleEvent>();

    // Raised when a component joins a key's set.
    static OnRegisterChanged OnRegisterChangedDelegate;

    static void Register(BeVisibleCallScript* script);
    static void UnRegister(BeVisibleCallScript* script);
    // The key's set, or null.
    static const std::set<engine::Ref<BeVisibleCallScript>>* GetScriptsByKey(const std::string& key);
    // A neutral target for the event.
    static void DefaultCall(engine::GameObject*, bool) {}

    static void Internal_Reset();
    static void Reflect(engine::TypeBuilder<BeVisibleCallScript>& t);

protected:
    void OnBecameVisible() override { Report(true); }
    void OnBecameInvisible() override { Report(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Report(bool visible);

    static std::map<std::string, std::set<engine::Ref<BeVisibleCallScript>>>* mRegisterCall;
};

}  // namespace game
