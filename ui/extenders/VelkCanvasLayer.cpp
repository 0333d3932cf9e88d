/*
 * Copies a sorting layer name onto the object's own canvas once at start. CanvasTag picks the
 * source: the assigned RootCanvas when true, the root of the object's own canvas otherwise. The
 * sorting order is left as it was.
 */
#include "ui/extenders/VelkCanvasLayer.h"

#include "platform/engine/Log.h"

namespace game {

void VelkCanvasLayer::Start() {
    auto* own = GetComponent<engine::Canvas>();
    if (CanvasTag) {
        if (!RootCanvas) {
            engine::Debug::LogError("ParentCanvas Miss!");
            return;
        }
        if (own) own->SetSortingLayerName(RootCanvas->sortingLayerName());
        return;
    }
    if (own) own->SetSortingLayerName(own->rootCanvas()->sortingLayerName());
}

void VelkCanvasLayer::Reflect(engine::TypeBuilder<VelkCanvasLayer>& t) {
    t.Field("CanvasTag", &VelkCanvasLayer::CanvasTag);
    t.Field("RootCanvas", &VelkCanvasLayer::RootCanvas);
}

ENGINE_REGISTER_TYPE(VelkCanvasLayer);

}  // namespace game
