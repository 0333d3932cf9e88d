/*
 * Runs pools that each serve instances of one prefab and ties every instance back to its pool. Get
 * pops a parked component or, with none left, instantiates the prefab; PoolRecycle on an instance
 * leads to Recycle, which pushes it onto the same stack. The prefab is loaded late, so a bad path
 * shows up in the first Get that finds nothing idle, not in CreatePool.
 */
#include "framework/pool/PoolContainer.h"

#include "framework/pool/PoolObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StringFormat.h"

ENGINE_REGISTER_TYPE(game::PoolContainer)
ENGINE_REGISTER_TYPE(game::PoolObject)

namespace game {

PoolContainer* PoolObject::GetPoolContainer() const {
    return _container.get();
}
void PoolObject::SetPoolContainer(PoolContainer* container) {
    _container = container;
}
void PoolObject::PoolRecycle(bool checkDoubleRecycles) {
    if (PoolContainer* c = _container.get()) c->Recycle(this, checkDoubleRecycles);
}

IPoolObject* PoolContainer::PoolObjectOf(engine::GameObject* go) {
    if (!go) return nullptr;
    for (engine::Component* c : go->GetComponents<engine::Component>())
        if (auto* p = dynamic_cast<IPoolObject*>(c)) return p;
    return nullptr;
}

PoolContainer* PoolContainer::CreatePool(const std::string& prefabPath, engine::Transform* itemsRoot,
                                         const std::string& overridedType) {
    if (prefabPath.empty()) return nullptr;
    if (!overridedType.empty()) {
        // A throwaway instance tells whether the type implements IPoolObject; a null probe fails
        // the cast as well.
        std::unique_ptr<engine::Object> probe = engine::TypeRegistry::Create(overridedType);
        if (!dynamic_cast<IPoolObject*>(probe.get())) {
            engine::Log::Warning(engine::StringFormat::Format("Invalid IPoolObject-type \"{0}\" for prefab \"{1}\"",
                                                              overridedType, prefabPath));
            return nullptr;
        }
    }
    auto* pool = engine::GameObject::Create("")->AddComponent<PoolContainer>();
    pool->_prefabPath = prefabPath;
    pool->_itemsRoot = itemsRoot;
    pool->_overridedType = overridedType;
    return pool;
}

bool PoolContainer::LoadTemplate() {
    // The load is tried once: after a failure _cachedAsset stays null, so later calls return false
    // without a second warning.
    if (_loaded) return static_cast<bool>(_cachedAsset);
    _loaded = true;
    engine::Ref<engine::GameObject> asset = engine::Resources::Load<engine::GameObject>(_prefabPath);
    if (!asset) {
        engine::Log::Warning("Cant load asset " + _prefabPath);
        return false;
    }
    if (IPoolObject* own = PoolObjectOf(asset.get())) {
        const engine::TypeInfo* info = engine::TypeRegistry::Of(dynamic_cast<engine::Object*>(own));
        if (!_overridedType.empty() && (!info || info->name != _overridedType)) {
            engine::Log::Warning("Prefab already contains another IPoolObject-component");
            return false;
        }
    } else {
        _overridedType = "PoolObject";
        _needToAddPoolObject = true;
    }
    _cachedAsset = asset;
    _cachedScale = asset->transform()->localScale();
    // With no root given, idle objects are parked under the pool's own transform.
    if (!_itemsRoot) _itemsRoot = transform();
    return true;
}

IPoolObject* PoolContainer::Get(bool& isNew) {
    isNew = false;
    // With two parked objects and the top one destroyed, the first pass drops it and the second
    // returns the other, isNew still false.
    while (_store.Count() > 0) {
        engine::Ref<engine::Component> idle = _store.Pop();
        if (auto* p = dynamic_cast<IPoolObject*>(idle.get())) return p;  // destroyed idle objects are dropped
    }
    if (!LoadTemplate()) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(_cachedAsset);
    if (!go) return nullptr;
    if (_needToAddPoolObject) go->AddComponent<PoolObject>();
    IPoolObject* obj = PoolObjectOf(go);
    if (!obj) return nullptr;
    // A PoolObject without this link ignores PoolRecycle.
    obj->SetPoolContainer(this);
    go->SetActive(false);
    go->transform()->SetParent(_itemsRoot.get(), false);
    go->transform()->SetLocalScale(_cachedScale);
    isNew = true;
    return obj;
}

void PoolContainer::Recycle(IPoolObject* obj, bool checkForDoubleRecycle) {
    // IPoolObject is no Component, so this casts across to the other base; a null obj gives null
    // and is ignored below.
    auto* component = dynamic_cast<engine::Component*>(obj);
    if (!component || !engine::IsAlive(component)) return;
    component->gameObject()->SetActive(false);
    if (component->transform()->parent() != _itemsRoot.get()) component->transform()->SetParent(_itemsRoot.get(), true);
    engine::Ref<engine::Component> ref(component);
    // Tested after the object is hidden and parked, so a repeated recycle still hides it but adds
    // no entry. With the flag off the caller must not recycle twice, or two Gets would hand out
    // the same object.
    if (checkForDoubleRecycle && _store.Contains(ref)) return;
    _store.Push(ref);
}

}  // namespace game
