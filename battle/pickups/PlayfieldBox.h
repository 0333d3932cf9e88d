#pragma once

#include "platform/engine/Vector3.h"

namespace engine {
class Collider2D;
}

namespace game {

class GameManager;

// The playfield the skill pickups stay in: a trapezoid from the bottom edge (minY) to the top (maxY), its left and
// right edges running from the bottom corners (minLeftX, minRightX) to the top ones (maxLeftX, maxRightX).
class PlayfieldBox {
public:
    // How far inside an edge a pickup is put.
    static constexpr float kInset = 0.2f;

    // The controller's six limits (all 0 without a controller).
    static PlayfieldBox Of(const GameManager* gm);

    // The left and right edges at height y.
    float Left(float y) const;
    float Right(float y) const;
    // Turns `normal` back inside when `p` is beyond an edge; true when it did.
    bool Bounce(const engine::Vector3& p, engine::Vector3& normal) const;

    // A pickup touching one of the screen's edge colliders turns back: the top and bottom edges (layers 17, 18)
    // reverse its y, the side edges (15, 16) its x. True when `edge` is one of them.
    static bool TurnAtEdge(const engine::Collider2D* edge, engine::Vector3& normal);

    float minLeftX = 0, maxLeftX = 0, minRightX = 0, maxRightX = 0, minY = 0, maxY = 0;

private:
    // Where y lies between the bottom (0) and the top (1); 0 for a playfield of no height.
    float Height(float y) const;
};

}  // namespace game
