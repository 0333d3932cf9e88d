/*
 * Keeps the blit count and the last record in one function-local state, built on first use; a
 * reset assigns a fresh state, so the count returns to zero and the three pointers to null.
 */
#include "platform/engine/Graphics.h"

#include "platform/engine/Runtime.h"

namespace engine {

namespace {

struct GraphicsState {
    std::uint64_t blits = 0;
    Graphics::BlitRecord last;
};

GraphicsState& S() {
    static GraphicsState s;
    return s;
}

}  // namespace

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, Material* material) {
    GraphicsState& s = S();
    ++s.blits;
    s.last = {source, destination, material};
}

std::uint64_t Graphics::BlitCount() {
    return S().blits;
}

Graphics::BlitRecord Graphics::LastBlit() {
    return S().last;
}

void Graphics::Internal_Reset() {
    S() = GraphicsState{};
}

}  // namespace engine

ENGINE_RESET_HOOK(&engine::Graphics::Internal_Reset)
