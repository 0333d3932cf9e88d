#pragma once

#include <cstdint>

namespace game {

// Column type of a data table; the values are stored in the packaged tables.
enum class DataType : std::int32_t {
    ElementTypeInt = 0,
    ElementTypeString = 1,
    ElementDataList = 2,
    ElementDataTypeElement = 3,
    ElementTypeScene = 4,
    ElementDataAniAction = 5,
    ElementTypeAI = 6,
    ElementTypeTexture = 7,
    ElementTypePrefeb = 8,
    ElementTypeMesh = 9,
    ElementTypeShader = 10,
    ElementTypeColor = 11,
    ElementTypeAnimatinCurve = 12,
    ElementTypeAsset = 13,
    ElementTypeFloat = 14,
    ElementTypeSprite = 15,
};

}  // namespace game
