/*
 * Records a command list that turns the renderers below a root into a blurred outline buffer, then
 * combines that buffer with the camera image. Awake prepares the materials and buffer description,
 * and SetOutlineObject or ColorChanged marks the list dirty. OnPreRender rebuilds it once per
 * mark, and OnRenderImage uses the resulting buffer in the same frame's image pass.
 */
#include "battle/effects/ModelOutline.h"

#include "platform/engine/Graphics.h"

namespace game {

namespace {

engine::Material* MaterialOf(const char* shader) {
    auto* m = engine::Object::New<engine::Material>();
    m->SetName(shader);
    m->SetShader(shader);
    return m;
}

}  // namespace

void ModelOutline::Awake() {
    mCamera_ = GetComponent<engine::Camera>();
    const engine::Camera* camera = mCamera_.get();
    const engine::RenderTexture* target = camera ? camera->targetTexture.get() : nullptr;
    const int w = target ? target->width() : camera ? camera->pixelWidth() : 0;
    const int h = target ? target->height() : camera ? camera->pixelHeight() : 0;
    // Each step of mDownSampler halves both sides: 1920 by 1080 with a value of 1 gives 960 by
    // 540. The description is made once, so changing mDownSampler after Awake has no effect on the
    // buffers.
    mRtDesc_ =
        engine::RenderTextureDescriptor(w >> mDownSampler, h >> mDownSampler, engine::RenderTextureFormat::ARGB32, 24);
    mRtDesc_.useMipMap = false;
    mRtDesc_.msaaSamples = 1;
    mOutlinePreMat_ = MaterialOf("Custom/OutlinePre");
    mBlurMat_ = MaterialOf("Custom/OutlineBlur");
    mMaskMat_ = MaterialOf("Custom/OutlineCut");
    mCombineMat_ = MaterialOf("Custom/OutlineCombine");
    mCommandBuffer_ = std::make_unique<engine::CommandBuffer>();
    mCommandBuffer_->name = "ModelOutline";
    mIsDirty_ = true;
}

void ModelOutline::OnDestroy() {
    if (engine::RenderTexture* rt = mOutlineRT_.get()) {
        rt->Release();
        engine::Object::Destroy(rt);
    }
    mOutlineRT_ = nullptr;
    // These materials were created in Awake for this component alone, so it destroys them itself.
    for (const auto* m : {&mOutlinePreMat_, &mBlurMat_, &mMaskMat_, &mCombineMat_})
        if (*m) engine::Object::Destroy(m->get());
}

void ModelOutline::SetOutlineObject(engine::GameObject* root) {
    // Setting the same root again does not mark the list dirty, so renderers added below it since
    // are not picked up by this call.
    if (root == mOutlineObjectRoot_.get()) return;
    mOutlineObjectRoot_ = root;
    mIsDirty_ = true;
}

void ModelOutline::OnPreRender() {
    if (!mIsDirty_) return;
    mIsDirty_ = false;
    Rebuild();
}

void ModelOutline::Rebuild() {
    engine::CommandBuffer* cb = mCommandBuffer_.get();
    if (!cb) return;
    engine::GameObject* root = mOutlineObjectRoot_.get();
    // Without a root the list is emptied, so that it stops drawing the previous object.
    if (!root) {
        cb->Clear();
        return;
    }
    // Made for the first root and kept for later ones. The recorded commands address it by the
    // name given here.
    if (!mOutlineRT_) {
        auto* rt = engine::Object::New<engine::RenderTexture>(mRtDesc_);
        rt->SetName(kOutlineBuffer);
        rt->Create();
        mOutlineRT_ = rt;
    }
    cb->Clear();
    mMeshRenderers_.clear();
    mSkinnedMEshRenderers_.clear();
    mMaskMat_->SetFloat("_HighlightingFillAlpha", mHighlightAlpha_);
    for (const auto* m : {&mMaskMat_, &mOutlinePreMat_, &mCombineMat_})
        (*m)->SetColor("_HighlightingColor", mOutlineColor_);
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true))
        mMeshRenderers_.emplace_back(r);
    for (engine::SkinnedMeshRenderer* r : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        mSkinnedMEshRenderers_.emplace_back(r);
    // With own set, each renderer is drawn with its shared material and the material argument is
    // ignored; otherwise all are drawn with the one passed in.
    auto drawAll = [&](const engine::Material* material, bool own) {
        for (const auto& r : mMeshRenderers_)
            if (r) cb->DrawRenderer(r.get(), own ? r->sharedMaterial().get() : material);
        for (const auto& r : mSkinnedMEshRenderers_)
            if (r) cb->DrawRenderer(r.get(), own ? r->sharedMaterial().get() : material);
    };
    cb->SetRenderTarget(kOutlineBuffer);
    cb->ClearRenderTarget(true, true, mClearColor);
    drawAll(mOutlinePreMat_.get(), false);
    cb->GetTemporaryRT(kBlur1, mRtDesc_.width, mRtDesc_.height);
    cb->GetTemporaryRT(kBlur2, mRtDesc_.width, mRtDesc_.height);
    cb->Blit(kOutlineBuffer, kBlur1);
    mBlurMat_->SetFloat("_HighlightingIntensity", mHighlightingIntensity_);
    for (int i = 0; i < mBlurItrCount_; ++i) {
        // The offset differs per pass, so it is recorded in the list, while the intensity is the
        // same for all passes and is set once on the material. The default values give offsets 1,
        // 1.3, 1.6 and 1.9.
        cb->SetGlobalFloat("_HighlightingBlurOffset", mBlurOffset_ + mBlurItrOffset * static_cast<float>(i));
        if (i % 2 == 0)
            cb->Blit(kBlur1, kBlur2, mBlurMat_.get());
        else
            cb->Blit(kBlur2, kBlur1, mBlurMat_.get());
    }
    // Even passes write Blur2 and odd passes write Blur1. Four passes therefore end in Blur1 and
    // three in Blur2; with none, the unblurred copy is still in Blur1.
    const char* last = mBlurItrCount_ > 0 && mBlurItrCount_ % 2 == 1 ? kBlur2 : kBlur1;
    cb->Blit(last, kOutlineBuffer, mMaskMat_.get());
    cb->SetGlobalTexture("_HighlightingBuffer", kOutlineBuffer);
    // When an object texture is set, the renderers are also drawn into it with their own materials
    // and given the outline there. Blur1 is free to serve as the intermediate, since the blurred
    // result has already been written to the outline buffer; the temporaries can be released only
    // after this.
    if (mOutlineObjectRT_) {
        const std::string target = mOutlineObjectRT_->name();
        cb->SetRenderTarget(target);
        cb->ClearRenderTarget(true, true, mClearColor);
        drawAll(nullptr, true);
        cb->Blit(target, kBlur1, mCombineMat_.get());
        cb->Blit(kBlur1, target);
    }
    cb->ReleaseTemporaryRT(kBlur1);
    cb->ReleaseTemporaryRT(kBlur2);
}

