// The physics section of the project settings ("physics2D": layer collisions by name, grid cell size) read from
// arbitrary text: it must log and fall back, never crash, and always leave a symmetric matrix.
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"
#include "platform/physics/Physics2D.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::ProjectSettings::LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (engine::Physics2D::GetIgnoreLayerCollision(a, b) != engine::Physics2D::GetIgnoreLayerCollision(b, a))
                std::abort();
    if (!(engine::Physics2D::gridCellSize() > 0)) std::abort();
    return 0;
}
