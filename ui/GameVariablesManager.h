#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Event.h"
#include "ui/GameVariablesAsset.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace game {

// The named integers of the variable registry, with change callbacks per name.
class GameVariablesManager : public Singleton<GameVariablesManager> {
public:
    using VariableChangedCallback = std::function<void(const std::string& name, std::int32_t value)>;
    using CallbackId = engine::Event<const std::string&, std::int32_t>::Id;

    // Engine start-up hook, after the first scene has loaded.
    static void RuntimeInitWhenEngineStart();
    void InitWhenEngineStart();
    void InitData();

    bool SetVariableValue(const std::string& name, std::int32_t v);
    bool ChangeVariableValue(const std::string& name, std::int32_t v);
    // 0 for an unknown name.
    std::int32_t GetVariableValue(const std::string& name) const;
    // The registry's own record (valid for one call); null for an unknown name.
    GameVariable* GetGameVariable(const std::string& n);

    // Back to the defaults; no callback runs.
    void Reset();
    void ResetAllVariableValue();

    // Answers the id that removes this registration.
    CallbackId RegisterVariableChangedCallback(const std::string& name, VariableChangedCallback cb);
    // With an id, removes that registration (the name's entry goes with its last callback); without, the whole entry.
    void UnRegisterVariableChangedCallback(const std::string& name, std::optional<CallbackId> cb = std::nullopt);
    void UnRegisterAllVariableChangedCallback();

private:
    void Notify(const std::string& name, std::int32_t value);

    engine::Ref<GameVariablesAsset> mSrcData_;
    std::unordered_map<std::string, std::size_t> mDataDic_;  // name -> index in the registry's list
    std::map<std::string, engine::Event<const std::string&, std::int32_t>> mDataChangedActionDic_;
};

}  // namespace game