void ModelOutline::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (!mOutlineObjectRoot_) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // The buffer exists by now if OnPreRender has run since the root was set, because Rebuild
    // creates it.
    mCombineMat_->SetTexture("_HighlightingBuffer", mOutlineRT_.get());
    engine::Graphics::Blit(source, destination, mCombineMat_.get());
}

void ModelOutline::Reflect(engine::TypeBuilder<ModelOutline>& t) {
    using F = ModelOutline;
    t.Field("mDownSampler", &F::mDownSampler);
    t.Field("mOutlineColor_", &F::mOutlineColor_);
    t.Field("mHighlightAlpha_", &F::mHighlightAlpha_);
    t.Field("mHighlightingIntensity_", &F::mHighlightingIntensity_);
    t.Field("mBlurItrCount_", &F::mBlurItrCount_);
    t.Field("mBlurOffset_", &F::mBlurOffset_);
    t.Field("mBlurItrOffset", &F::mBlurItrOffset);
    t.Field("mClearColor", &F::mClearColor);
    t.Field("mOutlineObjectRoot_", &F::mOutlineObjectRoot_);
    t.Field("mOutlineObjectRT_", &F::mOutlineObjectRT_);
}

ENGINE_REGISTER_TYPE(ModelOutline)

}  // namespace game
