#pragma once

#include "bullets/BulletFlight.h"
#include "bullets/BulletHandle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class NormalBullet;

// Steps every live bullet once a frame (Update phase, before the behaviours), in spawn order, from one
// chunked array of flight records. Straight flight takes a short path; everything else the bullet's full
// step. A bullet listed during a frame first steps in the next one. PerBehaviour mode steps each bullet from
// a behaviour of its own instead (for checking that both give the same battle).
class BulletSystem {
public:
    enum class StepMode { System, PerBehaviour };

    static BulletSystem& Instance();

    // A record for a new bullet component, kept until Release (its address never changes).
    std::uint32_t Acquire(NormalBullet* bullet);
    void Release(std::uint32_t slot);
    BulletFlight& Flight(std::uint32_t slot) { return chunks_[slot >> kChunkShift][slot & kChunkMask]; }
    const BulletFlight& Flight(std::uint32_t slot) const { return chunks_[slot >> kChunkShift][slot & kChunkMask]; }

    // Into and out of the step list (enable, pool store, destruction). Unlisting bumps the generation.
    void List(std::uint32_t slot);
    void Unlist(std::uint32_t slot);
    BulletHandle HandleOf(std::uint32_t slot) const { return {slot, Flight(slot).generation}; }
    NormalBullet* Resolve(std::uint32_t slot, std::uint32_t generation) const;

    // One frame of flight for every bullet listed before the frame began.
    void Step(float dt);
    int LiveCount() const { return live_; }
    // Live bullets in spawn order (dead entries are skipped).
    template <class Fn>
    void ForEachLive(Fn&& fn) const {
        for (const Entry& e : order_)
            if (IsCurrent(e)) fn(*e.flight->bullet);
    }

    StepMode stepMode() const { return mode_; }
    void SetStepMode(StepMode m) { mode_ = m; }

private:
    BulletSystem();
    // The short path: the same arithmetic as the bullet's full step for a straight flier (inlined into Step).
    // Counts its moves in `moves` for TransformSource::totalMoves, settling them before any call out.
    static void StepStraight(BulletFlight& f, float dt, std::uint64_t& moves);
    void Clear();
    void Compact();

    static constexpr std::uint32_t kChunkShift = 10;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;
    static constexpr std::uint32_t kChunkMask = kChunkSize - 1;

    std::vector<std::unique_ptr<BulletFlight[]>> chunks_;
    std::vector<std::uint32_t> free_;
    std::uint32_t next_ = 1;  // slot 0 is the null handle
    // Records never move, so the list holds their addresses: the step reaches a record without the chunk table.
    struct Entry {
        BulletFlight* flight;
        std::uint32_t generation;
    };
    // Unlisting and releasing both bump the generation, so an entry whose generation still matches is listed.
    static bool IsCurrent(const Entry& e) { return e.flight->generation == e.generation; }

    std::vector<Entry> order_;
    int live_ = 0;
    int unlistedSinceCompact_ = 0;
    StepMode mode_ = StepMode::System;
};

}  // namespace game
