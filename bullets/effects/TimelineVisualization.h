#pragma once

namespace game {

// Animated property paths of an object's local position and rotation, for editor drawing of timelines.
class TimelineVisualization {
public:
    enum class DrawColor { Yellow = 0, Red = 1 };
    enum class DrawType { None = 0, Position = 1, EulerAngle = 2, Both = 3 };

    static constexpr const char* positionParameters[3] = {"m_LocalPosition.x", "m_LocalPosition.y",
                                                          "m_LocalPosition.z"};
    static constexpr const char* eulerAngleParameters[3] = {"localEulerAnglesRaw.x", "localEulerAnglesRaw.y",
                                                            "localEulerAnglesRaw.z"};
};

}  // namespace game
