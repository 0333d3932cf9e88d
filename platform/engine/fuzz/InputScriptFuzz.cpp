// Input scripts of headless runs: "frame N verb args" lines, fed to the input injector; named taps resolve
// (plain and optional) through a target that finds some names and not others.
// seeds: platform/engine/tests/InputTest.cpp

#include "platform/engine/InputInjector.h"
#include "platform/engine/InputScript.h"
#include "tests/support/FuzzTarget.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::InputScript;
    InputScript::SetTapTarget([](const std::string& name) -> std::optional<engine::Vector2> {
        if (name.empty() || name.front() < 'M') return std::nullopt;
        return engine::Vector2{static_cast<float>(name.size()), 1};
    });
    InputScript::Parse(testsupport::FuzzText(data, size), "fuzz.txt");
    FUZZ_CHECK(InputScript::lastFrame() >= 0);
    FUZZ_CHECK(InputScript::HasSteps() || InputScript::lastFrame() == 0);
    InputScript::Internal_Feed(InputScript::lastFrame());
    FUZZ_CHECK(InputScript::Skipped().size() <= static_cast<std::size_t>(size));
    engine::InputInjector::Internal_Reset();
    InputScript::Internal_Reset();
    return 0;
}
