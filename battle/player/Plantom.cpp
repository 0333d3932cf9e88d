/*
 * Builds a phantom copy of a fighter, with its own weapon and a recoloured model, and keeps it in
 * step with the original. The first `Init` starts a coroutine that creates the emitter group,
 * waits for the model and passes both to the second `Init`. That one assembles the parts, adds the
 * `FollowConstraint` and opens the gate for `Update`. From then on each frame copies pause state,
 * attack and rotation, while the constraint handles position.
 */
#include "battle/player/Plantom.h"

#include "battle/player/FollowConstraint.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

namespace game {

namespace {

constexpr const char* kKeptShader = "Unlit/Transparent";

template <class R>
void CollectRenderers(engine::GameObject* model, std::vector<engine::Ref<engine::Renderer>>& out) {
    for (R* r : model->GetComponentsInChildren<R>(true)) {
        const engine::Ref<engine::Material> m = r->sharedMaterial();
        // Renderers with this shader stay out of the list, so they keep their own material when
        // the phantom one is applied.
        if (m && m->shader() == kKeptShader) continue;
        out.emplace_back(r);
    }
}

}  // namespace

void Plantom::Reflect(engine::TypeBuilder<Plantom>& t) {
    t.Field("mModelScale_", &Plantom::mModelScale_);
    t.Field("mAtkRatio_", &Plantom::mAtkRatio_);
}

void Plantom::Init(engine::GameObject* parent, const std::string& modelPath, const std::string& egPath,
                   BulletEmitterGroup* originEg) {
    mStart_ = StartCoroutine(StartCopy(parent, modelPath, egPath, originEg));
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings would dangle after the wait. The `Ref`s allow objects lost in
// the meantime to be noticed.
engine::Routine Plantom::StartCopy(engine::Ref<engine::GameObject> parent, std::string modelPath, std::string egPath,
                                   engine::Ref<BulletEmitterGroup> originEg) {
    const auto asset = engine::Resources::Load<BulletEmitterGroupAsset>(egPath);
    if (!asset || !parent) {
        engine::Log::Warningf("Plantom: \"{}\" loads no group asset; the copy stays without a weapon", egPath);
        // Leaving here or at the later exit keeps `mIsInit_` false, so `Update` stays idle.
        co_return;
    }
    engine::GameObject* groupObject = engine::GameObject::Create(parent->name() + "$PlantomEmitterGroup");
    groupObject->transform()->SetPosition(engine::Vector3::zero());
    groupObject->SetTag("PlayerEmitterGroup");
    auto* group = groupObject->AddComponent<BulletEmitterGroup>();
    group->mBulletEmitterGroupAsset_ = asset;
    group->CreateBulletEmitterFromBulletEmitterGroupAsset();
    // The group may be destroyed during the wait below, so it is checked through this `Ref` and
    // the raw pointer is not used again. Storing it in `mEmitterGroup_` now lets `OnDestroy`
    // remove a group that never got a parent.
    engine::Ref<BulletEmitterGroup> eg(group);
    mEmitterGroup_ = eg;

    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(modelPath);
    if (request) co_await request;
    engine::GameObject* templ = request ? request->GetAsset<engine::GameObject>() : nullptr;
    if (!templ || !eg) {
        engine::Log::Warningf("Plantom: the model \"{}\" does not load; the copy stays without a model", modelPath);
        co_return;
    }
    engine::GameObject* model = engine::Object::Instantiate(templ);
    // A copy cannot be hit.
    for (engine::Collider2D* c : model->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    eg->SetAttackFamily(eg.get());
    Init(parent.get(), model, eg.get(), originEg.get());
    // Must follow `Init`, which puts the group under this object; before that the search would not
    // reach its emitters.
    for (BulletEmitter* e : gameObject()->GetComponentsInChildren<BulletEmitter>(true)) e->mSoundMute_ = true;
}

void Plantom::Init(engine::GameObject* parent, engine::GameObject* modelObj, BulletEmitterGroup* eg,
                   BulletEmitterGroup* originEg) {
    mTransform_ = transform();
    mOrigin_ = parent ? parent->transform() : nullptr;
    mModel_ = modelObj;
    if (modelObj) {
        engine::Transform* m = modelObj->transform();
        m->SetParent(transform(), false);
        // Read before scaling, because the unscaled value is needed again: attaching goes to it
        // times `mModelScale_`, detaching to it alone. A scale of 2 with a factor of 0.5 gives 1.
        mOriginScale = m->localScale();
        m->SetLocalScale(mOriginScale * mModelScale_);
        CollectRenderers<engine::MeshRenderer>(modelObj, mModelRenderers_);
        CollectRenderers<engine::SkinnedMeshRenderer>(modelObj, mModelRenderers_);
        for (engine::ParticleSystem* ps : modelObj->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // The model's own particle effects are stopped and hidden, and remembered in `mPS_`.
            ps->Stop();
            ps->gameObject()->SetActive(false);
            mPS_.emplace_back(ps);
        }
    }
    if (!mPlantomMt_) {
        mPlantomMt_ = engine::Resources::Load<engine::Material>(kMaterialPath);
        if (!mPlantomMt_)
            engine::Log::Warningf("Plantom: \"{}\" is not a material; the copy keeps its look", kMaterialPath);
        // The list has a single entry, so each collected renderer ends up with just this material.
        mPlantomMTArray_ = {mPlantomMt_};
    }
    if (mPlantomMt_)
        for (const auto& r : mModelRenderers_)
            if (r) r->SetMaterials(mPlantomMTArray_);
    if (eg) eg->transform()->SetParent(transform(), false);
    mEmitterGroup_ = eg;
    mOriginEmitterGroup = originEg;
    mDc_ = gameObject()->AddComponent<FollowConstraint>();
    // Puts the copy out of view; it appears once `CopyOriginStatus` asks for an attach.
    mDc_->Init(mOrigin_.get(), kFollowDistance);
    // Set last, so `Update` never sees a half-assembled copy.
    mIsInit_ = true;
}

void Plantom::OnDestroy() {
    BulletEmitterGroup* own = mEmitterGroup_.get();
    // A group under this object goes with it. One still outside, as when the model failed to load,
    // has to be destroyed by hand.
    if (own && own->transform()->parent() != transform()) engine::Object::Destroy(own->gameObject());
}

void Plantom::Update() {
    if (!mIsInit_) return;
    mDuration_ += static_cast<float>(engine::Time::deltaTime());
    CopyOriginStatus();
}

void Plantom::CopyOriginStatus() {
    BulletEmitterGroup* origin = mOriginEmitterGroup.get();
    BulletEmitterGroup* own = mEmitterGroup_.get();
    if (!origin || !own) return;
    const bool paused = origin->IsPauseEmitters();
    // Passed on only when the two differ, so the call is not repeated every frame.
    if (own->IsPauseEmitters() != paused) own->SetPauseAllEmitters(paused);
    // Refreshed each frame, so changes to the original's attack carry over: 200 with a ratio of
    // 0.5 gives 100.
    own->SetAttackValue(origin->GetAttackValue() * mAtkRatio_);
    engine::Transform* leader = mOrigin_.get();
    if (!leader) return;
    transform()->SetRotation(leader->rotation());
    const bool active = leader->gameObject()->activeInHierarchy();
    const auto attach = [this] {
        if (mDc_) mDc_->Follow(kFoldSeconds, mOriginScale * mModelScale_);
    };
    const auto detach = [this] {
        if (mDc_) mDc_->UnFollow(kFoldSeconds, mOriginScale);
    };
    // Acts on changes, not on states. A change in the leader's activity is judged first and
    // attaches only if the weapon is also unpaused: a leader that reappears while paused leaves
    // the copy detached.
    if (active != mPreActive_) {
        if (paused || !active)
            detach();
        else
            attach();
    } else if (paused != mPreStatus_) {
        if (paused)
            detach();
        else
            attach();
    }
    // Stored after the comparison, for the next frame. The early returns above skip this, so a
    // change in between is still noticed later.
    mPreStatus_ = paused;
    mPreActive_ = active;
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Plantom)
