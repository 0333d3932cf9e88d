#pragma once

#include "framework/SceneScriptBase.h"
#include "framework/pool/IPoolObject.h"
#include "platform/engine/Ref.h"

namespace game {

// The default pooled component, added to instances of templates that bring none.
class PoolObject : public SceneScriptBase, public IPoolObject {
public:
    PoolContainer* GetPoolContainer() const override;
    void SetPoolContainer(PoolContainer* container) override;
    engine::Transform* PoolTransform() override { return transform(); }
    void PoolRecycle(bool checkDoubleRecycles) override;

private:
    engine::Ref<PoolContainer> _container;
};

}  // namespace game
