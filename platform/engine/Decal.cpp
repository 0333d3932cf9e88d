/*
 * Holds the decal's opacity clamp and the table of its serialised fields, under which the type is
 * registered.
 */
#include "platform/engine/Decal.h"

#include "platform/engine/Mathf.h"

namespace engine {

void Decal::SetOpacity(float v) {
    opacity_ = Mathf::Clamp01(v);
}

// The strings are the serialised names, so renaming one affects existing data. Opacity is bound
// through its setter, which keeps the clamp.
void Decal::Reflect(TypeBuilder<Decal>& t) {
    t.Field("material", &Decal::material_)
        .Field("color", &Decal::color_)
        .Property("opacity", &Decal::opacity, &Decal::SetOpacity)
        .Field("size", &Decal::size_)
        .Field("rotation", &Decal::rotation_)
        .Field("localOffset", &Decal::localOffset_)
        .Field("rotationOffset", &Decal::rotationOffset_)
        .Field("freezeRotationX", &Decal::freezeX_)
        .Field("freezeRotationY", &Decal::freezeY_)
        .Field("freezeRotationZ", &Decal::freezeZ_);
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Decal)
