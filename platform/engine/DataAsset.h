#pragma once

#include "platform/engine/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// Base of data assets: serialised fields and no scene. Loaded from JSON files
// with a "$type" (Resources), made with CreateInstance, or copied with Clone.
class DataAsset : public Object {
public:
    ~DataAsset() override = default;

    template <class T>
    static T* CreateInstance() {
        static_assert(std::is_base_of_v<DataAsset, T>);
        T* obj = Object::New<T>();
        obj->Internal_Awaken();
        return obj;
    }
    // By registered type name; null with a log line when unknown or not a data asset.
    static DataAsset* CreateInstance(std::string_view typeName);

    // An independent copy of the serialised fields (references are shared).
    static DataAsset* Clone(const DataAsset* original);
    template <class T>
    static T* Clone(const T* original) {
        return dynamic_cast<T*>(Clone(static_cast<const DataAsset*>(original)));
    }

    // Awake then OnEnable, after the fields have been set.
    void Internal_Awaken();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    void OnObjectDestroyed() override;

private:
    bool awoken_ = false;
    bool faulted_ = false;  // Awake threw
};

}  // namespace engine
