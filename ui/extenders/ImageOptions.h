#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Material.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace game {

// A look for an image kept in data, applied in one call.
struct ImageOptions {
    engine::Color m_Color = engine::Color::white();
    engine::Ref<engine::Material> m_Material;
    engine::Image::Type m_ImageType = engine::Image::Type::Sliced;
    bool m_PreserveAspect = false;
    engine::Image::FillMethod m_FillMethod = engine::Image::FillMethod::Horizontal;
    int m_FillOrigin = 0;
    float m_FillAmount = 0.5f;
    bool m_Clockwise = true;

    void SynchronousToImage(engine::Image* image) const;

    static void Reflect(engine::TypeBuilder<ImageOptions>& t);
};

}  // namespace game
