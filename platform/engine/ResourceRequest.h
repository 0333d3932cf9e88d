#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {

// An asynchronous resource load; asset() is null until done, and after a
// failed or mistyped load.
class ResourceRequest : public AsyncOperation {
public:
    Object* asset() const { return asset_.get(); }
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(asset_.get());
    }
    void Internal_SetAsset(Object* a) { asset_ = a; }

private:
    Ref<Object> asset_;
};

}  // namespace engine
