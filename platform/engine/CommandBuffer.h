#pragma once

#include "platform/engine/Color.h"

#include <string>
#include <vector>

namespace engine {

class Material;
class Renderer;
class RenderTexture;

// A list of rendering commands a camera runs at a point of its frame. Headless nothing is drawn: the commands
// are kept as lines ("Blit Blur1 -> Blur2"), so tests can read what a rebuild recorded.
class CommandBuffer {
public:
    std::string name;

    void Clear() { commands_.clear(); }
    void SetRenderTarget(const std::string& target) { Add("SetRenderTarget " + target); }
    void ClearRenderTarget(bool depth, bool color, const Color& background);
    void DrawRenderer(const Renderer* renderer, const Material* material);
    void GetTemporaryRT(const std::string& id, int width, int height);
    void ReleaseTemporaryRT(const std::string& id) { Add("ReleaseTemporaryRT " + id); }
    void Blit(const std::string& source, const std::string& destination, const Material* material = nullptr);
    void SetGlobalFloat(const std::string& property, float value);
    void SetGlobalTexture(const std::string& property, const std::string& id) {
        Add("SetGlobalTexture " + property + " " + id);
    }

    const std::vector<std::string>& commands() const { return commands_; }
    int sizeInCommands() const { return static_cast<int>(commands_.size()); }

private:
    void Add(std::string line) { commands_.push_back(std::move(line)); }

    std::vector<std::string> commands_;
};

}  // namespace engine
