/*
 * Keeps the asset's named integers usable at run time: the values live in the records of
 * mSrcData_, and mDataDic_ only maps a name to a list index. InitData must fill that map before a
 * lookup can succeed. Setting and changing go through GetGameVariable and then Notify, which calls
 * the callbacks of that one name; a reset writes the records directly and so stays silent.
 */
#include "ui/GameVariablesManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"

namespace game {

void GameVariablesManager::RuntimeInitWhenEngineStart() {
    if (auto* m = GetInstance()) m->InitWhenEngineStart();
}

void GameVariablesManager::InitWhenEngineStart() {
    mSrcData_ = GameVariablesAsset::GetData();
    // Drops callbacks registered before this point, so listeners must register after start-up.
    mDataChangedActionDic_.clear();
    InitData();
    int count = mSrcData_ ? static_cast<int>(mSrcData_->mDatas_.size()) : 0;
    engine::Log::Info(engine::StringFormat::Format("[GameVariablesManager]InitWhenEngineStart {0}", count));
}

void GameVariablesManager::InitData() {
    mDataDic_.clear();
    if (!mSrcData_) return;
    auto& list = mSrcData_->mDatas_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].ResetToDefaultValue();
        // An index outlives a reallocation of the list, where a pointer would not. If records 2
        // and 5 share a name, the map ends on 5.
        mDataDic_[list[i].mName_] = i;
    }
}

GameVariable* GameVariablesManager::GetGameVariable(const std::string& n) {
    auto it = mDataDic_.find(n);
    // The index is checked again in case the list has shrunk since InitData.
    if (it == mDataDic_.end() || !mSrcData_ || it->second >= mSrcData_->mDatas_.size()) return nullptr;
    return &mSrcData_->mDatas_[it->second];
}

bool GameVariablesManager::SetVariableValue(const std::string& name, std::int32_t v) {
    GameVariable* var = GetGameVariable(name);
    if (!var) return false;
    var->SetValue(v);
    Notify(name, var->GetValue());
    return true;
}

bool GameVariablesManager::ChangeVariableValue(const std::string& name, std::int32_t v) {
    GameVariable* var = GetGameVariable(name);
    if (!var) return false;
    var->ChangeValue(v);
    Notify(name, var->GetValue());
    return true;
}

std::int32_t GameVariablesManager::GetVariableValue(const std::string& name) const {
    auto* self = const_cast<GameVariablesManager*>(this);
    GameVariable* var = self->GetGameVariable(name);
    return var ? var->GetValue() : 0;
}

void GameVariablesManager::Reset() {
    ResetAllVariableValue();
}

void GameVariablesManager::ResetAllVariableValue() {
    if (!mSrcData_) return;
    for (auto& v : mSrcData_->mDatas_) v.ResetToDefaultValue();
}

GameVariablesManager::CallbackId GameVariablesManager::RegisterVariableChangedCallback(const std::string& name,
                                                                                       VariableChangedCallback cb) {
    // The index operator creates the entry for a first callback, even for a name outside the
    // registry.
    return mDataChangedActionDic_[name].Add(std::move(cb));
}

void GameVariablesManager::UnRegisterVariableChangedCallback(const std::string& name, std::optional<CallbackId> cb) {
    auto it = mDataChangedActionDic_.find(name);
    if (it == mDataChangedActionDic_.end()) return;
    if (cb) it->second.Remove(*cb);
    if (!cb || !it->second) mDataChangedActionDic_.erase(it);
}

void GameVariablesManager::UnRegisterAllVariableChangedCallback() {
    mDataChangedActionDic_.clear();
}

void GameVariablesManager::Notify(const std::string& name, std::int32_t value) {
    // Looks up with find so that a change nobody listens to adds no empty entry.
    auto it = mDataChangedActionDic_.find(name);
    if (it != mDataChangedActionDic_.end()) it->second.Invoke(name, value);
}

ENGINE_REGISTER_TYPE(GameVariablesManager);

namespace {
// Static initialisation queues the start-up hook; the comma expression merely gives the bool its
// value.
[[maybe_unused]] const bool registered =
    (engine::Runtime::AddAfterFirstSceneLoad([] { GameVariablesManager::RuntimeInitWhenEngineStart(); }), true);
}  // namespace

}  // namespace game
