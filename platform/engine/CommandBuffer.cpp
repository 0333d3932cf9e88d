/*
 * Turns each rendering command into one line of text handed to Add, and does no drawing itself.
 * Names are written out at the time of the call, so the text doesn't follow later changes to a
 * renderer or material.
 */
#include "platform/engine/CommandBuffer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

#include <fmt/format.h>

namespace engine {

void CommandBuffer::ClearRenderTarget(bool depth, bool color, const Color& background) {
    Add(fmt::format("ClearRenderTarget depth={} color={} ({}, {}, {}, {})", depth, color, background.r, background.g,
                    background.b, background.a));
}

// A missing renderer or material is written as "null", so the line keeps both columns.
void CommandBuffer::DrawRenderer(const Renderer* renderer, const Material* material) {
    Add(fmt::format("DrawRenderer {} {}", renderer ? renderer->gameObject()->name() : std::string("null"),
                    material ? material->shader() : std::string("null")));
}

void CommandBuffer::GetTemporaryRT(const std::string& id, int width, int height) {
    Add(fmt::format("GetTemporaryRT {} {}x{}", id, width, height));
}

// The material is optional and brings its own leading space, so a plain copy reads "Blit a -> b"
// with nothing after it.
void CommandBuffer::Blit(const std::string& source, const std::string& destination, const Material* material) {
    Add(fmt::format("Blit {} -> {}{}", source, destination, material ? " " + material->shader() : std::string()));
}

void CommandBuffer::SetGlobalFloat(const std::string& property, float value) {
    Add(fmt::format("SetGlobalFloat {} {}", property, value));
}

}  // namespace engine
