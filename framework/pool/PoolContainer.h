#pragma once

#include "framework/collections/FastStack.h"
#include "framework/pool/IPoolObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <string>
#include <string_view>

namespace game {

// A self-contained pool of one packaged template: idle objects are parked inactive under `_itemsRoot`.
class PoolContainer : public engine::Behaviour {
public:
    // Null for an empty path, or (with a warning) for a type that is not a pooled component.
    static PoolContainer* CreatePool(const std::string& prefabPath, engine::Transform* itemsRoot = nullptr,
                                     const std::string& overridedType = {});
    template <class T>
    static PoolContainer* CreatePool(const std::string& prefabPath, engine::Transform* itemsRoot = nullptr) {
        const engine::TypeInfo* info = engine::TypeRegistry::Of<T>();
        return CreatePool(prefabPath, itemsRoot, info ? info->name : std::string());
    }

    // An idle object (still inactive; the caller activates it) or a new one; null when the template is unusable.
    IPoolObject* Get(bool& isNew);
    IPoolObject* Get() {
        bool isNew = false;
        return Get(isNew);
    }
    void Recycle(IPoolObject* obj, bool checkForDoubleRecycle);
    int IdleCount() const { return _store.Count(); }

private:
    static IPoolObject* PoolObjectOf(engine::GameObject* go);
    bool LoadTemplate();

    std::string _prefabPath = "UnknownPrefab";
    engine::Ref<engine::Transform> _itemsRoot;
    FastStack<engine::Ref<engine::Component>> _store{32, {}};
    engine::Ref<engine::GameObject> _cachedAsset;
    engine::Vector3 _cachedScale = engine::Vector3::one();
    bool _needToAddPoolObject = false;
    std::string _overridedType;
    bool _loaded = false;
};

}  // namespace game
