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
    BulletFlight& Flight(std::uint32_t slot) { return ChunkOf(slot).hot[slot & kChunkMask]; }
    const BulletFlight& Flight(std::uint32_t slot) const { return ChunkOf(slot).hot[slot & kChunkMask]; }
    BulletFlightCold& Cold(std::uint32_t slot) { return ChunkOf(slot).cold[slot & kChunkMask]; }
    const BulletFlightCold& Cold(std::uint32_t slot) const { return ChunkOf(slot).cold[slot & kChunkMask]; }

    // Into and out of the step list (enable, pool store, destruction). Unlisting bumps the generation.
    void List(std::uint32_t slot);
    void Unlist(std::uint32_t slot);
    BulletHandle HandleOf(std::uint32_t slot) const { return {slot, Cold(slot).generation}; }
    NormalBullet* Resolve(std::uint32_t slot, std::uint32_t generation) const;

    // One frame of flight for every bullet listed before the frame began.
    void Step(float dt);
    int LiveCount() const { return live_; }
    // Live bullets in spawn order (dead entries are skipped).
    template <class Fn>
    void ForEachLive(Fn&& fn) const {
        for (const Entry& e : order_)
            if (e.cold) fn(*e.cold->bullet);
    }

    StepMode stepMode() const { return mode_; }
    void SetStepMode(StepMode m) { mode_ = m; }

private:
    BulletSystem();
    // Records never move, so the list holds their addresses: the step reaches a record without the chunk table.
    // Unlisting empties the bullet's entry at once (cold null, flight the never-straight sentinel), so the step
    // needs no generation test.
    struct Entry {
        BulletFlight* flight;
        BulletFlightCold* cold;
    };
    void Clear();
    void Compact();

    static constexpr std::uint32_t kChunkShift = 10;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;
    static constexpr std::uint32_t kChunkMask = kChunkSize - 1;
    struct Chunk {
        BulletFlight hot[kChunkSize];
        BulletFlightCold cold[kChunkSize];
    };
    Chunk& ChunkOf(std::uint32_t slot) { return *chunks_[slot >> kChunkShift]; }
    const Chunk& ChunkOf(std::uint32_t slot) const { return *chunks_[slot >> kChunkShift]; }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::uint32_t> free_;
    std::uint32_t next_ = 1;  // slot 0 is the null handle
    // What an emptied entry points at: its gate word is never the straight path's.
    BulletFlight unlisted_;

    std::vector<Entry> order_;
    int live_ = 0;
    int unlistedSinceCompact_ = 0;
    StepMode mode_ = StepMode::System;
};

}  // namespace game
