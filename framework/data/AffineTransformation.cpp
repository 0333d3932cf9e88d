/*
 * Maps screen points to world points with a matrix solved once from three matching corner points.
 */
#include "framework/data/AffineTransformation.h"

#include "platform/engine/Vector4.h"

namespace game {

engine::Matrix4x4 AffineTransformation::affine;
bool AffineTransformation::bInit = false;
engine::Vector3 AffineTransformation::DeltaPosition;

engine::Vector3 AffineTransformation::GetPointOfAffine(const engine::Vector3& origin) {
    if (!bInit) {
        engine::Matrix4x4 world;
        world.SetColumn(0, engine::Vector4(-HalfWidth, Height, 0, 1));
        world.SetColumn(1, engine::Vector4(HalfWidth, Height, 0, 1));
        world.SetColumn(2, engine::Vector4(-HalfWidth, 0, 0, 1));
        world.SetColumn(3, engine::Vector4(0, 0, 1, 0));
        engine::Matrix4x4 screen;
        screen.SetColumn(0, engine::Vector4(360, 320, 0, 1));
        screen.SetColumn(1, engine::Vector4(1080, 320, 0, 1));
        screen.SetColumn(2, engine::Vector4(360, 1600, 0, 1));
        screen.SetColumn(3, engine::Vector4(0, 0, 1, 0));
        // The columns are matching points, so affine * screen = world. The fourth column is the z
        // direction, which leaves z unchanged and makes screen invertible. Screen (360, 320) maps
        // to (-1.2, 4.5) and the midpoint (720, 960) to (0, 2.25).
        affine = world * screen.inverse();
        bInit = true;
    }
    return affine.MultiplyPoint(origin);
}

}  // namespace game
