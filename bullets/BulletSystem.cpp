#include "bullets/BulletSystem.h"

#include "bullets/BulletContacts.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace game {

NormalBullet* BulletHandle::Get() const {
    return BulletSystem::Instance().Resolve(slot_, generation_);
}

BulletSystem& BulletSystem::Instance() {
    // Never destroyed: bullet components release their records from other statics' destructors at exit.
    static BulletSystem* system = [] {
        auto* s = new BulletSystem();
        engine::Runtime::AddSystem(
            engine::FramePhase::Update, "bullets",
            [s] {
                if (s->mode_ == StepMode::System)
                    s->Step(static_cast<float>(engine::Time::deltaTime()));
                else
                    s->Compact();
            },
            -100);
        engine::Runtime::AddResetHook([s] { s->Clear(); });
        BulletContacts::Install();
        return s;
    }();
    return *system;
}

BulletSystem::BulletSystem() {
    order_.reserve(4096);
}

std::uint32_t BulletSystem::Acquire(NormalBullet* bullet) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = next_++;
        if ((slot >> kChunkShift) >= chunks_.size()) chunks_.push_back(std::make_unique<BulletFlight[]>(kChunkSize));
    }
    BulletFlight& f = Flight(slot);
    const std::uint32_t generation = f.generation;
    f = BulletFlight{};
    f.generation = generation;
    f.bullet = bullet;
    return slot;
}

void BulletSystem::Release(std::uint32_t slot) {
    if (slot == 0 || slot >= next_) return;
    BulletFlight& f = Flight(slot);
    if (f.listed) Unlist(slot);
    f.bullet = nullptr;
    f.transform = nullptr;
    ++f.generation;
    free_.push_back(slot);
}

void BulletSystem::List(std::uint32_t slot) {
    BulletFlight& f = Flight(slot);
    if (f.listed) return;
    f.listed = true;
    order_.push_back({&f, f.generation});
    ++live_;
}

void BulletSystem::Unlist(std::uint32_t slot) {
    BulletFlight& f = Flight(slot);
    if (!f.listed) return;
    f.listed = false;
    ++f.generation;
    --live_;
    ++unlistedSinceCompact_;
}

NormalBullet* BulletSystem::Resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot == 0 || slot >= next_) return nullptr;
    const BulletFlight& f = Flight(slot);
    return f.listed && f.generation == generation ? f.bullet : nullptr;
}

namespace {

constexpr std::size_t kRecordAhead = 32;

// A record is two cache lines.
inline void PrefetchRecord(const BulletFlight* f) {
#if defined(__GNUC__)
    const char* c = reinterpret_cast<const char*>(f);
    __builtin_prefetch(c, 1);
    __builtin_prefetch(c + 64, 1);
#else
    (void)f;
#endif
}

}  // namespace

namespace {

// The straight step's rare turns, kept out of the loop so the common path inlines into it.
#if defined(__GNUC__)
#define BULLETS_COLD [[gnu::noinline, gnu::cold]]
#else
#define BULLETS_COLD
#endif

BULLETS_COLD void Accelerate(BulletFlight& f) {
    if (f.accSpeed > 0)
        f.currentSpeed = std::min(f.currentSpeed + f.accSpeed, f.endSpeed);
    else if (f.accSpeed < 0)
        f.currentSpeed = std::max(f.currentSpeed + f.accSpeed, f.endSpeed);
}

BULLETS_COLD void MoveUnbound(const BulletFlight& f, engine::Vector3 move) {
    f.transform->MoveLocalPosition(move);
}

BULLETS_COLD void EndLife(const BulletFlight& f) {
    f.bullet->SetDead(true, BulletDeadTriggerType::eLiveTimeEnd);
}

#undef BULLETS_COLD

}  // namespace

namespace {

// The moves counted in the loop reach TransformSource::totalMoves before anything else can read it.
inline void SettleMoves(std::uint64_t& moves) {
    engine::TransformSource::totalMoves += moves;
    moves = 0;
}

}  // namespace

inline void BulletSystem::StepStraight(BulletFlight& f, float dt, std::uint64_t& moves) {
    // The full step of NormalBullet::StepFlight with every switched-off branch left out, in the same order and
    // with the same arithmetic, so both give the same floats.
    ++f.tickCounter;
    if (f.ignoreOutScreenTimer > 0) f.ignoreOutScreenTimer -= dt;
    if (f.isSpeedNeedChange) {
        if (f.accTimer >= f.accTime) {
            f.accTimer = 0;
            if (f.accSpeed != 0) Accelerate(f);
        } else {
            f.accTimer += dt;
        }
    }
    f.timer += dt;
    const float s = dt * f.currentSpeed;
    const engine::Vector3 move = f.normal * s;
    // A bullet whose transform took a child moves it the slow way.
    if (f.place.bound) {
        // TransformSource::Move, its global count kept in a register.
        f.place.localPosition = f.place.localPosition + move;
        ++f.place.moves;
        ++moves;
    } else {
        SettleMoves(moves);
        MoveUnbound(f, move);
    }
    if (f.liveTime > 0 && f.timer > f.liveTime) {
        SettleMoves(moves);
        EndLife(f);
    }
}

void BulletSystem::Step(float dt) {
    // Bullets listed during the loop (none are, but deaths may make emitters) wait for the next frame.
    const std::size_t n = order_.size();
    std::uint64_t moves = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Spawn order is not slot order once slots are reused: ask early for the record a few bullets ahead.
        if (i + kRecordAhead < n) PrefetchRecord(order_[i + kRecordAhead].flight);
        const Entry e = order_[i];
        if (!IsCurrent(e)) continue;
        BulletFlight& f = *e.flight;
        if (f.IsStraight()) {
            StepStraight(f, dt, moves);
        } else {
            SettleMoves(moves);
            f.bullet->StepFlight(dt);
        }
    }
    SettleMoves(moves);
    Compact();
}

void BulletSystem::Compact() {
    if (unlistedSinceCompact_ == 0) return;
    order_.erase(std::remove_if(order_.begin(), order_.end(), [](const Entry& e) { return !IsCurrent(e); }),
                 order_.end());
    unlistedSinceCompact_ = 0;
}

void BulletSystem::Clear() {
    // Every bullet has been destroyed (and released its record) before the reset hooks run.
    order_.clear();
    live_ = 0;
    unlistedSinceCompact_ = 0;
}

}  // namespace game
