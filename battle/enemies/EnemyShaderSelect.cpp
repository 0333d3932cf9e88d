/*
 * Swaps the materials of a model's renderers according to a status taken from the stage
 * difficulty. Enabling leads through `OnDifficultChange` to `OnStatusChanged`, which records the
 * renderers, writes the colour settings and then assigns materials. `mRenderers` and `mMaterials`
 * are parallel lists: the same index pairs a renderer with the material it had when recorded, and
 * `Reset` relies on that to put things back. In play the status is `mRunningStatus` and tinted
 * renderers get copies; outside play it is `mCurrentStatus` and they share one tint material.
 */
#include "battle/enemies/EnemyShaderSelect.h"

#include "battle/enemies/EnemySupport.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Application.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SkinnedMeshRenderer.h"

#include <algorithm>

namespace game {

const std::array<const char*, 2> EnemyShaderSelect::NormalShaders{"VelkCore/UnlitPlaneObject",
                                                                  "Unlit/Transparent Cutout"};

namespace {

// A renderer without a material fails this test and so is never recorded or changed.
bool IsNormalShader(const engine::Material* m) {
    if (!m) return false;
    return std::any_of(EnemyShaderSelect::NormalShaders.begin(), EnemyShaderSelect::NormalShaders.end(),
                       [m](const char* s) { return m->shader() == s; });
}

}  // namespace

void EnemyShaderSelect::Config::Apply(engine::Material* material) const {
    if (!material) return;
    material->SetVector("_HSVAAdjust", mHSVAAjust);
    material->SetFloat("_HSVRangeMin", mHSVAffectRangeMin);
    material->SetFloat("_HSVRangeMax", mHSVAffectRangeMax);
}

bool EnemyShaderSelect::IsAppPlaying() {
    return engine::Application::isPlaying();
}

// Any status other than hard or hell falls through to the normal configuration, so the result is
// never null. It points into this component and must not outlive it.
const EnemyShaderSelect::Config* EnemyShaderSelect::CurrentConfig() const {
    switch (CurrentStatus()) {
        case ShowStatus::eHard:
            return &mHardConfig;
        case ShowStatus::eHell:
            return &mHellConfig;
        case ShowStatus::eNormal:
            break;
    }
    return &mNormalConfig;
}

// Null stands for "no tint" in the normal status. Otherwise the material is made on first use and
// kept: hard and hell share it and differ just in the values that `OnHSVChanged` writes.
engine::Material* EnemyShaderSelect::CurrentMaterial() {
    if (CurrentStatus() == ShowStatus::eNormal) return nullptr;
    if (!mHSVMaterial) {
        // A shader name set beforehand wins over `kTintShader`. It is read when the material is
        // created, so a later change does not reach an existing one.
        if (mHSVRangeShader.empty()) mHSVRangeShader = kTintShader;
        auto* m = engine::Object::New<engine::Material>();
        m->SetName("HSVMaterial");
        m->SetShader(mHSVRangeShader);
        mHSVMaterial = m;
    }
    return mHSVMaterial.get();
}

std::map<int, engine::Ref<engine::Material>> EnemyShaderSelect::OriginMaterials() const {
    std::map<int, engine::Ref<engine::Material>> out;
    // Both lists are public and could differ in length; the shorter one bounds the loop.
    const std::size_t n = std::min(mRenderers.size(), mMaterials.size());
    for (std::size_t i = 0; i < n; ++i)
        if (const engine::Renderer* r = mRenderers[i].get()) out[r->GetInstanceID()] = mMaterials[i];
    return out;
}

void EnemyShaderSelect::OnEnable() {
    if (!mHardConfig.mContext) mHardConfig.mContext = gameObject();
    if (!mHellConfig.mContext) mHellConfig.mContext = gameObject();
    OnDifficultChange();
}

void EnemyShaderSelect::OnDisable() {
    Reset();
}

void EnemyShaderSelect::OnDifficultChange() {
    if (IsAppPlaying()) {
        GameManager* gm = LiveGameManager();
        const StageData* stage = gm && gm->GetRunningData() ? gm->GetRunningData()->GetCurrentStageData() : nullptr;
        // With no manager, running data or stage, the difficulty counts as simple and the model
        // keeps its own materials.
        const auto df = stage ? stage->mStageDf_ : GameManager::StageDifficulty::eSimple;
        mRunningStatus = df == GameManager::StageDifficulty::eHard   ? ShowStatus::eHard
                         : df == GameManager::StageDifficulty::eHell ? ShowStatus::eHell
                                                                     : ShowStatus::eNormal;
    }
    OnStatusChanged();
}

// The list must be filled before `ReplaceMaterial`, which walks it to assign materials.
void EnemyShaderSelect::OnStatusChanged() {
    UpdateRenderList();
    // The configuration goes on the tint material first, so every renderer's copy of it carries it.
    OnHSVChanged();
    ReplaceMaterial();
}

// Raising the flag makes `UpdateRenderList` restore the recorded materials before it scans again.
// Without that the existing list would be kept as it is.
void EnemyShaderSelect::OnCheckChanged() {
    mIsReset = true;
    OnStatusChanged();
}

void EnemyShaderSelect::OnHSVChanged() {
    const Config* config = CurrentConfig();
    if (!config) return;
    // In the normal status `CurrentMaterial` gives null, which `Apply` ignores.
    config->Apply(CurrentMaterial());
    // A copy does not follow later changes to the material it was made from, so each one is
    // written separately.
    for (const auto& copy : mTintCopies_) config->Apply(copy.get());
}

void EnemyShaderSelect::UpdateRenderList() {
    if (mIsReset) Reset();
    // A filled list is kept, because by now its renderers may draw with the tint, whose shader
    // `IsNormalShader` does not accept. Scanning again without a `Reset` would lose the original
    // materials.
    if (!mRenderers.empty()) return;
    // Renderer and material are added together, which keeps the two lists in step.
    auto record = [this](engine::Renderer* r) {
        engine::Material* m = r->sharedMaterial().get();
        if (!IsNormalShader(m)) return;
        mRenderers.emplace_back(r);
        mMaterials.emplace_back(m);
    };
    for (engine::SkinnedMeshRenderer* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) record(r);
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(false)) record(r);
}

