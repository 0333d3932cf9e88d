#pragma once

namespace engine {

// Frame time, as the frame driver advances it. Seconds as double.
class Time {
public:
    // Inside a fixed step these answer the fixed step's values.
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double fixedDeltaTime();
    static void SetFixedDeltaTime(double v);
    static double fixedTime();
    static double fixedUnscaledTime();
    static double timeScale();
    static void SetTimeScale(double v);
    static int frameCount();
    static double maximumDeltaTime();
    static void SetMaximumDeltaTime(double v);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();
    static double smoothDeltaTime();

    // The frame driver's.
    static void BeginFrame(double realSeconds);
    // Next fixed step if one is due; false when caught up.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void Internal_Reset();
};

}  // namespace engine
