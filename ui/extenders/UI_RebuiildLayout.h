#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"

namespace game {

// Re-lays a rectangle right after its graphic's mesh changed, late in the same frame.
class UI_RebuiildLayout : public engine::BaseMeshEffect {
public:
    engine::Ref<engine::RectTransform> mDestRT_;
    bool mNeedRefresh_ = false;

    void ModifyMesh(engine::VertexHelper& vh) override;

    static void Reflect(engine::TypeBuilder<UI_RebuiildLayout>& t);

protected:
    void LateUpdate() override;
};

}  // namespace game
