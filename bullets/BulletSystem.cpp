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
    unlisted_.place.flags = ~flight_gate::kBound;
}

std::uint32_t BulletSystem::Acquire(NormalBullet* bullet) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = next_++;
        if ((slot >> kChunkShift) >= chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
    }
    Flight(slot) = BulletFlight{};
    BulletFlightCold& c = Cold(slot);
    const std::uint32_t generation = c.generation;
    c = BulletFlightCold{};
    c.generation = generation;
    c.bullet = bullet;
    return slot;
}

void BulletSystem::Release(std::uint32_t slot) {
    if (slot == 0 || slot >= next_) return;
    BulletFlightCold& c = Cold(slot);
    if (c.listed) Unlist(slot);
    c.bullet = nullptr;
    c.transform = nullptr;
    ++c.generation;
    free_.push_back(slot);
}

void BulletSystem::List(std::uint32_t slot) {
    BulletFlightCold& c = Cold(slot);
    if (c.listed) return;
    c.listed = true;
    c.orderIndex = static_cast<std::uint32_t>(order_.size());
    order_.push_back({&Flight(slot), &c});
    ++live_;
}

void BulletSystem::Unlist(std::uint32_t slot) {
    BulletFlightCold& c = Cold(slot);
    if (!c.listed) return;
    c.listed = false;
    ++c.generation;
    order_[c.orderIndex] = {&unlisted_, nullptr};
    --live_;
    ++unlistedSinceCompact_;
}

NormalBullet* BulletSystem::Resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot == 0 || slot >= next_) return nullptr;
    const BulletFlightCold& c = Cold(slot);
    return c.listed && c.generation == generation ? c.bullet : nullptr;
}

namespace {

// Spawn order is not slot order once slots are reused: the step asks early for the record a few bullets ahead.
constexpr std::size_t kRecordAhead = 32;

// The straight step's rare turns, kept out of the loop so the common path inlines into it.
#if defined(__GNUC__)
#define BULLETS_COLD [[gnu::noinline, gnu::cold]]
#else
#define BULLETS_COLD
#endif

BULLETS_COLD void Accelerate(BulletFlight& f, const BulletFlightCold& c) {
    if (f.accSpeed > 0)
        f.currentSpeed = std::min(f.currentSpeed + f.accSpeed, c.endSpeed);
    else if (f.accSpeed < 0)
        f.currentSpeed = std::max(f.currentSpeed + f.accSpeed, c.endSpeed);
}

BULLETS_COLD void EndLife(const BulletFlightCold& c) {
    c.bullet->SetDead(true, BulletDeadTriggerType::eLiveTimeEnd);
}

#undef BULLETS_COLD

// The moves counted in the loop reach TransformSource::totalMoves before anything else can read it.
inline void SettleMoves(std::uint64_t& moves) {
    engine::TransformSource::totalMoves += moves;
    moves = 0;
}

}  // namespace

inline void BulletSystem::StepStraight(BulletFlight& f, const Entry& e, float dt, std::uint64_t& moves) {
    // The full step of NormalBullet::StepFlight with every switched-off branch left out, in the same order and
    // with the same arithmetic, so both give the same floats. The gate word says the transform is bound and
    // the speed may change.
    ++f.tickCounter;
    if (f.ignoreOutScreenTimer > 0) f.ignoreOutScreenTimer -= dt;
    if (f.accTimer >= f.accTime) {
        f.accTimer = 0;
        if (f.accSpeed != 0) Accelerate(f, *e.cold);
    } else {
        f.accTimer += dt;
    }
    f.timer += dt;
    const float s = dt * f.currentSpeed;
    // TransformSource::Move, its global count kept in a register.
    f.place.localPosition = f.place.localPosition + f.normal * s;
    ++f.place.moves;
    ++moves;
    if (f.liveTime > 0 && f.timer > f.liveTime) {
        SettleMoves(moves);
        EndLife(*e.cold);
    }
}

template <bool Ahead>
inline void BulletSystem::StepEntry(std::size_t i, float dt, std::uint64_t& moves) {
#if defined(__GNUC__)
    if constexpr (Ahead) __builtin_prefetch(order_[i + kRecordAhead].flight, 1);
#endif
    const Entry e = order_[i];
    BulletFlight& f = *e.flight;
    if (f.IsStraight()) {
        StepStraight(f, e, dt, moves);
    } else if (e.cold) {
        // Anything else, an unbound transform included, takes the full step.
        SettleMoves(moves);
        e.cold->bullet->StepFlight(dt);
    }
}

void BulletSystem::Step(float dt) {
    // Bullets listed during the loop (none are, but deaths may make emitters) wait for the next frame.
    const std::size_t n = order_.size();
    const std::size_t ahead = n > kRecordAhead ? n - kRecordAhead : 0;
    std::uint64_t moves = 0;
    std::size_t i = 0;
    for (; i < ahead; ++i) StepEntry<true>(i, dt, moves);
    for (; i < n; ++i) StepEntry<false>(i, dt, moves);
    SettleMoves(moves);
    Compact();
}

void BulletSystem::Compact() {
    if (unlistedSinceCompact_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const Entry e = order_[i];
        if (!e.cold) continue;
        if (kept != i) {
            e.cold->orderIndex = static_cast<std::uint32_t>(kept);
            order_[kept] = e;
        }
        ++kept;
    }
    order_.resize(kept);
    unlistedSinceCompact_ = 0;
}

void BulletSystem::Clear() {
    // Every bullet has been destroyed (and released its record) before the reset hooks run.
    order_.clear();
    live_ = 0;
    unlistedSinceCompact_ = 0;
}

}  // namespace game
