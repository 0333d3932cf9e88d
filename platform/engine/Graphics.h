#pragma once

#include <cstdint>

namespace engine {

class Material;
class RenderTexture;

// Image copies between render targets. Headless nothing is drawn: each copy is counted, with its last
// source, destination and material, for tests.
class Graphics {
public:
    struct BlitRecord {
        const RenderTexture* source = nullptr;
        const RenderTexture* destination = nullptr;
        const Material* material = nullptr;
    };

    static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr);
    static std::uint64_t BlitCount();
    static BlitRecord LastBlit();

    static void Internal_Reset();
};

}  // namespace engine
