#pragma once

#include <cstdint>

namespace game {

class NormalBullet;

// A bullet in flight, as a slot of the bullet system plus the generation it was made for: it resolves to null
// once that bullet has died or gone back to the pool, even when its object is reused.
class BulletHandle {
public:
    BulletHandle() = default;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const BulletHandle&) const = default;
    NormalBullet* Get() const;
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

private:
    friend class BulletSystem;
    BulletHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace game
