#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// How a skeletal animation plays, as data for the controls that start one.
struct SkeloOptions {
    engine::Color m_Color = engine::Color::white();
    bool m_Loop = true;
    float m_TimeScale = 1.0f;
    bool m_UnScaleTime = false;
    bool m_Freeze = false;

    static void Reflect(engine::TypeBuilder<SkeloOptions>& t) {
        t.Field("m_Color", &SkeloOptions::m_Color);
        t.Field("m_Loop", &SkeloOptions::m_Loop);
        t.Field("m_TimeScale", &SkeloOptions::m_TimeScale);
        t.Field("m_UnScaleTime", &SkeloOptions::m_UnScaleTime);
        t.Field("m_Freeze", &SkeloOptions::m_Freeze);
    }
};

}  // namespace game
