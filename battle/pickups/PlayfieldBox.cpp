/*
 * Finds where the sloping side edges of the playfield lie at a height and turns a direction back
 * at them. A box is a copy of the controller's limits taken through Of, while the direction
 * belongs to the caller and is changed in place. Height feeds Left and Right, which decide the
 * sideways part of Bounce.
 */
#include "battle/pickups/PlayfieldBox.h"

#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

#include <cmath>

namespace game {

namespace {

constexpr int kTopEdge = 17, kBottomEdge = 18, kLeftEdge = 15, kRightEdge = 16;

}  // namespace

bool PlayfieldBox::TurnAtEdge(const engine::Collider2D* edge, engine::Vector3& normal) {
    if (!edge) return false;
    const int layer = edge->gameObject()->layer();
    if (layer == kTopEdge || layer == kBottomEdge)
        normal.y = -normal.y;
    else if (layer == kLeftEdge || layer == kRightEdge)
        normal.x = -normal.x;
    else
        return false;
    normal.z = 0;
    return true;
}

PlayfieldBox PlayfieldBox::Of(const GameManager* gm) {
    PlayfieldBox box;
    if (!gm) return box;
    box.minLeftX = gm->mMinLeftScreenX_;
    box.maxLeftX = gm->mMaxLeftScreenX_;
    box.minRightX = gm->mMinRightScreenX_;
    box.maxRightX = gm->mMaxRightScreenX_;
    box.minY = gm->mMinScreenY_;
    box.maxY = gm->mMaxScreenY_;
    return box;
}

float PlayfieldBox::Height(float y) const {
    const float h = maxY - minY;
    // Not clamped: above the top this exceeds 1, so the side edges run on along the same slope.
    return std::abs(h) > 1e-6f ? (y - minY) / h : 0;
}

float PlayfieldBox::Left(float y) const {
    return minLeftX + Height(y) * (maxLeftX - minLeftX);
}

float PlayfieldBox::Right(float y) const {
    return minRightX + Height(y) * (maxRightX - minRightX);
}

bool PlayfieldBox::Bounce(const engine::Vector3& p, engine::Vector3& normal) const {
    bool bounced = false;
    if (p.y < minY) {
        // Sets the sign instead of flipping it, so a pickup still outside on the next frame keeps
        // heading inward.
        normal.y = std::abs(normal.y);
        bounced = true;
    } else if (p.y > maxY) {
        normal.y = -std::abs(normal.y);
        bounced = true;
    }
    // With left corners at -2 (bottom) and -3 (top), the edge at half height is -2.5, so x = -2.2
    // passes the first test but is still inside.
    if (p.x < minLeftX && p.x < Left(p.y)) {
        normal.x = std::abs(normal.x);
        bounced = true;
    } else if (p.x > minRightX && p.x > Right(p.y)) {
        normal.x = -std::abs(normal.x);
        bounced = true;
    }
    return bounced;
}

}  // namespace game
