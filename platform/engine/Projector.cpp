/*
 * Binds the projector's private fields to the names the type registry knows them by, and registers
 * the type.
 */
#include "platform/engine/Projector.h"

namespace engine {

void Projector::Reflect(TypeBuilder<Projector>& t) {
    t.Field("material", &Projector::material_)
        .Field("nearClipPlane", &Projector::nearClipPlane_)
        .Field("farClipPlane", &Projector::farClipPlane_)
        .Field("fieldOfView", &Projector::fieldOfView_)
        .Field("aspectRatio", &Projector::aspectRatio_)
        .Field("orthographic", &Projector::orthographic_)
        .Field("orthographicSize", &Projector::orthographicSize_)
        .Field("ignoreLayers", &Projector::ignoreLayers_);
}

}  // namespace engine

// Stands outside the namespace, hence the qualified type name.
ENGINE_REGISTER_TYPE(engine::Projector)