void EnemyShaderSelect::ReplaceMaterial() {
    const bool plain = CurrentStatus() == ShowStatus::eNormal;
    engine::Material* tint = CurrentMaterial();
    // Copies from an earlier call go first, so repeated status changes do not pile them up.
    for (const auto& copy : mTintCopies_)
        if (copy) engine::Object::Destroy(copy.get());
    mTintCopies_.clear();
    const std::size_t n = std::min(mRenderers.size(), mMaterials.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Renderer* r = mRenderers[i].get();
        engine::Material* recorded = mMaterials[i].get();
        if (!r) continue;
        // The recorded material is used in the normal status, and also if there is no tint
        // material.
        engine::Material* use = plain || !tint ? recorded : tint;
        if (!IsAppPlaying()) {
            r->SetSharedMaterial(use);
            if (use && recorded) use->SetMainTexture(recorded->mainTexture());
            continue;
        }
        // Nothing to tint: the renderer goes back to its recorded material and needs no copy.
        if (use == recorded) {
            r->SetSharedMaterial(recorded);
            continue;
        }
        // The renderer's own copy of the tint, with its own texture.
        engine::Material* copy = engine::Material::CreateCopy(*use);
        if (recorded) copy->SetMainTexture(recorded->mainTexture());
        // Keeping the copy here lets `OnHSVChanged` update it and lets `Reset` or the next
        // replacement destroy it.
        mTintCopies_.emplace_back(copy);
        r->SetMaterial(copy);
    }
}

// Renderers get their recorded materials back before the copies are destroyed, so none is left
// pointing at a destroyed one. Emptying the lists makes the next `UpdateRenderList` scan afresh.
// `mHSVMaterial` stays for reuse.
void EnemyShaderSelect::Reset() {
    const std::size_t n = std::min(mRenderers.size(), mMaterials.size());
    for (std::size_t i = 0; i < n; ++i)
        if (engine::Renderer* r = mRenderers[i].get()) r->SetSharedMaterial(mMaterials[i]);
    for (const auto& copy : mTintCopies_)
        if (copy) engine::Object::Destroy(copy.get());
    mTintCopies_.clear();
    mRenderers.clear();
    mMaterials.clear();
    mIsReset = false;
}

// `mContext` is not registered; for the hard and hell configurations `OnEnable` fills it in when
// unset.
void EnemyShaderSelect::Config::Reflect(engine::TypeBuilder<Config>& t) {
    t.Field("mHSVAAjust", &Config::mHSVAAjust);
    t.Field("mHSVAffectRangeMin", &Config::mHSVAffectRangeMin);
    t.Field("mHSVAffectRangeMax", &Config::mHSVAffectRangeMax);
}

// The running status, the recorded lists and the copies are left out: they are worked out again
// when the component is enabled.
void EnemyShaderSelect::Reflect(engine::TypeBuilder<EnemyShaderSelect>& t) {
    using F = EnemyShaderSelect;
    t.Field("mNormalConfig", &F::mNormalConfig);
    t.Field("mHardConfig", &F::mHardConfig);
    t.Field("mHellConfig", &F::mHellConfig);
    t.Field("mIsCheckPlaneOther", &F::mIsCheckPlaneOther);
    t.Field("mCurrentStatus", &F::mCurrentStatus);
}

ENGINE_REGISTER_TYPE(EnemyShaderSelect)
ENGINE_REGISTER_ENUM_NAMES(EnemyShaderSelect::ShowStatus, {{"eNormal", EnemyShaderSelect::ShowStatus::eNormal},
                                                           {"eHard", EnemyShaderSelect::ShowStatus::eHard},
                                                           {"eHell", EnemyShaderSelect::ShowStatus::eHell}});

}  // namespace game
