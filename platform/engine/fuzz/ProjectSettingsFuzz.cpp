// The project settings: tags, layers, the fixed step and the scene list; then one frame at that fixed step.
// seeds: res/ProjectSettings.json platform/engine/tests/LifecycleTest.cpp platform/engine/tests/RuntimeTest.cpp
// dict: json

#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "tests/support/FuzzTarget.h"

#include <array>
#include <tuple>

namespace {

using engine::ProjectSettings;

auto Snapshot() {
    std::array<std::string, 32> layers;
    for (int i = 0; i < 32; ++i) layers[static_cast<std::size_t>(i)] = ProjectSettings::LayerToName(i);
    return std::make_tuple(ProjectSettings::tags(), layers, ProjectSettings::fixedTimestep(),
                           ProjectSettings::scenes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProjectSettings::LoadFromText(testsupport::FuzzText(data, size), "fuzz.json");
    const auto read = Snapshot();
    const double step = ProjectSettings::fixedTimestep();
    FUZZ_CHECK(step >= engine::Time::kMinFixedDeltaTime && step <= engine::Time::kMaxFixedDeltaTime);
    for (const std::string& name : std::get<1>(read))
        if (!name.empty()) FUZZ_CHECK(ProjectSettings::LayerToName(ProjectSettings::NameToLayer(name)) == name);
    ProjectSettings::LoadFromText(ProjectSettings::raw().dump(), "again.json");
    FUZZ_CHECK(Snapshot() == read);
    // The frame must end whatever the step.
    engine::Time::SetFixedDeltaTime(step);
    engine::Runtime::Step(1.0 / 60);
    return 0;
}
