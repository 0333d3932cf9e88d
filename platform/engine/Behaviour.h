#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A component with an enabled flag, the lifecycle hooks and routines.
class Behaviour : public Component {
public:
    Behaviour() { asBehaviour_ = this; }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks, empty by default. Awake then OnEnable when the object first becomes
    // active (inside AddComponent when it already is); Start once before the first
    // FixedUpdate/Update/LateUpdate; OnDisable then OnDestroy when destroyed.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A registered type that keeps these three empty is not called for them (see TypeInfo::emptyFrameHooks).
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Runs the routine at once up to its first wait. Refused (logged, empty handle) on an
    // inactive object.
    Coroutine StartCoroutine(Routine routine);
    // A named routine registered for this type.
    Coroutine StartCoroutine(std::string_view name, const MessageArg& arg = {});
    void StopCoroutine(const Coroutine& c);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls the named message handler after `delay` scaled seconds (then every `repeatRate`).
    void Invoke(std::string_view method, double delay);
    void InvokeRepeating(std::string_view method, double delay, double repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Engine state, for the engine and its modules.
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }
    // OnEnable ran and OnDisable has not since.
    bool IsEngineEnabled() const { return engineEnabled_; }
    // Its Awake threw: it stays on its object (found, copied, destroyed like any component) but gets no further
    // hook (OnEnable, Start, updates, OnDisable, OnDestroy, application calls) and no message or UI event, and
    // isActiveAndEnabled() answers false.
    bool IsFaulted() const { return faulted_; }
    int executionOrder() const;
    // False for engine components that never use FixedUpdate, Update or LateUpdate.
    bool WantsFrameCalls() const { return frameCalls_; }

protected:
    // Keeps this behaviour out of the per-frame lists (call from the constructor): colliders and renderers
    // come by the thousand and have nothing to do there.
    void SkipFrameCalls() { frameCalls_ = false; }

private:
    friend class Lifecycle;
    friend class GameObject;
    Routine InvokeRoutine(std::string method, double delay, double repeatRate);

    bool enabled_ = true;
    bool frameCalls_ = true;
    mutable std::uint8_t emptyHooks_ = 0;  // of its type, known with the execution order
    bool awoken_ = false;
    bool started_ = false;
    bool engineEnabled_ = false;
    bool startQueued_ = false;
    bool faulted_ = false;
    bool listed_ = false;    // wanted in the update list
    bool hasEntry_ = false;  // has an entry there (possibly stale until compaction)
    mutable int executionOrder_ = 0;
    mutable bool orderKnown_ = false;
    std::uint64_t enableSeq_ = 0;  // order of first enabling
    std::vector<std::shared_ptr<detail::RoutineTask>> routines_;
    friend class Routines;
};

}  // namespace engine
