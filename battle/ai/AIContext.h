#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace game {

class AIMachine;

// The blackboard of one machine: run counters overall and in the current group, the previous group's name,
// the owner and a per-run target, and named integers.
class AIContext {
public:
    explicit AIContext(engine::GameObject* owner = nullptr) : mOwnerObject_(owner) {}

    // The counter step of one run (the machine performs the same step itself).
    void OnRun(AIMachine& m);
    void OnChangeGroup(AIMachine& m);
    void OnPreRun(AIMachine&) {}

    // -1 for an absent name, which stays absent.
    std::int32_t Get(const std::string& name) const;
    bool Contains(const std::string& name) const { return mDict_.count(name) != 0; }
    void Set(const std::string& name, std::int32_t value) { mDict_[name] = value; }

    std::uint32_t GetCounter() const { return mCounter_; }
    float GetCounterFloat() const { return mCounterFloat_; }
    engine::GameObject* GetTargetObject() const { return mTargetObject_.get(); }
    void SetTargetObject(engine::GameObject* target) { mTargetObject_ = target; }
    engine::GameObject* GetOwnerObject() const { return mOwnerObject_.get(); }
    void SetCounterByGroupChange(std::uint32_t v) { mCounterByPcSet_ = v; }
    std::uint32_t GetCounterByGroupChange() const { return mCounterByPcSet_; }
    void SetCounterFloatByGroupChange(float v) { mCountFloatByPcSet_ = v; }
    float GetCounterFloatByGroupChange() const { return mCountFloatByPcSet_; }
    float GetLastCounterFloatByGroupChange() const { return mLastCountFloatByPcSet_; }
    void SetPreGroupName(const std::string& name) { mPreGroupName_ = name; }
    // None until the first group change.
    const std::optional<std::string>& GetPreGroupName() const { return mPreGroupName_; }
    const std::map<std::string, std::int32_t>& Values() const { return mDict_; }

    // One run's counter step, shared by OnRun and the machine.
    void Step(float dt);

    std::optional<std::string> mPreGroupName_;
    std::uint32_t mCounter_ = 0;
    float mCounterFloat_ = 0;
    std::uint32_t mCounterByPcSet_ = 0;
    float mCountFloatByPcSet_ = 0;
    float mLastCountFloatByPcSet_ = 0;
    engine::Ref<engine::GameObject> mOwnerObject_;
    engine::Ref<engine::GameObject> mTargetObject_;
    std::map<std::string, std::int32_t> mDict_;
};

}  // namespace game
