/*
 * Collapses any number of mesh changes before a LateUpdate into one forced layout rebuild there.
 */
#include "ui/extenders/UI_RebuiildLayout.h"

#include "platform/ui/LayoutRebuilder.h"

namespace game {

void UI_RebuiildLayout::ModifyMesh(engine::VertexHelper&) {
    if (isActiveAndEnabled() && mDestRT_) mNeedRefresh_ = true;
}

void UI_RebuiildLayout::LateUpdate() {
    if (!mNeedRefresh_) return;
    // Cleared before the rebuild, so a mesh change that the rebuild sets off marks the next pass
    // instead of being lost.
    mNeedRefresh_ = false;
    if (mDestRT_) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mDestRT_.get());
}

void UI_RebuiildLayout::Reflect(engine::TypeBuilder<UI_RebuiildLayout>& t) {
    t.Field("mDestRT_", &UI_RebuiildLayout::mDestRT_);
}

ENGINE_REGISTER_TYPE(UI_RebuiildLayout);

}  // namespace game
