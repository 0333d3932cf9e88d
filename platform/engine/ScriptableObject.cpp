/*
 * Creates data assets by type name, copies existing ones, and runs their life-cycle callbacks.
 * Both ways of making one hand the object to Object::Adopt before Awake and OnEnable run.
 */
#include "platform/engine/ScriptableObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

ScriptableObject* ScriptableObject::CreateInstance(std::string_view typeName) {
    std::unique_ptr<Object> made = TypeRegistry::Create(typeName);
    if (!made) return nullptr;
    auto* asset = dynamic_cast<ScriptableObject*>(made.get());
    if (!asset) {
        Log::Errorf("ScriptableObject.CreateInstance: \"{}\" is not a data asset type", typeName);
        return nullptr;
    }
    // Ownership leaves `made` first, so that the unique_ptr built next is the sole owner; `asset`
    // still points at the object.
    made.release();
    Object::Adopt(std::unique_ptr<ScriptableObject>(asset));
    asset->Internal_Awaken();
    return asset;
}

ScriptableObject* ScriptableObject::Clone(const ScriptableObject* original) {
    if (!original) return nullptr;
    const TypeInfo* info = TypeRegistry::Of(original);
    if (!info || !info->factory) {
        Log::Errorf("Instantiate: {} has no registered type to copy", original->name());
        return nullptr;
    }
    std::unique_ptr<Object> made = info->factory();
    auto* copy = static_cast<ScriptableObject*>(made.release());
    Object::Adopt(std::unique_ptr<ScriptableObject>(copy));
    // The empty context remaps nothing, so references keep their targets. Copying comes before
    // Internal_Awaken so that Awake sees the copied values.
    CopyFields(*info, static_cast<const Object*>(original), static_cast<Object*>(copy), CopyContext{});
    copy->SetName(original->name() + "(Clone)");
    copy->Internal_Awaken();
    return copy;
}

void ScriptableObject::Internal_Awaken() {
    if (awoken_) return;
    // Set before the callbacks, so a nested call from Awake returns at once.
    awoken_ = true;
    Awake();
    OnEnable();
}

void ScriptableObject::OnObjectDestroyed() {
    // An object that was never awakened gets neither closing callback.
    if (!awoken_) return;
    OnDisable();
    OnDestroy();
}

}  // namespace engine
ENGINE_REGISTER_TYPE(engine::ScriptableObject)
