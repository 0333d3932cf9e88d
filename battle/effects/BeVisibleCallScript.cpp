/*
 * Files enabled components in a static registry by key and passes visibility changes to each
 * component's own event. OnEnable and OnDisable go through Register and UnRegister, which share
 * the map that GetScriptsByKey reads. Both find the set by the current mKey, so the key has to
 * stay the same while the component is enabled.
 */
#include "battle/effects/BeVisibleCallScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace game {

BeVisibleCallScript::OnRegisterChanged BeVisibleCallScript::OnRegisterChangedDelegate;
std::map<std::string, std::set<engine::Ref<BeVisibleCallScript>>>* BeVisibleCallScript::mRegisterCall = nullptr;

void BeVisibleCallScript::Reflect(engine::TypeBuilder<BeVisibleCallScript>& t) {
    t.Field("mKey", &BeVisibleCallScript::mKey);
    t.Field("mTriggerObject", &BeVisibleCallScript::mTriggerObject);
}

void BeVisibleCallScript::Report(bool visible) {
    if (!OnBecameVisibleOrInvisibleCallback) return;
    engine::GameObject* reported = mTriggerObject ? mTriggerObject.get() : gameObject();
    OnBecameVisibleOrInvisibleCallback->Invoke(reported, visible);
}

void BeVisibleCallScript::OnEnable() {
    if (!mKey.empty()) Register(this);
}

void BeVisibleCallScript::OnDisable() {
    if (!mKey.empty()) UnRegister(this);
}

void BeVisibleCallScript::Register(BeVisibleCallScript* script) {
    if (!script) return;
    if (!mRegisterCall) mRegisterCall = new std::map<std::string, std::set<engine::Ref<BeVisibleCallScript>>>();
    // Indexing creates the key's set on first use. Registering the same script twice inserts
    // nothing and returns before the delegate is raised.
    if (!(*mRegisterCall)[script->mKey].insert(engine::Ref<BeVisibleCallScript>(script)).second) return;
    if (OnRegisterChangedDelegate) OnRegisterChangedDelegate();
}

void BeVisibleCallScript::UnRegister(BeVisibleCallScript* script) {
    if (!script || !mRegisterCall) return;
    const auto it = mRegisterCall->find(script->mKey);
    // The set stays in the map when its last script leaves, so GetScriptsByKey then gives an empty
    // set, not null.
    if (it != mRegisterCall->end()) it->second.erase(engine::Ref<BeVisibleCallScript>(script));
}

const std::set<engine::Ref<BeVisibleCallScript>>* BeVisibleCallScript::GetScriptsByKey(const std::string& key) {
    if (!mRegisterCall) return nullptr;
    const auto it = mRegisterCall->find(key);
    return it == mRegisterCall->end() ? nullptr : &it->second;
}

void BeVisibleCallScript::Internal_Reset() {
    // The sets die with the map, so a pointer from GetScriptsByKey must not be kept past this
    // call.
    delete mRegisterCall;
    mRegisterCall = nullptr;
    OnRegisterChangedDelegate = nullptr;
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::BeVisibleCallScript)
ENGINE_RESET_HOOK(&game::BeVisibleCallScript::Internal_Reset)
