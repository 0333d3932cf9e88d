#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CameraRenderHook.h"
#include "platform/engine/Color.h"
#include "platform/engine/CommandBuffer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A camera effect that draws a soft coloured outline around the renderers below one root object: they are
// drawn into an outline buffer, blurred back and forth, cut by the mask and combined over the image. The
// command list is rebuilt before a render only when marked dirty (at creation, a new root, a colour change).
class ModelOutline : public engine::Behaviour, public engine::CameraRenderHook {
public:
    static constexpr const char* kBlur1 = "Blur1";
    static constexpr const char* kBlur2 = "Blur2";
    static constexpr const char* kOutlineBuffer = "OutlineBuffer";

    int mDownSampler = 0;
    engine::Color mOutlineColor_ = engine::Color::black();
    float mHighlightAlpha_ = 0;
    float mHighlightingIntensity_ = 0.3f;
    int mBlurItrCount_ = 4;
    float mBlurOffset_ = 1;
    float mBlurItrOffset = 0.3f;
    engine::Color mClearColor{0, 0, 0, 0};
    engine::Ref<engine::GameObject> mOutlineObjectRoot_;
    engine::Ref<engine::RenderTexture> mOutlineObjectRT_;
    bool mIsDirty_ = true;
    std::vector<engine::Ref<engine::MeshRenderer>> mMeshRenderers_;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> mSkinnedMEshRenderers_;
    engine::Ref<engine::Material> mOutlinePreMat_;
    engine::Ref<engine::Material> mBlurMat_;
    engine::Ref<engine::Material> mMaskMat_;
    engine::Ref<engine::Material> mCombineMat_;
    std::unique_ptr<engine::CommandBuffer> mCommandBuffer_;
    engine::Ref<engine::RenderTexture> mOutlineRT_;
    engine::RenderTextureDescriptor mRtDesc_;
    std::string mTempBlur1_ = kBlur1;
    std::string mTempBlur2_ = kBlur2;

    engine::GameObject* OutlineObject() const { return mOutlineObjectRoot_.get(); }
    void SetOutlineObject(engine::GameObject* root);
    void ColorChanged() { mIsDirty_ = true; }
    // The camera the command list is attached to.
    engine::Camera* AttachedCamera() const { return mCamera_.get(); }

    void OnPreRender() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    static void Reflect(engine::TypeBuilder<ModelOutline>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Rebuild();

    engine::Ref<engine::Camera> mCamera_;
};

}  // namespace game
