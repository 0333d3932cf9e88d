#pragma once

#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, RGB565 = 4, R8 = 16 };

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int depthBufferBits = 0;
    int msaaSamples = 1;
    bool useMipMap = false;

    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int w, int h, RenderTextureFormat format = RenderTextureFormat::ARGB32, int depth = 0)
        : width(w), height(h), colorFormat(format), depthBufferBits(depth) {}
};

// A render target, recorded only: its description and whether it has been created; nothing is drawn.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int w, int h, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    explicit RenderTexture(const RenderTextureDescriptor& d);

    RenderTextureDescriptor descriptor() const;
    int depth() const { return desc_.depthBufferBits; }
    RenderTextureFormat format() const { return desc_.colorFormat; }
    // Changing the size of a created texture is refused with a log line, as drawing targets must be released
    // first.
    void SetSize(int w, int h);

    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // A created texture of that description, owned by the engine until released.
    static RenderTexture* GetTemporary(const RenderTextureDescriptor& d);
    static RenderTexture* GetTemporary(int w, int h, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(RenderTexture* rt);

    static void Reflect(TypeBuilder<RenderTexture>& t);

private:
    RenderTextureDescriptor desc_;  // its size is the texture's
    bool created_ = false;
};

}  // namespace engine
