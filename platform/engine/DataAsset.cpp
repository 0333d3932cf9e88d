/*
 * Creates, copies and ends data assets. Both ways of making one here follow the same order: build
 * through the type registry, hand ownership to Object::Adopt, then wake it, so Awake and OnEnable
 * run on an object that is already adopted.
 */
#include "platform/engine/DataAsset.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

DataAsset* DataAsset::CreateInstance(std::string_view typeName) {
    std::unique_ptr<Object> made = TypeRegistry::Create(typeName);
    if (!made) return nullptr;
    // Checked while `made` still owns the object, so one of the wrong type is destroyed on return.
    // After release, `asset` still points at the same object.
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset) {
        Log::Errorf("DataAsset.CreateInstance: \"{}\" is not a data asset type", typeName);
        return nullptr;
    }
    Object::Adopt(std::unique_ptr<DataAsset>(static_cast<DataAsset*>(made.release())));
    asset->Internal_Awaken();
    return asset;
}

DataAsset* DataAsset::Clone(const DataAsset* original) {
    if (!original) return nullptr;
    const TypeInfo* info = TypeRegistry::Of(original);
    if (!info || !info->factory) {
        Log::Errorf("Instantiate: {} has no registered type to copy", original->name());
        return nullptr;
    }
    std::unique_ptr<Object> made = info->factory();
    auto* copy = static_cast<DataAsset*>(made.release());
    Object::Adopt(std::unique_ptr<DataAsset>(copy));
    // Fields are copied before waking, so Awake sees the original's values and not the defaults.
    CopyFields(*info, static_cast<const Object*>(original), static_cast<Object*>(copy), CopyContext{});
    copy->SetName(original->name() + "(Clone)");
    copy->Internal_Awaken();
    return copy;
}

void DataAsset::Internal_Awaken() {
    if (awoken_) return;
    // Set before the calls, so an Awake that reaches this method again does not run the pair
    // twice.
    awoken_ = true;
    Awake();
    OnEnable();
}

void DataAsset::OnObjectDestroyed() {
    // An asset that was never woken gets no closing calls either.
    if (!awoken_) return;
    OnDisable();
    OnDestroy();
}

}  // namespace engine
ENGINE_REGISTER_TYPE(engine::DataAsset)
