/*
 * Keeps a render target's description and a created flag, with no pixel storage here. The flag
 * gates resizing: SetSize works before creation or after release, not between. Temporaries are
 * ordinary objects made and destroyed through the same calls, with no pool behind them.
 */
#include "platform/engine/RenderTexture.h"

#include "platform/engine/Log.h"

namespace engine {

RenderTexture::RenderTexture(int w, int h, int depth, RenderTextureFormat format)
    : RenderTexture(RenderTextureDescriptor(w, h, format, depth)) {}

RenderTexture::RenderTexture(const RenderTextureDescriptor& d) : Texture(d.width, d.height), desc_(d) {}

RenderTextureDescriptor RenderTexture::descriptor() const {
    // The size in desc_ is the one given at construction; SetSize changes the base texture, so the
    // current size is copied over it.
    RenderTextureDescriptor d = desc_;
    d.width = width();
    d.height = height();
    return d;
}

void RenderTexture::SetSize(int w, int h) {
    if (created_) {
        Log::Errorf(
            "Setting the size of render texture '{}' that is already created is not supported; release it "
            "first",
            name());
        return;
    }
    Texture::SetSize(w, h);
}

bool RenderTexture::Create() {
    if (width() <= 0 || height() <= 0) {
        Log::Errorf("RenderTexture '{}' of size {}x{} can't be created", name(), width(), height());
        return false;
    }
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    // Size and format stay, so the texture can be resized or created again.
    created_ = false;
}

RenderTexture* RenderTexture::GetTemporary(const RenderTextureDescriptor& d) {
    auto* rt = Object::New<RenderTexture>(d);
    rt->SetName("TempBuffer");
    rt->Create();
    return rt;
}

RenderTexture* RenderTexture::GetTemporary(int w, int h, int depth, RenderTextureFormat format) {
    // The descriptor takes format before depth, the reverse of this parameter order.
    return GetTemporary(RenderTextureDescriptor(w, h, format, depth));
}

void RenderTexture::ReleaseTemporary(RenderTexture* rt) {
    if (!rt) return;
    rt->Release();
    Object::DestroyImmediate(rt);
}

void RenderTexture::Reflect(TypeBuilder<RenderTexture>& t) {
    t.Base<Texture>();
    t.Property(
        "depth", [](const RenderTexture& r) { return r.desc_.depthBufferBits; },
        [](RenderTexture& r, int v) { r.desc_.depthBufferBits = v; });
    t.Property(
        "format", [](const RenderTexture& r) { return r.desc_.colorFormat; },
        [](RenderTexture& r, RenderTextureFormat v) { r.desc_.colorFormat = v; });
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::RenderTexture)
