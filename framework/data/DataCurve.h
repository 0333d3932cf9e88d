#pragma once

#include <vector>

namespace game {

// One key of a keyed curve, with the fields the stored forms carry.
struct DataCurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    int tangentMode = 0;
    int weightedMode = 0;
    float inWeight = 0;
    float outWeight = 0;

    bool operator==(const DataCurveKey&) const = default;
};

// A keyed curve of the container's curve list; cells of curve columns index it.
struct DataCurve {
    std::vector<DataCurveKey> keys;

    bool operator==(const DataCurve&) const = default;
};

}  // namespace game
