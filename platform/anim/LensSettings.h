#pragma once

#include "platform/engine/TypeRegistry.h"

namespace engine {

// What a virtual camera gives the real one besides its pose.
struct LensSettings {
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    static void Reflect(TypeBuilder<LensSettings>& t) {
        t.Field("fieldOfView", &LensSettings::fieldOfView);
        t.Field("orthographicSize", &LensSettings::orthographicSize);
        t.Field("nearClipPlane", &LensSettings::nearClipPlane);
        t.Field("farClipPlane", &LensSettings::farClipPlane);
    }
};

}  // namespace engine
