/*
 * Drives timed events from a particle system's clock and settles what happens to the object when
 * that system stops. Start must bind mMainPS_ first, as Update and ResetEvents do nothing without
 * it. Update offers the time to the events, which may come back through TriggerAtion to run a
 * named callback. The stop report then ends the playback and, in the pool and hide modes, re-arms
 * the events for the next one.
 */
#include "bullets/effects/ParticleSystemExtend.h"

#include "framework/pool/PoolManager.h"
#include "platform/engine/Transform.h"

namespace game {

void ParticleSystemExtend::Start() {
    mMainPS_ = GetComponent<engine::ParticleSystem>();
    if (!mMainPS_ || !isForceUseCallBackStopActionMode_) return;
    // The stop has to be reported for OnParticleSystemStopped to run, and a looping system would
    // not come to its end by itself.
    mMainPS_->main.stopAction = engine::ParticleSystemStopAction::Callback;
    mMainPS_->main.loop = false;
}

void ParticleSystemExtend::SetMode(bool& chosen, bool value) {
    isDestoryWhenStop_ = isInvisibleWhenStop_ = isUsePoolMode_ = !value;
    chosen = value;
}

void ParticleSystemExtend::AddTriggerAction(const std::string& name, std::function<void()> action) {
    // The map is made on first use, so the other trigger methods must allow for null. Adding a
    // name again replaces its callback.
    if (!mTriggerActionSaver_) mTriggerActionSaver_ = std::make_unique<std::map<std::string, std::function<void()>>>();
    (*mTriggerActionSaver_)[name] = std::move(action);
}

void ParticleSystemExtend::RemoveTriggerAction(const std::string& name) {
    if (mTriggerActionSaver_) mTriggerActionSaver_->erase(name);
}

void ParticleSystemExtend::RemoveAllTriggerAction() {
    if (mTriggerActionSaver_) mTriggerActionSaver_->clear();
}

void ParticleSystemExtend::TriggerAtion(const std::string& name) {
    if (!mTriggerActionSaver_) return;
    auto it = mTriggerActionSaver_->find(name);
    if (it == mTriggerActionSaver_->end() || !it->second) return;
    auto action = it->second;  // the callback may remove itself
    action();
}

void ParticleSystemExtend::ResetEvents() {
    if (!mMainPS_) return;
    for (const auto& e : mEventList_)
        if (e) e->Reset();
}

void ParticleSystemExtend::Update() {
    if (!mMainPS_ || mEventList_.empty()) return;
    const engine::Vector3 world = transform()->position();
    const engine::Vector3 local = transform()->localPosition();
    const float now = mMainPS_->time();
    // Walked by index with the size read each round, and with a shared_ptr copy held during the
    // call, so an event's callback may change the list.
    for (std::size_t i = 0; i < mEventList_.size(); ++i)
        if (auto e = mEventList_[i]) e->DoEvent(*this, now, world, local);
}

engine::GameObject* ParticleSystemExtend::Target() const {
    // With mPoolObject_ set, the end mode acts on that object instead of the effect's own.
    return mPoolObject_ ? mPoolObject_.get() : gameObject();
}

void ParticleSystemExtend::OnParticleSystemStopped() {
    if (OnParticleSystemStoppedCallback) OnParticleSystemStoppedCallback();
    // The first mode set wins, in the order pool, hide, destroy. With none set, only the callback
    // above runs.
    if (isUsePoolMode_) {
        if (PoolManager* pool = PoolManager::GetInstance()) pool->StoreObject(Target(), true);
        ResetEvents();
    } else if (isInvisibleWhenStop_) {
        // Rewound before the events are re-armed, because Update compares them with this clock and
        // a leftover end time would make them due at once.
        if (mMainPS_) mMainPS_->SetTime(0);
        Target()->SetActive(false);
        ResetEvents();
    } else if (isDestoryWhenStop_) {
        engine::Object::Destroy(Target());
    }
}

void ParticleSystemExtend::Reflect(engine::TypeBuilder<ParticleSystemExtend>& t) {
    using P = ParticleSystemExtend;
    t.Field("isDestoryWhenStop_", &P::isDestoryWhenStop_);
    t.Field("isInvisibleWhenStop_", &P::isInvisibleWhenStop_);
    t.Field("isUsePoolMode_", &P::isUsePoolMode_);
    t.Field("isForceUseCallBackStopActionMode_", &P::isForceUseCallBackStopActionMode_);
    t.Field("mPoolObject_", &P::mPoolObject_);
    t.Field("mMainPS_", &P::mMainPS_);
    t.Field("mEventList_", &P::mEventList_);
    t.Handler("stopped", &P::OnParticleSystemStopped);
}

ENGINE_REGISTER_TYPE(ParticleSystemExtend)

}  // namespace game
