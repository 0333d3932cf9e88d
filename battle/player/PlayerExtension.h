#pragma once

namespace game {

class Player;
class WeaponGoodData;

// Operations on the fighter that stand beside it.
class PlayerExtension {
public:
    // Narrows the main weapon's spread (every emitter's local x × 0.7) for a weapon whose linked group index is
    // 1, in the normal mode, at level 1 or more, on stage index 2 or lower. Nothing calls it.
    static void AdjustBulletEmitterPosition(Player& player, const WeaponGoodData& weapon, int level);
};

}  // namespace game
