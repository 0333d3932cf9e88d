#include "bullets/BulletSystem.h"

#include "bullets/BulletContacts.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cstring>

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
#define BULLETS_INLINE __attribute__((always_inline))
#else
#define BULLETS_COLD
#define BULLETS_INLINE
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

// The moves counted in the loop reach TransformSource::totalMoves before anything else can read it.
inline void SettleMoves(std::uint64_t& moves) {
    engine::TransformSource::totalMoves += moves;
    moves = 0;
}

// The short path, inlined into the loop: the full step of NormalBullet::StepFlight with every switched-off
// branch left out, in the same order and with the same arithmetic, so both give the same floats (the gate word
// says the transform is bound and the speed may change). Counts its moves in `moves` for
// TransformSource::totalMoves, settling them before any call out; true when it called out (the bullet died).
inline bool StepStraight(BulletFlight& f, BulletFlightCold* cold, float dt, std::uint64_t& moves) {
    ++f.tickCounter;
    if (f.ignoreOutScreenTimer > 0) f.ignoreOutScreenTimer -= dt;
    if (f.accTimer >= f.accTime) {
        f.accTimer = 0;
        // accSpeed != 0 (a NaN included), tested on its bits: one test instead of a compare and two branches.
        std::uint32_t acc;
        std::memcpy(&acc, &f.accSpeed, sizeof acc);
        if ((acc & 0x7fffffffu) != 0) Accelerate(f, *cold);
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
        EndLife(*cold);
        return true;
    }
    return false;
}

}  // namespace

void BulletSystem::Step(float dt) {
    // Bullets listed during the loop (none are, but deaths may make emitters) wait for the next frame.
    const std::size_t n = order_.size();
    const std::size_t ahead = n > kRecordAhead ? n - kRecordAhead : 0;
    std::uint64_t moves = 0;
    // Kept in a register; only a call out of the loop (a death, a full step) can move the list.
    const Entry* entries = order_.data();
    const auto stepOne = [&](std::size_t i) BULLETS_INLINE {
        const Entry& e = entries[i];
        BulletFlight& f = *e.flight;
        if (f.IsStraight()) {
            if (StepStraight(f, e.cold, dt, moves)) entries = order_.data();
        } else if (BulletFlightCold* c = e.cold) {
            // Anything else, an unbound transform included, takes the full step.
            SettleMoves(moves);
            c->bullet->StepFlight(dt);
            entries = order_.data();
        }
    };
    std::size_t i = 0;
    for (; i < ahead; ++i) {
#if defined(__GNUC__)
        __builtin_prefetch(entries[i + kRecordAhead].flight, 1);
#endif
        stepOne(i);
    }
    for (; i < n; ++i) stepOne(i);
    SettleMoves(moves);
    Compact();
}

#undef BULLETS_COLD
#undef BULLETS_INLINE

void BulletSystem::Compact() {
    // Emptied entries cost the step a few instructions each, while a compaction writes the new place of every
    // entry it moves into that bullet's record: the list is compacted once an eighth of it is empty.
    if (unlistedSinceCompact_ == 0 || static_cast<std::size_t>(unlistedSinceCompact_) * 8 < order_.size()) return;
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
